#pragma once
// The bitmap catalogue: the 85 pictures the game knows by key (sub-menu backgrounds, title picture,
// game, home and music buttons, sub-menu thumbnails, one background per game page and stage width),
// turned into GPU textures on first use and cached by key until a caller drops the entry; and the atlas
// of the view on screen, from which game items take their frames.
//
// The pictures are PNG files under assets/embedded/ (the key-to-file table is game::data's
// AssetsCatalogueData). A view that knows which picture it will want next prefetches it: the picture
// then decodes on the decode worker instead of in the frame that asks for its texture, which would
// otherwise stall on reading and decoding a full-screen PNG. The catalogue never disposes a texture: one
// dropped from the cache lives as long as an image or button shows it and is freed with the last of them, so
// page turns do not accumulate GPU textures.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "host/core/Ref.h"
#include "host/display/BitmapData.h"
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
    // getTexture for a screen that goes on without the picture: null when the picture is missing, cannot
    // be decoded or cannot be made into a texture. The first such failure of a key is reported
    // (reportDamage); the key is then not read again in the run (the pictures are the program's own). Also
    // null, unreported and not remembered, while the device context is lost: the picture is fine, and the
    // run reports the loss.
    static host::Ref<prism::textures::Texture> tryTexture(std::string_view name);
    // For a picture a screen cannot go on without: tryTexture's, or in its place, when the picture cannot
    // be read, a plain white texture of `width` x `height` points. A background (stretched to the stage)
    // keeps the screen's layers and what touches them; a home or music button still answers.
    static host::Ref<prism::textures::Texture> textureOrPlain(std::string_view name, int width, int height);
    // Traces `line`, "<file>: <reason>", the first time in the run: every damaged file the game meets (a
    // picture, an atlas, a description, a sound) is reported in this one form, once, however often a screen
    // reads it or a sound of it plays.
    static void reportDamage(std::string line);
    // Sends the lines of the lower layers about damaged files (the framework's atlas parser and texture
    // library, the sounds) to reportDamage until reset: read again on every visit, they would otherwise
    // say it each time.
    static void takeDamageReports();
    // Reports that the current atlas has no region beginning with `prefix` (a picture of a screen goes
    // without it), naming the atlas's description, unless the atlas left such a region out and said so
    // as it was read.
    static void reportMissingFrames(std::string_view prefix);
    // Reports that the picture `prefix` has no frame `frame` (0-based: the atlas has fewer regions beginning
    // with it), on the same terms, once for the atlas's description whichever of its pictures lack frames;
    // nothing more when it has no region at all, which was reported as the picture went without its frames.
    static void reportMissingFrame(std::string_view prefix, int frame);
    // The side of the home and music buttons' pictures, and so of their plain stand-ins.
    static constexpr int TOP_BUTTON_SIDE = 48;
    // Starts decoding the picture under `name` on the decode worker, which also lays it out on the canvas
    // its texture needs; getTexture then takes that canvas instead of decoding the picture itself (or
    // decodes it itself if it has not arrived yet). Nothing happens for a name outside the catalogue or
    // one already cached or asked for; a picture that cannot be read or decoded is left to getTexture,
    // which reports it.
    static void prefetch(std::string_view name);
    // Drops the cache entry under `name` and a prefetch of it, if any (item prefixes, never keys, change
    // nothing).
    static void removeFromDictionary(std::string_view name);
    // gameTextureAtlas: null until a view has set it.
    static prism::textures::TextureAtlas* getAtlasGame() { return gameTextureAtlas.get(); }

    // The atlas of the menu or of the running game page, set by the view when it has loaded.
    static inline host::Ref<prism::textures::TextureAtlas> gameTextureAtlas;

    // Empties the cache, forgets the prefetches, the unreadable keys, the damage reported and the atlas, and
    // gives the lower layers' damage lines back to the trace: the textures belong to one run's GPU context,
    // so a new launch in the same process (tests) starts from here.
    static void reset();
    // Keys in the cache now, and prefetches not yet taken (decoded or still decoding).
    static std::size_t cachedCount() { return sGameTextures.size(); }
    static std::size_t prefetchedCount() { return sPrefetches.size(); }

private:
    // A picture asked for by prefetch: no canvas until the decoded one arrives. The request number tells
    // a late result from the result of a later request under the same name.
    struct Prefetch {
        std::uint64_t request;
        host::Ref<host::BitmapData> canvas;
        int width = 0;  // the picture's, in the canvas's top-left corner
        int height = 0;
    };
    static void prefetched(const std::string& name, std::uint64_t request, host::Ref<host::BitmapData> canvas,
                           int width, int height);

    static inline std::map<std::string, host::Ref<prism::textures::Texture>, std::less<>> sGameTextures;
    static inline std::map<std::string, Prefetch, std::less<>> sPrefetches;
    static inline std::uint64_t sLastRequest = 0;
    // Keys whose picture could not be read.
    static inline std::set<std::string, std::less<>> sUnreadable;
    // The lines reportDamage has traced.
    static inline std::set<std::string, std::less<>> sReported;
    // The descriptions reported for a picture without a frame it turns to.
    static inline std::set<std::string, std::less<>> sLackingFrames;
};

}  // namespace game
