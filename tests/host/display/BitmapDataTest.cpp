/*
 * Pins down how a bitmap stores, reads, copies and draws pixels. Colours go in and come out as
 * straight ARGB words but are held premultiplied, so several expected values follow from that
 * conversion. The first tests cover single pixels, size limits and disposal, the next ones
 * rectangles with their truncation, clipping and overlap, and the last ones drawing through a
 * matrix. Where one bitmap is both source and target, the result must be as if the source had been
 * read in full before the first write.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/core/Error.h"
#include "host/display/BitmapData.h"

using namespace host;

TEST(BitmapData, StraightColoursRoundTripThroughPremultipliedStorage) {
    struct Case {
        std::uint32_t written, stored, read;
    };
    const Case cases[] = {
        {0x80FF0000, 0x80800000, 0x80FF0000},  // 50% red: premultiplied inside, straight outside
        {0xFF123456, 0xFF123456, 0xFF123456},  // opaque stays as is
        {0x00FFFFFF, 0x00000000, 0x00000000},  // fully transparent forgets its colour
        {0x40FFFFFF, 0x40404040, 0x40FFFFFF},
    };
    auto bitmap = make<BitmapData>(1, 1);
    for (const Case& c : cases) {
        // With alpha 0x40, which is 64, a channel of 255 is stored as 255 * 64 / 255 = 64 and read
        // back as 64 * 255 / 64 = 255. With alpha 0 there is nothing to divide by, so the colour
        // cannot come back.
        bitmap->setPixel32(0, 0, c.written);
        EXPECT_EQ(bitmap->premultipliedPixels()[0], c.stored) << std::hex << c.written;
        EXPECT_EQ(bitmap->getPixel32(0, 0), c.read) << std::hex << c.written;
        EXPECT_EQ(bitmap->getPixel(0, 0), c.read & 0xFFFFFF);
    }
}

TEST(BitmapData, OpaqueBitmapsKeepEveryPixelOpaque) {
    // The third argument makes the bitmap opaque, so the fill colour's alpha of 00 is read back as
    // FF.
    auto bitmap = make<BitmapData>(2, 1, false, 0x00336699);
    EXPECT_EQ(bitmap->getPixel32(0, 0), 0xFF336699u);
    bitmap->setPixel32(1, 0, 0x10ABCDEF);
    EXPECT_EQ(bitmap->getPixel32(1, 0), 0xFFABCDEFu);

    auto translucent = make<BitmapData>(1, 1, true, 0x80FF0000);
    // The source holds its red premultiplied, as 0x80. The copy must arrive as full red FF, not as
    // the stored 0x80 with a new alpha.
    bitmap->copyPixels(*translucent, translucent->rect(), {0, 0});
    EXPECT_EQ(bitmap->getPixel32(0, 0), 0xFFFF0000u);  // the colour stays, the alpha goes
}

TEST(BitmapData, RefusesSizesOutsideTheLimitsAndWorkAfterDispose) {
    // The first four sizes break the range of 1 to 8192 for a side. The last has sides within it
    // but too many pixels: 8192 x 2049 is one row more than the 8192 x 2048 accepted below.
    for (auto [w, h] : {std::pair{0, 1}, {1, 0}, {-5, 5}, {8193, 1}, {8192, 2049}})
        EXPECT_THROW(make<BitmapData>(w, h), ArgumentError) << w << "x" << h;
    EXPECT_NO_THROW(make<BitmapData>(8192, 2048));

    auto bitmap = make<BitmapData>(2, 2);
    bitmap->dispose();
    // Disposing twice is allowed; reading or filling afterwards is what throws.
    bitmap->dispose();
    try {
        bitmap->getPixel32(0, 0);
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid BitmapData.");
    }
    EXPECT_THROW(bitmap->fillRect({0, 0, 1, 1}, 0), ArgumentError);
}

TEST(BitmapData, OutOfRangePixelsReadZeroAndIgnoreWrites) {
    auto bitmap = make<BitmapData>(2, 2, true, 0xFFFFFFFF);
    // The version must move only with real changes, so writes that land outside the bitmap have to
    // leave it alone.
    const auto before = bitmap->version();
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        EXPECT_EQ(bitmap->getPixel32(x, y), 0u);
        bitmap->setPixel32(x, y, 0xFF000000);
    }
    EXPECT_EQ(bitmap->version(), before);
}

TEST(BitmapData, FillRectTruncatesAndClips) {
    auto bitmap = make<BitmapData>(4, 3, true, 0);
    // Truncation goes toward zero: -1.7 becomes -1 and a width of 3.9 becomes 3, so columns -1 to
    // 1 are asked for and 0 to 1 are filled. Rounding -1.7 down to -2 would fill column 0 alone.
    bitmap->fillRect({-1.7, 1.9, 3.9, 10}, 0xFF00FF00);  // whole pixels: x -1..1, y 1..2
    const char* expected[] = {"....", "GG..", "GG.."};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bitmap->getPixel32(x, y), expected[y][x] == 'G' ? 0xFF00FF00u : 0u) << x << "," << y;
}

TEST(BitmapData, CopyPixelsClipsBothSidesAndHandlesOverlap) {
    // A 4x1 strip 1 2 3 4 (encoded in the blue channel).
    auto strip = [] {
        auto b = make<BitmapData>(4, 1, true, 0);
        // Full alpha keeps the small blue values exact, since premultiplying by 255/255 changes
        // nothing.
        for (int x = 0; x < 4; ++x) b->setPixel32(x, 0, 0xFF000000u | static_cast<std::uint32_t>(x + 1));
        return b;
    };
    auto blues = [](const BitmapData& b) {
        std::vector<int> v;
        for (int x = 0; x < b.width(); ++x) v.push_back(static_cast<int>(b.getPixel(x, 0)));
        return v;
    };
    struct Case {
        geom::Rectangle source;
        geom::Point dest;
        std::vector<int> result;
    };
    const Case cases[] = {
        {{0, 0, 2, 1}, {1, 0}, {1, 1, 2, 4}},    // overlapping, to the right
        {{1, 0, 3, 1}, {0, 0}, {2, 3, 4, 4}},    // overlapping, to the left
        {{-2, 0, 4, 1}, {0, 0}, {1, 2, 1, 2}},   // source clipped on the left moves the destination too
        {{0, 0, 4, 1}, {3, 0}, {1, 2, 3, 1}},    // clipped by the destination's right edge
        {{0, 0, 4, 1}, {0, 1}, {1, 2, 3, 4}},    // entirely outside: nothing
    };
    for (const Case& c : cases) {
        auto bitmap = strip();
        // Copying within one bitmap must not read pixels it has just written: in the first case a
        // plain left-to-right loop would give 1 1 1 4 instead of 1 1 2 4. In the third case
        // clipping drops two source columns, so the destination starts at x = 2 and receives 1 2
        // there.
        bitmap->copyPixels(*bitmap, c.source, c.dest);
        EXPECT_EQ(blues(*bitmap), c.result) << c.source.x << " -> " << c.dest.x;
    }
    // Rows overlapping downwards inside one bitmap.
    auto column = make<BitmapData>(1, 3, true, 0);
    for (int y = 0; y < 3; ++y) column->setPixel32(0, y, 0xFF000000u | static_cast<std::uint32_t>(y + 1));
    // Rows 0 and 1 go to rows 1 and 2. Copied from the top down, row 1 would be overwritten before
    // it was read, and row 2 would end as 1.
    column->copyPixels(*column, {0, 0, 1, 2}, {0, 1});
    EXPECT_EQ(column->getPixel(0, 0), 1u);
    EXPECT_EQ(column->getPixel(0, 1), 1u);
    EXPECT_EQ(column->getPixel(0, 2), 2u);
}

TEST(BitmapData, SetPixelsReadsBigEndianWordsAndStopsAtTheEndOfTheData) {
    auto bitmap = make<BitmapData>(2, 2, true, 0);
    // Fourteen bytes: three whole pixels of four bytes, then half of a fourth.
    const std::vector<std::uint8_t> bytes = {0x80, 0xFF, 0x00, 0x00,  0xFF, 0x01, 0x02, 0x03,
                                             0xFF, 0x0A, 0x0B, 0x0C,  0x00, 0x00};
    // The result counts bytes consumed, two pixels of four bytes, not pixels.
    EXPECT_EQ(bitmap->setPixels({0, 0, 2, 1}, bytes), 8u);
    EXPECT_EQ(bitmap->getPixel32(0, 0), 0x80FF0000u);
    EXPECT_EQ(bitmap->getPixel32(1, 0), 0xFF010203u);
    try {
        // Six bytes remain from offset 8, enough for one of the two pixels asked for.
        bitmap->setPixels({0, 1, 2, 1}, std::span(bytes).subspan(8));
        FAIL();
    } catch (const RangeError& e) {
        EXPECT_STREQ(e.what(), "End of file was encountered.");
    }
    EXPECT_EQ(bitmap->getPixel32(0, 1), 0xFF0A0B0Cu);  // written before the data ran out
    EXPECT_EQ(bitmap->getPixel32(1, 1), 0u);
}

// A 4x4 source whose 2x2 blocks hold two distinct colours each.
class Downscale : public ::testing::Test {
protected:
    void SetUp() override {
        source = make<BitmapData>(4, 4, true, 0);
        const std::uint32_t colours[4][4] = {
            {0xFFFF0000, 0xFF0000FF, 0xFF00FF00, 0xFF00FF00},
            {0xFF0000FF, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00},
            {0xFFFFFFFF, 0xFFFFFFFF, 0x00000000, 0x00000000},
            {0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF},
        };
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) source->setPixel32(x, y, colours[y][x]);
    }
    Ref<BitmapData> source;
};

TEST_F(Downscale, HalfScaleWithSmoothingAveragesTwoByTwoBlocks) {
    auto target = make<BitmapData>(2, 2, true, 0);
    target->draw(*source, geom::Matrix{0.5, 0, 0, 0.5, 0, 0}, true);
    // Two red and two blue pixels average to 255 * 2 / 4 = 127.5 in both channels, hence 0x80. The
    // last block mixes two white pixels with two transparent ones: averaging premultiplied values
    // halves the alpha but leaves the colour white instead of greying it.
    const std::uint32_t expected[2][2] = {{0xFF800080, 0xFF00FF00}, {0xFF808080, 0x80FFFFFF}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            std::uint32_t got = target->getPixel32(x, y);
            // Compared channel by channel with a tolerance of 1, because a value such as 127.5 may
            // round either way.
            for (int shift = 0; shift < 32; shift += 8)
                EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((expected[y][x] >> shift) & 0xFF),
                            1)
                    << "pixel " << x << "," << y << " got " << std::hex << got;
        }
}

TEST_F(Downscale, HalfScaleWithoutSmoothingPicksOnePixelPerBlock) {
    auto target = make<BitmapData>(2, 2, true, 0);
    target->draw(*source, geom::Matrix{0.5, 0, 0, 0.5, 0, 0}, false);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            std::uint32_t got = target->getPixel32(x, y);
            bool fromBlock = false;
            // Which of the four pixels is taken is left open; a blend of them would fail. The
            // source pixel is read back the same way as the target's, so both sides are straight
            // colours.
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) fromBlock |= got == source->getPixel32(2 * x + dx, 2 * y + dy);
            EXPECT_TRUE(fromBlock) << x << "," << y << " got " << std::hex << got;
        }
}

TEST(BitmapDataDraw, BlendsSourceOverAndTouchesOnlyTheTransformedRectangle) {
    auto target = make<BitmapData>(4, 4, true, 0xFF0000FF);
    auto half = make<BitmapData>(2, 2, true, 0x80FF0000);
    // The matrix shifts by (1, 1), so the 2x2 source covers columns and rows 1 to 2, and the
    // corners (0, 0) and (3, 3) keep their blue.
    target->draw(*half, geom::Matrix{1, 0, 0, 1, 1, 1});
    EXPECT_EQ(target->getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(target->getPixel32(3, 3), 0xFF0000FFu);
    // Alpha 128 lets 127/255 of the blue through: red is 128, blue 255 * 127 / 255 = 127, and the
    // alpha adds up to 255 again.
    std::uint32_t mixed = target->getPixel32(1, 1);  // 50% red over blue
    EXPECT_EQ(mixed >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((mixed >> 16) & 0xFF), 128, 1);
    EXPECT_NEAR(static_cast<int>(mixed & 0xFF), 127, 1);
}

TEST(BitmapDataDraw, SmoothUpscaleKeepsEdgesOpaqueAndDrawingIntoItselfWorks) {
    auto source = make<BitmapData>(2, 2, true, 0xFF00FF00);
    auto target = make<BitmapData>(4, 4, true, 0);
    // Smoothing must not blend the border with the emptiness around the source, or the outer
    // pixels would turn translucent.
    target->draw(*source, geom::Matrix{2, 0, 0, 2, 0, 0}, true);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(target->getPixel32(x, y), 0xFF00FF00u) << x << "," << y;

    target->fillRect({2, 0, 2, 4}, 0xFFFF0000);
    // Shifted by 2, the green columns 0 and 1 land on the red columns 2 and 3.
    target->draw(*target, geom::Matrix{1, 0, 0, 1, 2, 0});  // the left half, read before it is overwritten
    EXPECT_EQ(target->getPixel32(3, 0), 0xFF00FF00u);
}
