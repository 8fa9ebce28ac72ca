/*
 * Stores pixels row by row in one vector and routes access by coordinates through a single bounds
 * check. Copying replaces pixels, while scaled drawing blends them.
 */
#include "PixelImage.h"

#include <stdexcept>

namespace minifont {

PixelImage::PixelImage(int width, int height, std::uint32_t fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height, fill) {
    if (width < 0 || height < 0) throw std::invalid_argument("negative image size");
}

std::size_t PixelImage::index(int x, int y) const {
    if (!contains(x, y)) throw std::out_of_range("pixel outside the image");
    // Widened before multiplying, so a large image does not overflow int.
    return static_cast<std::size_t>(y) * mWidth + x;
}

// Does not clip: a pixel that falls outside this image throws std::out_of_range, with earlier
// pixels already written.
void PixelImage::copy(const PixelImage& source, int x, int y) {
    for (int row = 0; row < source.height(); ++row)
        for (int column = 0; column < source.width(); ++column)
            setPixel(x + column, y + row, source.pixel(column, row));
}

void PixelImage::drawScaled(const PixelImage& source, int x, int y, int scale) {
    for (int row = 0; row < source.height() * scale; ++row) {
        for (int column = 0; column < source.width() * scale; ++column) {
            // Clipping must come first, because index() throws outside the image.
            if (!contains(x + column, y + row)) continue;
            std::uint32_t over = source.pixel(column / scale, row / scale);
            std::uint32_t alpha = over >> 24;
            std::uint32_t& under = mPixels[index(x + column, y + row)];
            std::uint32_t blended = 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                std::uint32_t top = (over >> shift) & 0xFF;
                std::uint32_t bottom = (under >> shift) & 0xFF;
                // Adding 127 rounds to the nearest value: 200 over 100 at alpha 128 gives 38427 /
                // 255 = 150. Alpha 0 keeps the lower colour exactly.
                blended |= ((top * alpha + bottom * (255 - alpha) + 127) / 255) << shift;
            }
            under = blended;
        }
    }
}

}  // namespace minifont
