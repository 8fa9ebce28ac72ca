/*
 * Tests PngCodec on images held in memory; the file names passed in only appear in error messages.
 * A good 2x2 image comes from straightRgbaPng, and other inputs are that image cut short, altered
 * or given a false size, with a small chunk walker finding the bytes to change. Decoding is
 * checked for premultiplied colour and, on failure, for the start of the message.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <string>

#include "PngFixtures.h"
#include "host/core/Error.h"
#include "host/display/PngCodec.h"

using namespace host;
using host::testing::straightRgbaPng;

namespace {

// Decoding scales each channel by alpha/255. 0x40204080 has alpha 64, so 32, 64 and 128 become 8,
// 16 and 32, giving 0x40081020; the pixel with alpha 0 loses its white and is stored as 0.
const std::vector<std::uint32_t> kPixels = {0xFFFF0000, 0x80FF0000, 0x00FFFFFF, 0x40204080};

// Offset of the first byte of the named chunk's data.
std::size_t chunkData(const std::vector<std::uint8_t>& png, const char* type) {
    // A chunk is a four-byte big-endian length, a four-byte type, the data and a four-byte CRC, so
    // the walk starts after the eight-byte signature and steps by 12 plus the length.
    for (std::size_t at = 8; at + 8 <= png.size();) {
        std::size_t length = std::size_t{png[at]} << 24 | std::size_t{png[at + 1]} << 16 | std::size_t{png[at + 2]} << 8 | png[at + 3];
        if (std::memcmp(&png[at + 4], type, 4) == 0) return at + 8;
        at += 12 + length;
    }
    return 0;
}

// Rewrites IHDR's size and its CRC, leaving the (now too small) pixel data as it is.
std::vector<std::uint8_t> withHeaderSize(std::vector<std::uint8_t> png, std::uint32_t w, std::uint32_t h) {
    std::size_t data = chunkData(png, "IHDR");
    for (int i = 0; i < 4; ++i) {
        png[data + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
        png[data + 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
    }
    // A PNG chunk's CRC covers the type and the data (13 bytes for IHDR) but not the length, hence
    // the start four bytes before the data.
    uLong crc = crc32(0, &png[data - 4], 4 + 13);
    for (int i = 0; i < 4; ++i) png[data + 13 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return png;
}

}  // namespace

TEST(PngCodec, AlphaDecodesPremultipliedAndEncodingRoundTrips) {
    auto png = straightRgbaPng(2, 2, kPixels);
    auto bitmap = PngCodec::decode(png, "alpha.png");
    ASSERT_EQ(bitmap->width(), 2);
    ASSERT_EQ(bitmap->height(), 2);
    auto stored = bitmap->premultipliedPixels();
    EXPECT_EQ(stored[0], 0xFFFF0000u);
    EXPECT_EQ(stored[1], 0x80800000u);
    EXPECT_EQ(stored[2], 0x00000000u);
    EXPECT_EQ(stored[3], 0x40081020u);

    auto again = PngCodec::decode(PngCodec::encode(*bitmap), "again.png");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(again->premultipliedPixels()[static_cast<std::size_t>(i)], stored[static_cast<std::size_t>(i)]);
}

TEST(PngCodec, BadInputGivesAnErrorNamingTheFileAndTheProblem) {
    const auto good = straightRgbaPng(2, 2, kPixels);
    auto truncated = good;
    truncated.resize(good.size() / 2);
    auto badCrc = good;
    // Changes the third data byte, just past the two-byte zlib header, and keeps the old CRC,
    // which no longer matches.
    badCrc[chunkData(good, "IDAT") + 2] ^= 0x55;
    const std::vector<std::uint8_t> text = {'<', '?', 'x', 'm', 'l', ' ', 'v', 'e', 'r', 's', 'i', 'o', 'n'};

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string message;
    };
    const Case cases[] = {
        {"empty", {}, "assets/x.png: empty file"},
        {"not a png", text, "assets/x.png: not a PNG image"},
        {"signature only", {good.begin(), good.begin() + 8}, "assets/x.png: truncated PNG data"},
        {"cut in half", truncated, "assets/x.png: truncated PNG data"},
        {"damaged pixels", badCrc, "assets/x.png: corrupt PNG data"},
        {"too wide", withHeaderSize(good, 8193, 1), "assets/x.png: PNG image too large (8193x1 pixels)"},
        {"too many pixels", withHeaderSize(good, 8192, 8192), "assets/x.png: PNG image too large (8192x8192 pixels)"},
    };
    for (const Case& c : cases) {
        try {
            static_cast<void>(PngCodec::decode(c.bytes, "assets/x.png"));
            ADD_FAILURE() << c.what << ": decoded";
        } catch (const PlatformError& e) {
            // Only the start is compared, so the codec may add detail after the expected text.
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << c.what << ": " << e.what();
        }
    }
}
