#include "prism/textures/TextureAtlas.h"

#include <algorithm>
#include <cmath>

#include "host/core/Error.h"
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
    if (atlasXml) parseAtlasXml(atlasXml->root());
}

void TextureAtlas::dispose() {
    mAtlasTexture->dispose();
}

void TextureAtlas::parseAtlasXml(const host::XmlElement& root) {
    const double scale = mAtlasTexture->scale();
    std::map<std::string, Region, std::less<>> parsed;
    for (const host::XmlElement element : root.children("SubTexture")) {
        const std::string_view name = element.attributeText("name");
        auto required = [&](std::string_view attribute) {
            const double value = element.numberAttribute(attribute);
            if (!std::isfinite(value))
                throw host::ArgumentError(std::string(messages::INVALID_ATLAS_REGION) + std::string(name) + "': " +
                                          std::string(attribute));
            return value / scale;
        };
        const double x = required("x"), y = required("y"), width = required("width"), height = required("height");
        const double frameX = element.numberAttribute("frameX") / scale;
        const double frameY = element.numberAttribute("frameY") / scale;
        const double frameWidth = element.numberAttribute("frameWidth") / scale;
        const double frameHeight = element.numberAttribute("frameHeight") / scale;
        Region& region = parsed[std::string(name)];
        region.region = {x, y, width, height};
        region.frame = frameWidth > 0 && frameHeight > 0
                           ? std::optional<Rectangle>(Rectangle{frameX, frameY, frameWidth, frameHeight})
                           : std::nullopt;
    }
    // Committed only once the whole document has read well.
    for (auto& [name, region] : parsed) mTextureRegions.insert_or_assign(name, region);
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

std::vector<std::string>& TextureAtlas::getNames(std::string_view prefix, std::vector<std::string>& result) const {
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

void TextureAtlas::addRegion(std::string name, const Rectangle& region, const std::optional<Rectangle>& frame) {
    mTextureRegions.insert_or_assign(std::move(name), Region{region, frame});
}

void TextureAtlas::removeRegion(std::string_view name) {
    const auto found = mTextureRegions.find(name);
    if (found != mTextureRegions.end()) mTextureRegions.erase(found);
}

}  // namespace prism::textures
