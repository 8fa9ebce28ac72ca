#pragma once
#include <cstdint>
#include <span>

#include "host/display/BitmapData.h"
#include "host/gpu/GpuTexture.h"

namespace prism::textures {

// The mip levels of a bitmap texture, built on the CPU by area averaging: each texel of a level is the
// mean of the 2 x 2 texels below it (2 x 1 or 1 x 2 once a side has reached one texel), taken on
// premultiplied values so that transparent texels add no colour. Levels continue down to 1 x 1, so
// a non-square texture gets a whole chain.
struct MipChain {
    MipChain() = delete;

    // A picture one texel wide or high gets no levels beyond 0.
    static bool applies(int width, int height) noexcept { return width > 1 && height > 1; }
    // The levels the device texture of a width x height bitmap holds for upload(): the whole chain
    // (host::GpuContext::ALL_LEVELS) when it builds levels, else level 0 alone.
    static int levels(int width, int height, bool generateMipMaps) noexcept;

    // Uploads the bitmap as level 0 and, when asked for and applicable, every level below it. One
    // scratch canvas of level 1's size serves all levels. Returns whether levels were built.
    static bool upload(host::GpuTexture& texture, const host::BitmapData& bitmap, bool generateMipMaps);

    // Writes the level below `source` (width x height texels) into `target`, which holds at least
    // max(1, width / 2) x max(1, height / 2) texels. `target` may be `source` itself: every texel is
    // written after the texels it is made from were read.
    static void halve(std::span<const std::uint32_t> source, int width, int height, std::span<std::uint32_t> target);
};

}  // namespace prism::textures
