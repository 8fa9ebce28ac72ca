#pragma once
#include "host/core/Ref.h"
#include "host/xml/XmlDocument.h"
#include "prism/textures/Texture.h"

namespace prism::text {

// The built-in "mini" pixel font: an 8-point white font whose image and description are compiled into
// the program (MiniBitmapFontData), so text can be shown without any asset file. A BitmapFont made
// without arguments is this font.
struct MiniBitmapFont {
    MiniBitmapFont() = delete;

    // A new texture of the glyph image on every call: the font that takes it owns and disposes it.
    // Needs a current framework instance with a GPU context (MissingContextError otherwise).
    [[nodiscard]] static host::Ref<textures::Texture> texture();
    // The font description, parsed once and shared.
    static host::XmlDocument& xml();
};

}  // namespace prism::text
