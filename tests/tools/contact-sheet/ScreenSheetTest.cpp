// The contact sheet's two sums: a thumbnail pixel is the mean of its block, and every thumbnail lands
// in its own cell, row after row.
#include <gtest/gtest.h>

#include "ScreenSheet.h"

namespace contactsheet {
namespace {

constexpr int S = ScreenSheet::SCALE;

TEST(ScreenSheet, ShrinkAveragesEachBlockChannelByChannel) {
    // Left block: half opaque white, half transparent; right block: one red pixel among black ones.
    host::BitmapData screen(2 * S, S, true, 0xFF000000);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) screen.setPixel32(x, y, y < S / 2 ? 0xFFFFFFFF : 0x00000000);
    screen.setPixel32(S, 0, 0xFFFF0000);

    const host::Ref<host::BitmapData> small = ScreenSheet::shrink(screen);
    ASSERT_EQ(small->width(), 2);
    ASSERT_EQ(small->height(), 1);
    // Premultiplied means: half-covered white stays white at half alpha (no darkened fringe).
    EXPECT_EQ(small->getPixel32(0, 0), 0x80FFFFFF);
    EXPECT_EQ(small->getPixel32(1, 0), 0xFF100000);
}

TEST(ScreenSheet, ThumbnailsFillRowsOfTheGivenColumns) {
    const std::uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    ScreenSheet sheet("title", 2);
    for (std::uint32_t colour : colours) sheet.add("screen", host::BitmapData(10 * S, 5 * S, false, colour));
    const host::Ref<host::BitmapData> picture = sheet.render();

    // Two cells across, two rows; the third thumbnail starts the second row under the first.
    const auto centreOf = [&](int column, int row) {
        const int cellWidth = (picture->width() - 12) / 2;  // the outer gap is on the left only
        const int cellHeight = (picture->height() - 40) / 2;
        return picture->getPixel32(12 + column * cellWidth + 5, 40 + row * cellHeight + 2);
    };
    EXPECT_EQ(centreOf(0, 0), colours[0]);
    EXPECT_EQ(centreOf(1, 0), colours[1]);
    EXPECT_EQ(centreOf(0, 1), colours[2]);
    EXPECT_NE(centreOf(1, 1), colours[2]);
}

}  // namespace
}  // namespace contactsheet
