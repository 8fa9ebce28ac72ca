#include "prism/textures/MipChain.h"

#include <algorithm>
#include <vector>

namespace prism::textures {

void MipChain::halve(std::span<const std::uint32_t> source, int width, int height, std::span<std::uint32_t> target) {
    const int stepX = width > 1 ? 2 : 1;
    const int stepY = height > 1 ? 2 : 1;
    const int outWidth = std::max(1, width / 2);
    const int outHeight = std::max(1, height / 2);
    const std::uint32_t count = static_cast<std::uint32_t>(stepX * stepY);
    for (int y = 0; y < outHeight; ++y) {
        for (int x = 0; x < outWidth; ++x) {
            std::uint32_t sums[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < stepY; ++dy) {
                const std::uint32_t* row = source.data() + static_cast<std::size_t>(y * stepY + dy) * width;
                for (int dx = 0; dx < stepX; ++dx) {
                    const std::uint32_t texel = row[x * stepX + dx];
                    for (int channel = 0; channel < 4; ++channel) sums[channel] += texel >> (channel * 8) & 0xFF;
                }
            }
            std::uint32_t averaged = 0;
            for (int channel = 0; channel < 4; ++channel)
                averaged |= (sums[channel] + count / 2) / count << (channel * 8);
            target[static_cast<std::size_t>(y) * outWidth + x] = averaged;
        }
    }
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
