#pragma once
// The font faces of the native text engine, loaded once with FreeType from the DejaVu files and kept
// for the life of the process (cairo may hold on to them in its caches). Main thread only.
// The name-to-file mapping is documented in TextFormat.h.
#include <cairo.h>

#include <map>
#include <string>
#include <string_view>

namespace host {

class FontLibrary {
public:
    static FontLibrary& instance();

    // Never null. Raises PlatformError naming the file when no face can be loaded at all.
    cairo_font_face_t* face(std::string_view family, bool bold, bool italic);

private:
    FontLibrary();
    cairo_font_face_t* load(const std::string& file);

    void* mFreeType;  // FT_Library, kept opaque so this header needs no FreeType include
    std::map<std::string, cairo_font_face_t*> mFaces;  // by file name
};

}  // namespace host
