#pragma once
// A small grid of ARGB pixels (alpha in the top byte, colour not premultiplied): one glyph, the font's
// image or the preview.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace minifont {

class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, std::uint32_t fill = 0);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    std::uint32_t pixel(int x, int y) const { return mPixels[index(x, y)]; }
    void setPixel(int x, int y, std::uint32_t argb) { mPixels[index(x, y)] = argb; }
    // Rows from the top, pixels from the left.
    const std::vector<std::uint32_t>& pixels() const { return mPixels; }

    // Copies `source` exactly, transparent pixels included, with its top-left corner at (x, y).
    void copy(const PixelImage& source, int x, int y);
    // Draws `source` enlarged `scale` times with its top-left corner at (x, y), blended over this
    // image, which must be opaque (a preview's background). Pixels falling outside are cut.
    void drawScaled(const PixelImage& source, int x, int y, int scale);

private:
    std::size_t index(int x, int y) const;
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint32_t> mPixels;
};

}  // namespace minifont
