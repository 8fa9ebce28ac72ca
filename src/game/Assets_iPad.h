#pragma once
// The bitmap catalogue: the 85 pictures the game knows by key (sub-menu backgrounds, title picture,
// game, home and music buttons, sub-menu thumbnails, one background per game page and stage width),
// turned into GPU textures on first use and cached by key until a caller drops the entry; and the atlas
// of the view on screen, from which game items take their frames.
//
// The pictures are PNG files under assets/embedded/ (the key-to-file table is game::data's
// AssetsCatalogueData). The catalogue never disposes a texture: one dropped from the cache lives as long
// as an image or button shows it and is freed with the last of them, so page turns do not accumulate
// GPU textures.
#include <map>
#include <string>
#include <string_view>

#include "host/core/Ref.h"
#include "prism/textures/Texture.h"
#include "prism/textures/TextureAtlas.h"

namespace game {

struct Assets_iPad {
    Assets_iPad() = delete;

    // The texture of the picture under `name`, made (from the picture, with mipmaps, scale 1) and cached
    // on first use: the same object for the same key until the entry is dropped. ArgumentError naming
    // the key for a name outside the catalogue; PlatformError naming the file for a missing or corrupt
    // picture; MissingContextError without a running framework.
    static host::Ref<prism::textures::Texture> getTexture(std::string_view name);
    // Drops the cache entry under `name`, if any (item prefixes, never keys, change nothing).
    static void removeFromDictionary(std::string_view name);
    // gameTextureAtlas: null until a view has set it.
    static prism::textures::TextureAtlas* getAtlasGame() { return gameTextureAtlas.get(); }

    // The atlas of the menu or of the running game page, set by the view when it has loaded.
    static inline host::Ref<prism::textures::TextureAtlas> gameTextureAtlas;

    // Empties the cache and forgets the atlas: the textures belong to one run's GPU context, so a new
    // launch in the same process (tests) starts from here.
    static void reset();
    // Keys in the cache now.
    static std::size_t cachedCount() { return sGameTextures.size(); }

private:
    static inline std::map<std::string, host::Ref<prism::textures::Texture>, std::less<>> sGameTextures;
};

}  // namespace game
