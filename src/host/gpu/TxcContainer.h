#pragma once
// The TXC texture container as the device reads it. The first ten bytes are the header the texture
// classes also read; the rest is this device's own layout:
//
//   offset  size  content
//   0       3     "TXC"
//   3       3     reserved: written as 0, ignored when read
//   6       1     format: 0 or 1 "bgra", 2 or 3 "compressed" (DXT1), 4 or 5 "compressedAlpha" (DXT5)
//   7       1     log2 of the width in pixels (0..12)
//   8       1     log2 of the height in pixels (0..12)
//   9       1     number of mip levels n, 1 up to the full chain
//   10      ...   n levels, level 0 first. Level i is max(1, width >> i) x max(1, height >> i) pixels and
//                 is stored as a 32-bit little-endian byte count followed by exactly that many bytes:
//                   bgra:            4 bytes per pixel in the order B, G, R, A, rows top first
//                   compressed:      one 8-byte DXT1 block per 4x4 pixels (partial blocks at the edges
//                                    count whole), block rows top first
//                   compressedAlpha: the same with 16-byte DXT5 blocks
//                 Nothing follows the last level.
#include <cstdint>
#include <span>
#include <vector>

#include "host/gpu/GpuEnums.h"

namespace host {

struct TxcLevel {
    int level;
    int width;
    int height;
    std::span<const std::uint8_t> bytes;  // into the parsed data
};

class TxcContainer {
public:
    // Raises ArgumentError naming the problem; the levels refer into `data`, which must outlive them.
    static TxcContainer parse(std::span<const std::uint8_t> data);
    // Builds a container (asset tools, tests): `levels` hold each level's bytes, level 0 first.
    static std::vector<std::uint8_t> encode(GpuTextureFormat format, int log2Width, int log2Height,
                                            std::span<const std::vector<std::uint8_t>> levels);
    // The number of bytes a level of the size holds in the format.
    static std::size_t levelSize(GpuTextureFormat format, int width, int height);

    GpuTextureFormat format() const { return mFormat; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const std::vector<TxcLevel>& levels() const { return mLevels; }

    static constexpr std::size_t HEADER_SIZE = 10;
    static constexpr int MAX_LOG2_SIZE = 12;

private:
    GpuTextureFormat mFormat = GpuTextureFormat::Bgra;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<TxcLevel> mLevels;
};

}  // namespace host
