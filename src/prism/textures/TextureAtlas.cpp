#include "prism/textures/TextureAtlas.h"

#include <algorithm>
#include <cmath>

#include "host/core/Trace.h"
#include "prism/textures/Messages.h"

namespace prism::textures {

using host::geom::Rectangle;

namespace {

unsigned char lower(char c) noexcept {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

// Character code by character code of the lower-case forms; a prefix sorts first.
bool lessIgnoringCase(const std::string& a, const std::string& b) noexcept {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

}  // namespace

TextureAtlas::TextureAtlas(host::Ref<Texture> texture, host::XmlDocument* atlasXml)
    : mAtlasTexture(std::move(texture)) {
    if (!atlasXml) return;
    mSource = atlasXml->sourceName();
    parseAtlasXml(atlasXml->root(), mSource);
}

void TextureAtlas::dispose() {
    mAtlasTexture->dispose();
}

void TextureAtlas::parseAtlasXml(const host::XmlElement& root, std::string_view sourceName) {
    const double scale = mAtlasTexture->scale();
    // One line for the whole document: a sheet generated wrong has every region wrong the same way, and a
    // line per region would bury the one thing to mend.
    std::string leftOut;
    for (const host::XmlElement element : root.children("SubTexture")) {
        const std::string_view name = element.attributeText("name");
        // One bad region of a sheet must not cost the others: it is left out, and asking for it later
        // finds no such name.
        std::string_view invalid;
        auto required = [&](std::string_view attribute) {
            const double value = element.numberAttribute(attribute);
            if (!std::isfinite(value) && invalid.empty()) invalid = attribute;
            return value / scale;
        };
        const double x = required("x"), y = required("y"), width = required("width"),
                     height = required("height");
        std::string problem;
        if (!invalid.empty())
            problem = std::string(invalid).append(messages::NOT_A_NUMBER);
        else if (!insideTexture({x, y, width, height}))
            problem = messages::OUTSIDE_TEXTURE;
        if (!problem.empty()) {
            leftOut.append(leftOut.empty() ? "" : ", ").append("'").append(name).append("' (").append(problem)
                .append(")");
            mLeftOut.emplace_back(name);
            continue;
        }
        const double frameX = element.numberAttribute("frameX") / scale;
        const double frameY = element.numberAttribute("frameY") / scale;
        const double frameWidth = element.numberAttribute("frameWidth") / scale;
        const double frameHeight = element.numberAttribute("frameHeight") / scale;
        mTextureRegions.insert_or_assign(
            std::string(name),
            Region{{x, y, width, height},
                   frameWidth > 0 && frameHeight > 0
                       ? std::optional<Rectangle>(Rectangle{frameX, frameY, frameWidth, frameHeight})
                       : std::nullopt});
    }
    if (!leftOut.empty())
        host::trace(std::string(sourceName).append(messages::REGIONS_LEFT_OUT).append(leftOut));
}

bool TextureAtlas::insideTexture(const Rectangle& region) const {
    // A region past the texture's edge would sample nothing the sheet holds: an invisible picture.
    return region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
           region.x + region.width <= mAtlasTexture->width() &&
           region.y + region.height <= mAtlasTexture->height();
}

host::Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = mTextureRegions.find(name);
    if (found == mTextureRegions.end()) return nullptr;
    return Texture::fromTexture(mAtlasTexture, found->second.region, found->second.frame);
}

std::vector<host::Ref<Texture>>& TextureAtlas::getTextures(std::string_view prefix,
                                                           std::vector<host::Ref<Texture>>& result) {
    getNames(prefix, mNames);
    for (const std::string& name : mNames) result.push_back(getTexture(name));
    mNames.clear();
    return result;
}

std::vector<host::Ref<Texture>> TextureAtlas::getTextures(std::string_view prefix) {
    std::vector<host::Ref<Texture>> result;
    getTextures(prefix, result);
    return result;
}

std::vector<std::string>& TextureAtlas::getNames(std::string_view prefix,
                                                 std::vector<std::string>& result) const {
    for (const auto& [name, region] : mTextureRegions)
        if (name.starts_with(prefix)) result.push_back(name);
    std::stable_sort(result.begin(), result.end(), lessIgnoringCase);
    return result;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> result;
    getNames(prefix, result);
    return result;
}

const Rectangle* TextureAtlas::getRegion(std::string_view name) const {
    const auto found = mTextureRegions.find(name);
    return found == mTextureRegions.end() ? nullptr : &found->second.region;
}

const Rectangle* TextureAtlas::getFrame(std::string_view name) const {
    const auto found = mTextureRegions.find(name);
    return found == mTextureRegions.end() || !found->second.frame ? nullptr : &*found->second.frame;
}

void TextureAtlas::addRegion(std::string name, const Rectangle& region,
                             const std::optional<Rectangle>& frame) {
    mTextureRegions.insert_or_assign(std::move(name), Region{region, frame});
}

void TextureAtlas::removeRegion(std::string_view name) {
    const auto found = mTextureRegions.find(name);
    if (found != mTextureRegions.end()) mTextureRegions.erase(found);
}

}  // namespace prism::textures
