#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace makeassets {

// One emoji sequence rendered at the font's own size and cropped to its ink, ready to be scaled into a
// region. Owned by the font's cache for the whole run.
struct EmojiSprite {
    cairo_surface_t* surface;
    int width;
    int height;
};

// The colour emoji font the pictures are drawn from. Sequences (a polar bear is four code points joined)
// are shaped with HarfBuzz, so each names exactly one glyph; one that does not is refused rather than drawn
// as a row of fallbacks. Shared by the generator's threads: FreeType faces are not thread-safe, so
// rendering is serialised and the cropped results are cached.
class EmojiFont {
public:
    static constexpr const char* kFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // kFile, or the file NIMBLE_EMOJI_FONT names (the tests point it at missing and broken fonts).
    static std::string file();

    // Loads the font on first use; throws one line naming the file when it is missing or unreadable.
    static const EmojiFont& shared();
    // Lets the shared font go, before the program hands cairo's caches back at exit.
    static void releaseShared();

    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // The font's own version string, for the manifest.
    const std::string& version() const { return mVersion; }

    // Throws naming the sequence when the font has no single glyph for it.
    const EmojiSprite& sprite(std::string_view sequence) const;

private:
    EmojiFont();
    EmojiSprite render(std::string_view sequence) const;

    struct Handles;
    std::unique_ptr<Handles> mHandles;
    std::string mVersion;
    mutable std::mutex mMutex;
    mutable std::map<std::string, EmojiSprite, std::less<>> mCache;
};

}  // namespace makeassets
