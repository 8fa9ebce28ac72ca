#pragma once
// Premultiplied 0xAARRGGBB pixels, row-major, top row first, no padding between rows. This is what a
// decoder worker produces: plain data with no reference counting, so it may cross threads; BitmapData
// adopts it on the main thread without copying.
#include <cstdint>
#include <span>
#include <vector>

namespace host {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// A `width` x `height` picture copied into the top-left corner of a transparent canvas whose sides are
// the next powers of two, as a device texture takes it. Any thread.
PixelBuffer onPowerOfTwoCanvas(std::span<const std::uint32_t> pixels, int width, int height);

}  // namespace host
