/*
 * Copies a picture row by row onto a larger zero-filled canvas, because the two differ in row
 * length.
 */
#include "host/display/PixelBuffer.h"

#include <algorithm>
#include <bit>

namespace host {

PixelBuffer onPowerOfTwoCanvas(std::span<const std::uint32_t> pixels, int width, int height) {
    // A side that is already a power of two stays: 100 x 64 gives 128 x 64.
    const int canvasWidth = static_cast<int>(std::bit_ceil(static_cast<unsigned>(width)));
    const int canvasHeight = static_cast<int>(std::bit_ceil(static_cast<unsigned>(height)));
    PixelBuffer canvas{canvasWidth, canvasHeight,
                       std::vector<std::uint32_t>(static_cast<std::size_t>(canvasWidth) * canvasHeight, 0)};
    // For that picture, row 2 is read from index 200 and written at 256.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    canvas.pixels.begin() + static_cast<std::ptrdiff_t>(y) * canvasWidth);
    return canvas;
}

}  // namespace host
