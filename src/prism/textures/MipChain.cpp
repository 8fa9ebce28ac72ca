#include "prism/textures/MipChain.h"

#include <algorithm>
#include <vector>

#include "host/gpu/GpuContext.h"

namespace prism::textures {

namespace {

// A texel's channels in two halves, each channel alone in a 16-bit lane: four texels' sums (at most
// 4 x 255) then fit their lanes, so one addition sums two channels at once.
constexpr std::uint32_t kLanes = 0x00FF00FF;

// One level down for blocks of StepX x StepY texels; the mean rounds half up, as (sum + n / 2) / n.
template <int StepX, int StepY>
void halveBlocks(std::span<const std::uint32_t> source, int width, int outWidth, int outHeight,
                 std::span<std::uint32_t> target) {
    constexpr int shift = (StepX == 2) + (StepY == 2);
    constexpr std::uint32_t half = shift ? 0x00010001u << (shift - 1) : 0;
    for (int y = 0; y < outHeight; ++y) {
        const std::uint32_t* rows = source.data() + static_cast<std::size_t>(y * StepY) * width;
        std::uint32_t* out = target.data() + static_cast<std::size_t>(y) * outWidth;
        for (int x = 0; x < outWidth; ++x) {
            std::uint32_t even = half, odd = half;
            for (int dy = 0; dy < StepY; ++dy) {
                for (int dx = 0; dx < StepX; ++dx) {
                    const std::uint32_t texel = rows[static_cast<std::size_t>(dy) * width + x * StepX + dx];
                    even += texel & kLanes;
                    odd += texel >> 8 & kLanes;
                }
            }
            out[x] = (even >> shift & kLanes) | (odd >> shift & kLanes) << 8;
        }
    }
}

}  // namespace

void MipChain::halve(std::span<const std::uint32_t> source, int width, int height, std::span<std::uint32_t> target) {
    const int outWidth = std::max(1, width / 2);
    const int outHeight = std::max(1, height / 2);
    if (width > 1 && height > 1)
        halveBlocks<2, 2>(source, width, outWidth, outHeight, target);
    else if (width > 1)
        halveBlocks<2, 1>(source, width, outWidth, outHeight, target);
    else if (height > 1)
        halveBlocks<1, 2>(source, width, outWidth, outHeight, target);
    else
        halveBlocks<1, 1>(source, width, outWidth, outHeight, target);
}

int MipChain::levels(int width, int height, bool generateMipMaps) noexcept {
    return generateMipMaps && applies(width, height) ? host::GpuContext::ALL_LEVELS : 1;
}

bool MipChain::upload(host::GpuTexture& texture, const host::BitmapData& bitmap, bool generateMipMaps) {
    texture.uploadFromBitmapData(bitmap, 0);
    int width = bitmap.width();
    int height = bitmap.height();
    if (!generateMipMaps || !applies(width, height)) return false;

    std::vector<std::uint32_t> canvas(static_cast<std::size_t>(width / 2) * static_cast<std::size_t>(height / 2));
    std::span<const std::uint32_t> previous = bitmap.premultipliedPixels();
    for (int level = 1; width > 1 || height > 1; ++level) {
        halve(previous, width, height, canvas);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        texture.uploadFromPixels(canvas, width, height, level);
        previous = canvas;
    }
    return true;
}

}  // namespace prism::textures
