#pragma once
// Decodes DXT1 and DXT5 blocks into RGBA bytes, for devices whose driver cannot sample them directly.
// "compressed" textures carry no alpha: the transparent colour of a three-colour DXT1 block decodes
// as opaque black, as the driver's own RGB decoding does.
#include <cstdint>
#include <span>
#include <vector>

#include "host/gpu/GpuEnums.h"

namespace host {

class DxtDecoder {
public:
    DxtDecoder() = delete;

    // `blocks` holds TxcContainer::levelSize(format, width, height) bytes; the result is width x height
    // RGBA pixels, top row first.
    static std::vector<std::uint8_t> decode(GpuTextureFormat format, int width, int height,
                                            std::span<const std::uint8_t> blocks);
};

}  // namespace host
