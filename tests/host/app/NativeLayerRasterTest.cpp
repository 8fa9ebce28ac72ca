/*
 * Checks when the raster of a stage's display list is drawn again: update() returns true after a
 * first draw, a moved bitmap, changed pixels or a resized stage, and false when nothing changed.
 * Pixel reads after the redraws confirm what was drawn.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/app/NativeLayerRaster.h"
#include "host/display/Bitmap.h"
#include "host/gpu/RecordingGpuBackend.h"
#include "host/stage/NativeStage.h"

namespace {

TEST(NativeLayerRasterTest, RedrawsOnlyWhenTheListChangesOrTheStageResizes) {
    auto log = std::make_shared<host::GpuCallLog>();
    auto stage = host::make<host::NativeStage>(64, 32, [log] { return std::make_unique<host::RecordingGpuBackend>(log); });
    auto pixels = host::make<host::BitmapData>(4, 4, true, 0xFFFF0000);
    auto bitmap = host::make<host::Bitmap>(pixels);
    stage->addChild(bitmap);

    host::NativeLayerRaster raster;
    EXPECT_TRUE(raster.update(*stage));
    EXPECT_EQ(raster.bitmap().getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_FALSE(raster.update(*stage));

    bitmap->setX(10);  // the old place must be cleared, the new one drawn
    EXPECT_TRUE(raster.update(*stage));
    EXPECT_EQ(raster.bitmap().getPixel32(1, 1), 0u);
    EXPECT_EQ(raster.bitmap().getPixel32(11, 1), 0xFFFF0000u);

    // Only the shared pixel data changes, not the bitmap that shows it. The bitmap now covers x 10
    // to 13, so column 11 shows the new colour.
    pixels->fillRect({0, 0, 4, 4}, 0xFF00FF00);
    EXPECT_TRUE(raster.update(*stage));
    EXPECT_EQ(raster.bitmap().getPixel32(11, 1), 0xFF00FF00u);

    stage->setSize(128, 32);
    EXPECT_TRUE(raster.update(*stage));
    EXPECT_EQ(raster.bitmap().width(), 128);
    EXPECT_EQ(raster.bitmap().getPixel32(11, 1), 0xFF00FF00u);
}

}  // namespace
