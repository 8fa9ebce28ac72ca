#include "game/Assets_iPad.h"

#include "game/data/AssetsCatalogueData.h"
#include "host/core/Error.h"
#include "host/display/PngCodec.h"
#include "host/files/File.h"
#include "host/files/FileStream.h"

namespace game {

namespace {

host::Ref<prism::textures::Texture> loadPicture(const data::CataloguePicture& picture) {
    const host::ByteArray bytes =
        host::FileStream::readAll(host::File::applicationDirectory().resolvePath(picture.file));
    host::Ref<host::BitmapData> bitmap = host::PngCodec::decode(bytes.bytes(), picture.file);
    return prism::textures::Texture::fromBitmapData(std::move(bitmap), true, false, 1);
}

}  // namespace

host::Ref<prism::textures::Texture> Assets_iPad::getTexture(std::string_view name) {
    if (const auto cached = sGameTextures.find(name); cached != sGameTextures.end()) return cached->second;
    const data::CataloguePicture* picture = data::AssetsCatalogueData::find(name);
    if (!picture) throw host::ArgumentError("No embedded picture has the key \"" + std::string(name) + "\"");
    host::Ref<prism::textures::Texture> texture = loadPicture(*picture);
    sGameTextures.emplace(std::string(name), texture);
    return texture;
}

void Assets_iPad::removeFromDictionary(std::string_view name) {
    if (const auto cached = sGameTextures.find(name); cached != sGameTextures.end()) sGameTextures.erase(cached);
}

void Assets_iPad::reset() {
    sGameTextures.clear();
    gameTextureAtlas = nullptr;
}

}  // namespace game
