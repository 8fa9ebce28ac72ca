#include "game/Assets_iPad.h"

#include "game/data/AssetsCatalogueData.h"
#include "host/core/Error.h"
#include "host/core/Trace.h"
#include "host/display/ImageDecoder.h"
#include "host/display/PngCodec.h"
#include "host/gpu/GpuContext.h"
#include "host/files/File.h"
#include "host/files/FileStream.h"
#include "host/media/Sound.h"
#include "prism/textures/DamageReport.h"

namespace game {

namespace {

host::ByteArray readPicture(const data::CataloguePicture& picture) {
    return host::FileStream::readAll(host::File::applicationDirectory().resolvePath(picture.file));
}

}  // namespace

host::Ref<prism::textures::Texture> Assets_iPad::getTexture(std::string_view name) {
    if (const auto cached = sGameTextures.find(name); cached != sGameTextures.end()) return cached->second;
    const data::CataloguePicture* picture = data::AssetsCatalogueData::find(name);
    if (!picture) throw host::ArgumentError("No embedded picture has the key \"" + std::string(name) + "\"");
    Prefetch ready{};
    if (const auto prefetch = sPrefetches.find(name); prefetch != sPrefetches.end()) {
        ready = std::move(prefetch->second);
        sPrefetches.erase(prefetch);  // a result still to come is not wanted any more
    }
    using prism::textures::Texture;
    host::Ref<Texture> texture =
        ready.canvas
            ? Texture::fromCanvas(std::move(ready.canvas), ready.width, ready.height, true, false, 1)
            : Texture::fromBitmapData(host::PngCodec::decode(readPicture(*picture).bytes(), picture->file),
                                      true, false, 1);
    sGameTextures.emplace(std::string(name), texture);
    return texture;
}

host::Ref<prism::textures::Texture> Assets_iPad::tryTexture(std::string_view name) {
    if (sUnreadable.contains(name)) return nullptr;
    const data::CataloguePicture* picture = data::AssetsCatalogueData::find(name);
    // A key outside the catalogue is the program's mistake, not a damaged file.
    if (!picture) return getTexture(name);
    try {
        return getTexture(name);
    } catch (const host::GpuContextLostError&) {
        // The picture is fine; the device is gone, and the run reports that once.
        return nullptr;
    } catch (const host::Error& unusable) {
        // A picture read but refused as a texture (too large, a canvas it does not fit) costs the same as
        // one that cannot be read.
        const std::string_view reason = unusable.what();
        // The file layer's and the decoder's errors name the file already; the framework's do not.
        reportDamage(reason.starts_with(picture->file) ? std::string(reason)
                                                       : std::string(picture->file).append(": ").append(reason));
        sUnreadable.emplace(name);
        return nullptr;
    }
}

void Assets_iPad::reportDamage(std::string line) {
    if (!sReported.contains(line)) host::trace(*sReported.insert(std::move(line)).first);
}

void Assets_iPad::takeDamageReports() {
    prism::textures::DamageReport::setHandler(&Assets_iPad::reportDamage);
    host::Sound::setFailureReport([](const std::string& problem) { reportDamage(problem); });
}

host::Ref<prism::textures::Texture> Assets_iPad::textureOrPlain(std::string_view name, int width,
                                                                int height) {
    host::Ref<prism::textures::Texture> picture = tryTexture(name);
    return picture ? picture : prism::textures::Texture::fromColor(width, height);
}

void Assets_iPad::prefetch(std::string_view name) {
    const data::CataloguePicture* picture = data::AssetsCatalogueData::find(name);
    if (!picture || sGameTextures.contains(name) || sPrefetches.contains(name) || sUnreadable.contains(name))
        return;
    host::ByteArray bytes;
    try {
        bytes = readPicture(*picture);
    } catch (const host::Error&) {
        return;  // getTexture reads it again and reports what is wrong
    }
    const std::uint64_t request = ++sLastRequest;
    std::string key(name);
    sPrefetches.emplace(key, Prefetch{request, nullptr});
    host::ImageDecoder::decodeToCanvasAsync(
        std::vector<std::uint8_t>(bytes.bytes().begin(), bytes.bytes().end()), std::string(picture->file),
        [key, request](host::Ref<host::BitmapData> canvas, int width, int height) {
            prefetched(key, request, std::move(canvas), width, height);
        },
        [key, request](const host::PlatformError&) { prefetched(key, request, nullptr, 0, 0); });
}

void Assets_iPad::prefetched(const std::string& name, std::uint64_t request,
                             host::Ref<host::BitmapData> canvas, int width, int height) {
    const auto prefetch = sPrefetches.find(name);
    if (prefetch == sPrefetches.end() || prefetch->second.request != request) return;
    if (canvas)
        prefetch->second = {request, std::move(canvas), width, height};
    else
        sPrefetches.erase(prefetch);
}

void Assets_iPad::removeFromDictionary(std::string_view name) {
    if (const auto cached = sGameTextures.find(name); cached != sGameTextures.end())
        sGameTextures.erase(cached);
    if (const auto prefetch = sPrefetches.find(name); prefetch != sPrefetches.end())
        sPrefetches.erase(prefetch);
}

namespace {

// The current atlas, when what it lacks under `prefix` is still to be reported: a screen without its atlas
// shows none of it (the atlas was reported), and a region the atlas left out was reported with its cause
// when the atlas was read.
const prism::textures::TextureAtlas* atlasLacking(std::string_view prefix) {
    const prism::textures::TextureAtlas* atlas = Assets_iPad::getAtlasGame();
    if (!atlas) return nullptr;
    for (const std::string& leftOut : atlas->leftOut())
        if (leftOut.starts_with(prefix)) return nullptr;
    return atlas;
}

}  // namespace

void Assets_iPad::reportMissingFrames(std::string_view prefix) {
    if (const prism::textures::TextureAtlas* atlas = atlasLacking(prefix))
        reportDamage(atlas->source() + ": no region begins with '" + std::string(prefix) + "'");
}

void Assets_iPad::reportMissingFrame(std::string_view prefix, int frame) {
    const prism::textures::TextureAtlas* atlas = atlasLacking(prefix);
    if (!atlas || atlas->getNames(prefix).empty()) return;
    // Met one tap at a time, a description without the frames its pictures turn to would otherwise say so
    // once for every picture: it is one damaged file, told once with the first picture found lacking.
    if (!sLackingFrames.insert(atlas->source()).second) return;
    reportDamage(atlas->source() + ": no frame " + std::to_string(frame + 1) + " among the regions beginning with '" +
                 std::string(prefix) + "'");
}

void Assets_iPad::reset() {
    sGameTextures.clear();
    sPrefetches.clear();
    sUnreadable.clear();
    sReported.clear();
    sLackingFrames.clear();
    gameTextureAtlas = nullptr;
    prism::textures::DamageReport::setHandler(nullptr);
    host::Sound::setFailureReport(nullptr);
}

}  // namespace game
