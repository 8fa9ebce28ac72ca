#pragma once
// The game's store of named textures and atlases, loaded from the pictures a texture description lists.
//
// A screen points the library at its description (initLibrary), asks for names (prepareTextures) and,
// in its completion function, takes them (getTexture). Entries stay until disposeTextures names them;
// the library owns them and callers only borrow. A completion function may call any library operation.
//
// One instance per process, reached through getIntance(); constructing a second fails.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Callback.h"
#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "prism/extensions/tavro/TextureDescription.h"

namespace prism::extensions::tavro {

class AssetsLoader;

class Library {
public:
    static Library& getIntance();

    // Raises host::Error "Library Class is Singleton." while another instance exists.
    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Reads the description at `xmlFile` (relative to the application folder) and chooses its folder.
    // Commits only on success: a path naming no file raises host::Error "<xmlFile>: not found", and an
    // unreadable or malformed description raises its error, leaving the previous description in place.
    // Entries already loaded stay and count as present for later requests.
    void initLibrary(std::string_view xmlFile);

    // The texture or atlas held under the name, or null.
    [[nodiscard]] host::Ref<host::RefCounted> getTexture(std::string_view textureName) const;
    bool textureExist(std::string_view textureName) const;

    // Makes the names ready and then calls `onComplete`: before returning when all are held already (or
    // the list is empty), otherwise on the main thread in a later turn. Errors of AssetsLoader's start
    // reach the caller with nothing started.
    void prepareTextures(std::vector<std::string> textureName, host::Callback onComplete);

    // Disposes and forgets the named entries; names not held are passed over.
    void disposeTextures(const std::vector<std::string>& textureName);
    // Disposes and forgets every entry: the entries belong to one run's GPU context, so a new launch in
    // the same process (tests) starts without them.
    void disposeAll();

    // The description read last, null before the first success; and its chosen folder.
    const TextureDescription* description() const { return mDescription ? &*mDescription : nullptr; }
    std::string texturePath() const { return mDescription ? mDescription->folder() : std::string(); }

private:
    void loadTextureComplete(AssetsLoader& loader);

    std::optional<TextureDescription> mDescription;
    std::map<std::string, host::Ref<host::RefCounted>, std::less<>> mTextureDic;
    // The "complete" listeners on requests under way; a finished request's entry lapses with it.
    std::vector<host::Connection> mLoaderConnections;
};

}  // namespace prism::extensions::tavro
