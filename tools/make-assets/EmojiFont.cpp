/*
 * Turns an emoji sequence into a cropped bitmap: HarfBuzz picks the glyph, cairo draws it from the
 * FreeType face at the font's own bitmap size, and the transparent margin is cut away. One font
 * object is shared by the whole process and made on first use. Two locks keep threads apart: one
 * guards the creation and release of the shared font, the other guards its cache together with the
 * rendering that fills it. References to the font and its sprites last until the shared font is
 * released, so that must wait until the threads drawing with them are done.
 */
#include "EmojiFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace makeassets {

// Filled in by the constructor and left unchanged until the destructor. The shaper and the cairo
// face both work on this one FreeType face, so the strike selected on it holds for both.
struct EmojiFont::Handles {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
    double size = 0;  // the font's one bitmap strike, in pixels per em
};

namespace {

// Held while the shared font is built, so threads that ask for it together get one instance and
// the later ones wait for the load to finish.
std::mutex sSharedMutex;
std::unique_ptr<EmojiFont> sShared;

// cairo keeps the face in caches of its own after we let it go, so the FreeType face and its library are
// freed when cairo drops the last reference, not before.
struct FreeTypeFace {
    FT_Library library;
    FT_Face face;
};
// Only the address matters: cairo uses it to tell this user data from others on the same font
// face.
const cairo_user_data_key_t kFreeTypeFaceKey{};

// Run by cairo when the font face it is attached to is destroyed. The face goes before the
// library, because closing a FreeType library also frees the faces still open in it.
void releaseFreeTypeFace(void* data) {
    auto* owned = static_cast<FreeTypeFace*>(data);
    FT_Done_Face(owned->face);
    FT_Done_FreeType(owned->library);
    delete owned;
}

// Returns the first version record in the font's name table, whatever its language, or "unknown"
// if there is none.
std::string fontVersion(FT_Face face) {
    for (FT_UInt i = 0, n = FT_Get_Sfnt_Name_Count(face); i < n; ++i) {
        FT_SfntName name;
        // A record that cannot be read is passed over like one with another id, so it does not end
        // the search.
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_VERSION_STRING) continue;
        std::string text;
        // Windows names are UTF-16BE; the version string is plain ASCII, so the low bytes are enough.
        const bool wide = name.platform_id == TT_PLATFORM_MICROSOFT;
        // Name strings carry no terminator, so string_len is the limit. A wide name starts at byte
        // 1 and moves by two: the bytes 00 56 00 65 give "Ve".
        for (FT_UInt b = wide ? 1 : 0; b < name.string_len; b += wide ? 2 : 1)
            text += static_cast<char>(name.string[b]);
        return text;
    }
    return "unknown";
}

// The bounding box of the pixels that are not fully transparent.
void inkBox(cairo_surface_t* surface, int& x0, int& y0, int& x1, int& y1) {
    // Pending drawing has to reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The box starts inside out, so the first inked pixel sets all four edges. With no ink x1
    // stays -1, below x0, which is how render recognises an empty picture. Both ends are
    // inclusive.
    x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // ARGB32 pixels are 32-bit words in the machine's own byte order with alpha in the top
            // eight bits, so the shift works on either endianness. Even an alpha of 1 counts as
            // ink.
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
}

}  // namespace

std::string EmojiFont::file() {
    const char* chosen = std::getenv("NIMBLE_EMOJI_FONT");
    // A variable that is set but empty counts as not set. The text is copied into the returned
    // string, so later changes to the environment do not affect it.
    return chosen && *chosen ? chosen : kFile;
}

const EmojiFont& EmojiFont::shared() {
    // If the constructor throws, sShared stays empty, so the next call tries to load the font
    // again and reports the error again.
    const std::lock_guard lock(sSharedMutex);
    if (!sShared) sShared.reset(new EmojiFont);
    return *sShared;
}

void EmojiFont::releaseShared() {
    const std::lock_guard lock(sSharedMutex);
    // Destroys the cached sprites along with the font. A later call to shared() would load the
    // font afresh, with an empty cache.
    sShared.reset();
}

// Opens the face, selects its first strike, then builds the shaper and the cairo face on it. The
// destructor does not run when a constructor throws, so the failure path below has to free the
// FreeType objects itself.
EmojiFont::EmojiFont() : mHandles(std::make_unique<Handles>()) {
    const std::string path = file();
    if (!std::filesystem::exists(path))
        throw std::runtime_error(path +
                                 ": the colour emoji font is missing (install fonts-noto-color-emoji)");
    Handles& h = *mHandles;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    // The order of the tests matters: the face is looked into only once it has opened, and strike
    // 0 is selected only if there is at least one. An outline font without bitmap strikes is
    // refused here.
    if (FT_New_Face(library, path.c_str(), 0, &h.face) != 0 || h.face->num_fixed_sizes < 1 ||
        FT_Select_Size(h.face, 0) != 0) {
        // The face is still null if the file could not be opened, but set if a later test failed.
        if (h.face) FT_Done_Face(h.face);
        FT_Done_FreeType(library);
        throw std::runtime_error(path + ": not a readable colour bitmap font");
    }
    // FreeType stores y_ppem in 26.6 fixed point, so dividing by 64 gives pixels: 6976 becomes
    // 109.
    h.size = h.face->available_sizes[0].y_ppem / 64.0;
    // The shaper takes a reference of its own to the face and drops it when it is destroyed.
    h.shaper = hb_ft_font_create_referenced(h.face);
    h.cairoFace = cairo_ft_font_face_create_for_ft_face(h.face, FT_LOAD_COLOR);
    // From here on cairo's font face owns the library and the constructor's reference to the face,
    // so neither is freed by hand in the destructor.
    cairo_font_face_set_user_data(h.cairoFace, &kFreeTypeFaceKey, new FreeTypeFace{library, h.face},
                                  releaseFreeTypeFace);
    mVersion = fontVersion(h.face);
}

// The shaper goes first: it still holds the FreeType face, and letting the cairo face go may close
// the FreeType library under it.
EmojiFont::~EmojiFont() {
    for (auto& [sequence, sprite] : mCache) cairo_surface_destroy(sprite.surface);
    hb_font_destroy(mHandles->shaper);
    cairo_font_face_destroy(mHandles->cairoFace);
}

const EmojiSprite& EmojiFont::sprite(std::string_view sequence) const {
    // Held through the rendering as well as the lookup, since rendering uses the one FreeType
    // face. Two threads asking for the same new sequence therefore render it once.
    const std::lock_guard lock(mMutex);
    if (auto found = mCache.find(sequence); found != mCache.end()) return found->second;
    // If render throws, nothing is added, so a refused sequence is tried again on the next call.
    // Map nodes do not move, so references handed out earlier stay valid as the cache grows.
    return mCache.emplace(std::string(sequence), render(sequence)).first->second;
}

// Must be called with mMutex held. The returned sprite carries the only reference to its surface,
// which the cache takes over and the destructor releases.
EmojiSprite EmojiFont::render(std::string_view sequence) const {
    const Handles& h = *mHandles;
    hb_buffer_t* buffer = hb_buffer_create();
    // The length is passed because a string_view need not end in a zero byte.
    hb_buffer_add_utf8(buffer, sequence.data(), static_cast<int>(sequence.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(h.shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    // After shaping, codepoint holds a glyph index rather than a character, and index 0 is the
    // font's missing-glyph mark. Several glyphs are mapped to 0 too, so one test below refuses
    // both cases. The value is copied out because info points into the buffer destroyed next.
    const unsigned glyph = count == 1 ? info[0].codepoint : 0;
    hb_buffer_destroy(buffer);
    if (glyph == 0)
        throw std::runtime_error("emoji \"" + std::string(sequence) +
                                 "\" is not one glyph of the emoji font");

    // The strike's glyphs are about 136 x 128 pixels; a canvas of twice the size holds any bearing.
    const int side = static_cast<int>(h.size * 2);
    cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(full);
    cairo_set_font_face(cr, h.cairoFace);
    cairo_set_font_size(cr, h.size);
    // The glyph's origin sits on the baseline, in from the left and well down, to leave room on
    // every side. With a size of 109 the canvas is 218 pixels square and the origin is at 43.6,
    // 152.6, leaving about 65 pixels below the baseline.
    const cairo_glyph_t g{glyph, h.size * 0.4, h.size * 1.4};
    cairo_show_glyphs(cr, &g, 1);
    cairo_destroy(cr);

    int x0, y0, x1, y1;
    inkBox(full, x0, y0, x1, y1);
    if (x1 < x0) {
        cairo_surface_destroy(full);
        throw std::runtime_error("emoji \"" + std::string(sequence) + "\" draws nothing");
    }
    // Both edges belong to the box, hence the 1: ink from column 10 to column 145 is 136 pixels
    // wide.
    const int w = x1 - x0 + 1, ht = y1 - y0 + 1;
    cairo_surface_t* cropped = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, ht);
    cr = cairo_create(cropped);
    // Shifting the source by the box's corner brings the first inked column and row to 0, 0. The
    // offset is whole pixels, so the ink is copied without resampling.
    cairo_set_source_surface(cr, full, -x0, -y0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(full);
    return {cropped, w, ht};
}

}  // namespace makeassets
