/*
 * Packs glyphs into one fixed image, with mTaken recording which pixels belong to a region. The
 * constructor does all the work: it sorts, places the pinned glyphs, then searches a spot for each
 * of the others. Every placement must pass isFree and then be entered by occupy before the next is
 * tried.
 */
#include "FontAtlas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace minifont {

namespace {

// The right and bottom limits are exclusive: a region may end at them but not cover them.
constexpr int kLeft = 1;
constexpr int kTop = 1;
constexpr int kRight = 127;
constexpr int kBottom = 56;

std::string describe(const Glyph& glyph) { return "glyph " + std::to_string(glyph.code); }

}  // namespace

FontAtlas::FontAtlas(std::vector<Glyph> glyphs)
    : mImage(kWidth, kHeight), mTaken(static_cast<std::size_t>(kWidth) * kHeight, false) {
    std::stable_sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) {
        if (a.image.height() != b.image.height()) return a.image.height() > b.image.height();
        return a.code < b.code;
    });
    mGlyphs.reserve(glyphs.size());
    for (Glyph& glyph : glyphs) {
        // The size is read before the glyph is moved away.
        Region size{0, 0, glyph.image.width(), glyph.image.height()};
        mGlyphs.push_back({std::move(glyph), size});
    }

    // Pinned glyphs need a pass of their own, or a searched glyph could take their spot first.
    for (PlacedGlyph& placed : mGlyphs) {
        if (!placed.glyph.pinned) continue;
        placed.region.x = placed.glyph.pinned->x;
        placed.region.y = placed.glyph.pinned->y;
        if (!isFree(placed.region))
            throw std::runtime_error(describe(placed.glyph) + " is pinned outside the usable area or onto another glyph");
        occupy(placed);
    }
    for (PlacedGlyph& placed : mGlyphs) {
        if (placed.glyph.pinned) continue;
        if (!placeAtFirstFreeSpot(placed.region))
            throw std::runtime_error(describe(placed.glyph) + " does not fit into the image");
        occupy(placed);
    }
}

bool FontAtlas::placeAtFirstFreeSpot(Region& region) const {
    for (region.y = kTop; region.y + region.height <= kBottom; ++region.y)
        for (region.x = kLeft; region.x + region.width <= kRight; ++region.x)
            if (isFree(region)) return true;
    return false;
}

// Inside the usable area, with a pixel of space around it that no other region touches.
bool FontAtlas::isFree(const Region& region) const {
    // This test also protects the loops below, which look one pixel beyond the region on every
    // side and would otherwise index outside mTaken.
    if (region.x < kLeft || region.y < kTop || region.x + region.width > kRight || region.y + region.height > kBottom)
        return false;
    for (int y = region.y - 1; y <= region.y + region.height; ++y)
        for (int x = region.x - 1; x <= region.x + region.width; ++x)
            if (mTaken[static_cast<std::size_t>(y) * kWidth + x]) return false;
    return true;
}

// Marks only the region itself; the spacing comes from the wider look in isFree.
void FontAtlas::occupy(const PlacedGlyph& placed) {
    const Region& region = placed.region;
    for (int y = region.y; y < region.y + region.height; ++y)
        for (int x = region.x; x < region.x + region.width; ++x) mTaken[static_cast<std::size_t>(y) * kWidth + x] = true;
    mImage.copy(placed.glyph.image, region.x, region.y);
}

}  // namespace minifont
