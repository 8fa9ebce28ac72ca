/*
 * Turns a family name and two style flags into a cairo font face. face() picks a file name from
 * the table, looks it up in mFaces and calls load() only on a miss. The map keeps its reference to
 * each face for good, so callers borrow the pointer and must not destroy it.
 */
#include "host/display/FontLibrary.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cctype>

#include "host/core/Error.h"

namespace host {
namespace {

constexpr const char* kFontDirectory = "/usr/share/fonts/truetype/dejavu/";

struct Family {
    std::string_view name;
    std::array<std::string_view, 4> files;  // regular, bold, italic, bold italic
};

constexpr std::array<Family, 3> kFamilies{{
    {"dejavu sans", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"}},
    {"dejavu serif", {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSerif-BoldItalic.ttf"}},
    {"dejavu sans mono",
     {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf", "DejaVuSansMono-BoldOblique.ttf"}},
}};

// Matches without regard to case, which needs the table's names in lower case; an unknown family
// gets the first entry.
const Family& familyFor(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const Family& f : kFamilies)
        if (f.name == lower) return f;
    return kFamilies[0];
}

// cairo tells user data apart by the key's address, so its content does not matter.
const cairo_user_data_key_t kFaceKey{};

}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary* library = new FontLibrary();  // never destroyed: cairo's caches outlive statics
    return *library;
}

FontLibrary::FontLibrary() : mFreeType(nullptr) {
    FT_Library ft = nullptr;
    if (FT_Init_FreeType(&ft) != 0) throw PlatformError("Cannot start the FreeType font engine");
    mFreeType = ft;
}

cairo_font_face_t* FontLibrary::face(std::string_view family, bool bold, bool italic) {
    const Family& f = familyFor(family);
    // The index follows the order of Family::files: bold italic is 1 + 2 = 3.
    std::string file(f.files[(bold ? 1 : 0) + (italic ? 2 : 0)]);
    if (auto it = mFaces.find(file); it != mFaces.end()) return it->second;
    cairo_font_face_t* result = load(file);
    if (!result) result = load(std::string(kFamilies[0].files[0]));
    if (!result) throw PlatformError(std::string("Cannot load font ") + kFontDirectory + file);
    // A fallback face is stored under the file asked for, so a missing file is tried only once.
    mFaces.emplace(file, result);
    return result;
}

cairo_font_face_t* FontLibrary::load(const std::string& file) {
    FT_Face ftFace = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(mFreeType), (kFontDirectory + file).c_str(), 0, &ftFace) != 0)
        return nullptr;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    // The FreeType face lives exactly as long as cairo's face.
    cairo_font_face_set_user_data(face, &kFaceKey, ftFace, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    return face;
}

}  // namespace host
