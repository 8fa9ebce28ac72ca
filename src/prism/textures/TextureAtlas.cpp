#include "prism/textures/TextureAtlas.h"

#include <algorithm>
#include <cmath>

#include "host/gpu/GpuContext.h"
#include "prism/textures/DamageReport.h"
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
    auto points = [scale](const Rectangle& pixels) {
        return Rectangle{pixels.x / scale, pixels.y / scale, pixels.width / scale, pixels.height / scale};
    };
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
            return value;
        };
        const Rectangle region{required("x"), required("y"), required("width"), required("height")};
        std::optional<Rectangle> frame;
        if (element.numberAttribute("frameWidth") > 0 && element.numberAttribute("frameHeight") > 0)
            frame = Rectangle{required("frameX"), required("frameY"), required("frameWidth"), required("frameHeight")};
        const std::string problem = invalid.empty() ? regionProblem(region, frame)
                                                    : std::string(invalid).append(messages::NOT_A_NUMBER);
        if (!problem.empty()) {
            leftOut.append(leftOut.empty() ? "" : ", ").append("'").append(name).append("' (").append(problem)
                .append(")");
            mLeftOut.emplace_back(name);
            continue;
        }
        mTextureRegions.insert_or_assign(
            std::string(name), Region{points(region), frame ? std::optional<Rectangle>(points(*frame)) : std::nullopt});
    }
    if (!leftOut.empty())
        DamageReport::report(std::string(sourceName).append(messages::REGIONS_LEFT_OUT).append(leftOut));
}

std::string TextureAtlas::regionProblem(const Rectangle& pixels, const std::optional<Rectangle>& frame) const {
    const double scale = mAtlasTexture->scale();
    // A region past the texture's edge would sample nothing the sheet holds: an invisible picture.
    if (pixels.x < 0 || pixels.y < 0 || pixels.width < 0 || pixels.height < 0 ||
        (pixels.x + pixels.width) / scale > mAtlasTexture->width() ||
        (pixels.y + pixels.height) / scale > mAtlasTexture->height())
        return std::string(messages::OUTSIDE_TEXTURE);
    // Nothing to see and no size to take; a picture trimmed to nothing keeps its size in its frame.
    if (!frame) return pixels.width == 0 || pixels.height == 0 ? std::string(messages::ZERO_SIZE) : "";
    // The region is what trimming left of the picture the frame stands for: it lies inside the frame, which
    // is no larger than a texture can be. Other values move the picture or stretch its bounds off any
    // sensible place.
    constexpr double largest = host::GpuContext::MAX_TEXTURE_SIZE;
    if (frame->width > largest || frame->height > largest) return std::string(messages::FRAME_TOO_LARGE);
    if (frame->x > 0 || frame->y > 0 || pixels.width - frame->x > frame->width ||
        pixels.height - frame->y > frame->height)
        return std::string(messages::FRAME_NOT_AROUND_REGION);
    return "";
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
