#pragma once
// A picture of the font at 4x for a person to judge: every glyph in code order (spread apart so each
// stands alone), sample lines set with the font's own advances, and the packed image itself.
#include "FontAtlas.h"
#include "PixelImage.h"

namespace minifont {

struct FontPreview {
    FontPreview() = delete;
    static PixelImage render(const FontAtlas& atlas);
};

}  // namespace minifont
