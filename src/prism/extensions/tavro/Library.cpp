/*
 * Holds the finished textures by name and runs the requests that fill the store. prepareTextures
 * hands the names to a new loader, and loadTextureComplete moves its results into the map before
 * calling the requester back. The description from initLibrary must be in place before names not
 * yet held are requested.
 */
#include "prism/extensions/tavro/Library.h"

#include <algorithm>
#include <utility>

#include "host/core/Error.h"
#include "host/files/File.h"
#include "host/files/FileStream.h"
#include "prism/extensions/tavro/AssetsLoader.h"
#include "prism/extensions/tavro/FrameworkTextures.h"
#include "prism/extensions/tavro/Messages.h"

namespace prism::extensions::tavro {
namespace {
Library* sInstance = nullptr;
}

// The static is built only if no instance exists, and its constructor sets sInstance. An instance
// made elsewhere beforehand is returned instead.
Library& Library::getIntance() {
    if (!sInstance) static Library instance;
    return *sInstance;
}

Library::Library() {
    if (sInstance) throw host::Error(std::string(messages::SINGLETON));
    sInstance = this;
}

Library::~Library() {
    // The check keeps the pointer from being cleared on behalf of another instance.
    if (sInstance == this) sInstance = nullptr;
}

void Library::initLibrary(std::string_view xmlFile) {
    host::File file = host::File::applicationDirectory().resolvePath(xmlFile);
    if (!file.exists()) throw host::Error(messages::notFound(xmlFile));
    host::ByteArray bytes = host::FileStream::readAll(file);
    std::string_view text(reinterpret_cast<const char*>(bytes.bytes().data()), bytes.length());
    mDescription = TextureDescription::parse(text, xmlFile, FrameworkTextures::contentScaleFactor());
}

host::Ref<host::RefCounted> Library::getTexture(std::string_view textureName) const {
    auto it = mTextureDic.find(textureName);
    return it == mTextureDic.end() ? nullptr : it->second;
}

bool Library::textureExist(std::string_view textureName) const { return mTextureDic.contains(textureName); }

void Library::prepareTextures(std::vector<std::string> textureName, host::Callback onComplete) {
    // Connections of finished requests are dropped here, so the list does not grow with every
    // request.
    std::erase_if(mLoaderConnections, [](const host::Connection& c) { return !c.connected(); });
    auto loader = host::make<AssetsLoader>(std::move(textureName), std::move(onComplete));
    // The loader dispatches "complete" on itself, so it is alive whenever this listener runs.
    AssetsLoader* target = loader.get();
    // Connected before the start, because a request with nothing to load completes inside
    // startLoadTexture. The listener captures a plain pointer, as a reference would make the
    // loader keep itself alive.
    mLoaderConnections.push_back(
        loader->addEventListener(AssetsLoader::COMPLETE, [this, target](host::Event&) { loadTextureComplete(*target); }));
    loader->startLoadTexture();
}

void Library::loadTextureComplete(AssetsLoader& loader) {
    for (auto& [name, texture] : loader.takeTextures()) {
        // Two requests under way for one name both deliver it; the entry already lent out stays.
        auto [it, inserted] = mTextureDic.try_emplace(name, texture);
        if (!inserted) FrameworkTextures::dispose(*texture);
    }
    // Called last, so the requester finds its textures in the map and may call the library again.
    // An empty callback is skipped.
    if (host::Callback callBack = loader.takeCallBack()) callBack();
}

void Library::disposeTextures(const std::vector<std::string>& textureName) {
    for (const std::string& name : textureName) {
        auto it = mTextureDic.find(name);
        if (it == mTextureDic.end()) continue;
        // The entry leaves the map before it is disposed, so getTexture cannot hand out a disposed
        // texture; the local reference keeps the object alive until then. A name listed twice is
        // simply not found the second time.
        host::Ref<host::RefCounted> texture = std::move(it->second);
        mTextureDic.erase(it);
        FrameworkTextures::dispose(*texture);
    }
}

void Library::disposeAll() {
    // The map is emptied first, and the loop then works on the detached entries.
    for (auto& [name, texture] : std::exchange(mTextureDic, {})) FrameworkTextures::dispose(*texture);
}

}  // namespace prism::extensions::tavro
