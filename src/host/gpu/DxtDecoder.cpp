/*
 * Turns one compressed texture level into RGBA bytes, a 4x4 block at a time. decode() walks the
 * blocks row by row, has colourBlock() and, for DXT5, alphaBlock() expand each into 16 entries,
 * and copies those that lie inside the image. Both helpers build a small palette from two
 * endpoints and pick from it by packed indices, lowest bits first.
 */
#include "host/gpu/DxtDecoder.h"

#include <array>

namespace host {

namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Repeats the top bits of each channel in its low bits so that the full range is reached: red 31
// becomes 248 | 7 = 255, and 0 stays 0.
Rgba expand565(std::uint16_t c) {
    const int r = c >> 11 & 31, g = c >> 5 & 63, b = c & 31;
    return {static_cast<std::uint8_t>(r << 3 | r >> 2), static_cast<std::uint8_t>(g << 2 | g >> 4),
            static_cast<std::uint8_t>(b << 3 | b >> 2), 255};
}

// Weighted mean, rounded down: 255 and 0 with weights 2 and 1 give 170.
Rgba mix(const Rgba& a, const Rgba& b, int wa, int wb) {
    Rgba out{};
    for (int i = 0; i < 3; ++i) out[i] = static_cast<std::uint8_t>((a[i] * wa + b[i] * wb) / (wa + wb));
    out[3] = 255;
    return out;
}

// The 16 colours of a colour block, in pixel order.
std::array<Rgba, 16> colourBlock(const std::uint8_t* p, bool fourColoursAlways) {
    const auto c0 = static_cast<std::uint16_t>(p[0] | p[1] << 8), c1 = static_cast<std::uint16_t>(p[2] | p[3] << 8);
    std::array<Rgba, 4> palette{expand565(c0), expand565(c1)};
    // The order of the endpoints selects the mode. DXT5 colour blocks have a single mode, so there
    // the order is ignored.
    if (fourColoursAlways || c0 > c1) {
        palette[2] = mix(palette[0], palette[1], 2, 1);
        palette[3] = mix(palette[0], palette[1], 1, 2);
    } else {
        palette[2] = mix(palette[0], palette[1], 1, 1);
        palette[3] = {0, 0, 0, 255};
    }
    const std::uint32_t bits = static_cast<std::uint32_t>(p[4]) | static_cast<std::uint32_t>(p[5]) << 8 |
                               static_cast<std::uint32_t>(p[6]) << 16 | static_cast<std::uint32_t>(p[7]) << 24;
    std::array<Rgba, 16> out{};
    for (int i = 0; i < 16; ++i) out[i] = palette[bits >> (2 * i) & 3];
    return out;
}

std::array<std::uint8_t, 16> alphaBlock(const std::uint8_t* p) {
    const int a0 = p[0], a1 = p[1];
    std::array<int, 8> palette{a0, a1};
    // With a0 = 255 and a1 = 0, entry 2 is 6 * 255 / 7 = 218. The other order has four steps and
    // leaves room for exact 0 and 255.
    if (a0 > a1) {
        for (int i = 1; i <= 6; ++i) palette[1 + i] = ((7 - i) * a0 + i * a1) / 7;
    } else {
        for (int i = 1; i <= 4; ++i) palette[1 + i] = ((5 - i) * a0 + i * a1) / 5;
        palette[6] = 0;
        palette[7] = 255;
    }
    // 16 indices of 3 bits fill 48 bits and cross byte borders, so the six bytes are joined before
    // shifting.
    std::uint64_t bits = 0;
    for (int i = 0; i < 6; ++i) bits |= static_cast<std::uint64_t>(p[2 + i]) << (8 * i);
    std::array<std::uint8_t, 16> out{};
    for (int i = 0; i < 16; ++i) out[i] = static_cast<std::uint8_t>(palette[bits >> (3 * i) & 7]);
    return out;
}

}  // namespace

std::vector<std::uint8_t> DxtDecoder::decode(GpuTextureFormat format, int width, int height,
                                             std::span<const std::uint8_t> blocks) {
    const bool dxt5 = format == GpuTextureFormat::CompressedAlpha;
    const std::size_t blockSize = dxt5 ? 16 : 8;
    // Rounded up: a width of 5 takes 2 blocks, and a 1x1 level still takes a whole one.
    const int blocksWide = (width + 3) / 4, blocksHigh = (height + 3) / 4;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int by = 0; by < blocksHigh; ++by) {
        for (int bx = 0; bx < blocksWide; ++bx) {
            const std::uint8_t* block = blocks.data() + (static_cast<std::size_t>(by) * blocksWide + bx) * blockSize;
            // A DXT5 block holds 8 bytes of alpha followed by 8 bytes of colour.
            const auto colours = colourBlock(dxt5 ? block + 8 : block, dxt5);
            const auto alphas = dxt5 ? alphaBlock(block) : std::array<std::uint8_t, 16>{};
            for (int i = 0; i < 16; ++i) {
                const int x = bx * 4 + i % 4, y = by * 4 + i / 4;
                // Edge blocks can reach beyond the image; without this test their pixels would
                // land in the next row or past the buffer.
                if (x >= width || y >= height) continue;
                std::uint8_t* out = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
                for (int c = 0; c < 3; ++c) out[c] = colours[i][c];
                out[3] = dxt5 ? alphas[i] : colours[i][3];
            }
        }
    }
    return rgba;
}

}  // namespace host
