#pragma once
// One character of the font as drawn: its pixels and its metrics, in the units of the font's image.
#include <optional>

#include "PixelImage.h"

namespace minifont {

struct Spot {
    int x = 0;
    int y = 0;
};

struct Glyph {
    int code = 0;
    PixelImage image;  // its size is the glyph's region
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    std::optional<Spot> pinned;  // where the region must lie in the font's image, if anywhere fixed
};

}  // namespace minifont
