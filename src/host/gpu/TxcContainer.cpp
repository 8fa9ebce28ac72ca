/*
 * Reads and writes TXC data: a short header, then each mip level as a 32-bit length followed by
 * its bytes. parse walks the levels from the largest down, requires each length to equal what
 * levelSize computes, and yields views into the input instead of copies. encode writes the same
 * layout from separate level arrays.
 */
#include "host/gpu/TxcContainer.h"

#include <algorithm>
#include <string>

#include "host/core/Error.h"

namespace host {

namespace {

[[noreturn]] void invalid(const std::string& problem) { throw ArgumentError("Invalid TXC data: " + problem); }

// Lowest byte first, at any alignment: bytes 16, 0, 1, 0 give 16 + 65536 = 65552.
std::uint32_t readU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

int fullChainLength(int log2Width, int log2Height) { return std::max(log2Width, log2Height) + 1; }

}  // namespace

std::size_t TxcContainer::levelSize(GpuTextureFormat format, int width, int height) {
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    // Partial blocks count as whole 4 x 4 ones: 8 x 2 takes 2 x 1 blocks, so 16 or 32 bytes, and
    // even a 1 x 1 level takes one block.
    const std::size_t blocks = ((w + 3) / 4) * ((h + 3) / 4);
    switch (format) {
        case GpuTextureFormat::Bgra: return w * h * 4;
        case GpuTextureFormat::Compressed: return blocks * 8;
        case GpuTextureFormat::CompressedAlpha: return blocks * 16;
    }
    return 0;
}

// The result points into `data`, which must outlive it and stay unchanged.
TxcContainer TxcContainer::parse(std::span<const std::uint8_t> data) {
    if (data.size() < HEADER_SIZE) invalid(std::to_string(data.size()) + " bytes are too few for the header");
    if (data[0] != 'T' || data[1] != 'X' || data[2] != 'C') invalid("the signature is not TXC");
    TxcContainer c;
    // Each format has two codes that are treated alike; encode writes the even one.
    switch (data[6]) {
        case 0: case 1: c.mFormat = GpuTextureFormat::Bgra; break;
        case 2: case 3: c.mFormat = GpuTextureFormat::Compressed; break;
        case 4: case 5: c.mFormat = GpuTextureFormat::CompressedAlpha; break;
        default: invalid("unknown format code " + std::to_string(data[6]));
    }
    const int log2Width = data[7], log2Height = data[8], count = data[9];
    // Limits the exponents before they are used as shift counts below.
    if (log2Width > MAX_LOG2_SIZE || log2Height > MAX_LOG2_SIZE) invalid("the size exceeds 4096 pixels");
    // For 256 x 64 the exponents are 8 and 6, so 1 to 9 levels are accepted.
    if (count < 1 || count > fullChainLength(log2Width, log2Height))
        invalid(std::to_string(count) + " levels do not fit the size");
    c.mWidth = 1 << log2Width;
    c.mHeight = 1 << log2Height;

    std::size_t at = HEADER_SIZE;
    for (int level = 0; level < count; ++level) {
        const int w = std::max(1, c.mWidth >> level), h = std::max(1, c.mHeight >> level);
        // `at` never passes the end, so the subtraction cannot wrap below zero.
        if (data.size() - at < 4) invalid("level " + std::to_string(level) + " is missing");
        const std::uint32_t length = readU32(data.data() + at);
        at += 4;
        const std::size_t expected = levelSize(c.mFormat, w, h);
        if (length != expected)
            invalid("level " + std::to_string(level) + " declares " + std::to_string(length) + " bytes, " +
                    std::to_string(expected) + " expected");
        if (data.size() - at < length) invalid("level " + std::to_string(level) + " is cut short");
        c.mLevels.push_back({level, w, h, data.subspan(at, length)});
        at += length;
    }
    // The container must fill the span exactly, so a caller cannot leave other data after it.
    if (at != data.size()) invalid(std::to_string(data.size() - at) + " bytes follow the last level");
    return c;
}

// Writes sizes and levels as given. For parse to accept the result, each level must have the
// length levelSize gives, in order from level 0.
std::vector<std::uint8_t> TxcContainer::encode(GpuTextureFormat format, int log2Width, int log2Height,
                                               std::span<const std::vector<std::uint8_t>> levels) {
    // Indexed by the numeric value of GpuTextureFormat, so the order must follow the enum.
    static constexpr std::uint8_t kFormatCodes[] = {0, 2, 4};
    std::vector<std::uint8_t> out{'T', 'X', 'C', 0, 0, 0, kFormatCodes[static_cast<int>(format)],
                                  static_cast<std::uint8_t>(log2Width), static_cast<std::uint8_t>(log2Height),
                                  static_cast<std::uint8_t>(levels.size())};
    for (const auto& level : levels) {
        const auto n = static_cast<std::uint32_t>(level.size());
        // Lowest byte first, as readU32 expects: a length of 300 becomes 44, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(n >> shift));
        out.insert(out.end(), level.begin(), level.end());
    }
    return out;
}

}  // namespace host
