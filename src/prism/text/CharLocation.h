#pragma once
#include "prism/text/BitmapChar.h"

namespace prism::text {

// One glyph placed by a font's layout: its position and scale in the box's space. The glyph is the
// font's own; a location is valid only until the font lays out its next text.
struct CharLocation {
    const BitmapChar* glyph;
    double scale;
    double x;
    double y;
};

}  // namespace prism::text
