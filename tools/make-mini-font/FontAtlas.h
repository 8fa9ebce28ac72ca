#pragma once
// The font's image: every glyph's region packed into 128 x 64 pixels.
//
// Glyphs pinned to a spot go there first; the rest are placed tallest first (then by code, so the same
// glyphs always give the same image), each at the topmost, then leftmost, free spot. Regions keep a
// pixel of space between them so that a glyph drawn with smoothing never picks up a neighbour, and
// stay inside x 1..127 and y 1..56.
#include <vector>

#include "Glyph.h"
#include "PixelImage.h"

namespace minifont {

struct Region {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PlacedGlyph {
    Glyph glyph;
    Region region;
};

class FontAtlas {
public:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 64;

    // Throws std::runtime_error when a pinned glyph lies outside the usable area or on another, or
    // when the glyphs do not fit.
    explicit FontAtlas(std::vector<Glyph> glyphs);

    // White glyphs on transparent pixels.
    const PixelImage& image() const { return mImage; }
    // In packing order: tallest first, then by code.
    const std::vector<PlacedGlyph>& glyphs() const { return mGlyphs; }

private:
    // Moves `region` to the topmost, then leftmost, free spot; false when there is none.
    bool placeAtFirstFreeSpot(Region& region) const;
    bool isFree(const Region& region) const;
    void occupy(const PlacedGlyph& placed);

    PixelImage mImage;
    std::vector<bool> mTaken;
    std::vector<PlacedGlyph> mGlyphs;
};

}  // namespace minifont
