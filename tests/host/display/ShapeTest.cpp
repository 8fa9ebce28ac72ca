#include <gtest/gtest.h>

#include "GoldenImage.h"
#include "host/display/BitmapData.h"
#include "host/display/Shape.h"

using namespace host;

namespace {
// The touch marker: a faint dark ring around a white ring on a translucent white disc, drawn at
// content scale `scale` into a transparent square bitmap.
Ref<BitmapData> touchMarker(double scale) {
    const double radius = 12 * scale;
    const int size = static_cast<int>(32 * scale);
    const double thickness = 1.5 * scale;
    auto shape = make<Shape>();
    Graphics& g = shape->graphics();
    g.lineStyle(thickness, 0x000000, 0.3);
    g.drawCircle(size / 2.0, size / 2.0, radius + thickness);
    g.beginFill(0xffffff, 0.4);
    g.lineStyle(thickness, 0xffffff, 1.0);
    g.drawCircle(size / 2.0, size / 2.0, radius);
    g.endFill();
    auto bitmap = make<BitmapData>(size, size, true, 0);
    bitmap->draw(*shape);
    return bitmap;
}
}  // namespace

TEST(Shape, TouchMarkerMatchesItsGoldenImage) {
    for (double scale : {1.0, 2.0}) {
        auto marker = touchMarker(scale);
        host::testing::expectMatchesGolden(*marker, scale == 1 ? "touch-marker.png" : "touch-marker@2x.png", 3);
    }
}

TEST(Shape, MarkerRingsAndDiscHaveTheRecipeColours) {
    auto marker = touchMarker(1);
    EXPECT_EQ(marker->getPixel32(0, 0), 0u);             // corner: transparent
    EXPECT_EQ(marker->getPixel32(16, 16), 0x66FFFFFFu);  // disc: white at 0.4
    // A 1.5-pixel ring never covers a whole pixel: expect white well above the disc's alpha.
    const std::uint32_t white = marker->getPixel32(27, 16);
    EXPECT_EQ(white & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_GT(white >> 24, 0xC0u);
    // The dark ring (radius 13.5) fully covers the pixels 13 to 14 away from the centre: black at 0.3.
    const std::uint32_t dark = marker->getPixel32(16, 2);
    EXPECT_EQ(dark & 0xFFFFFF, 0u);
    EXPECT_NEAR(static_cast<int>(dark >> 24), 0x4D, 3);
}

TEST(Shape, BoundsCoverStrokesAndCommandsMarkTheShapeChanged) {
    auto shape = make<Shape>();
    EXPECT_TRUE(shape->bounds().isEmpty());
    shape->clearChanged();
    shape->graphics().lineStyle(2, 0);
    shape->graphics().drawCircle(10, 10, 5);
    EXPECT_TRUE(shape->changed());
    EXPECT_EQ(shape->bounds(), (geom::Rectangle{4, 4, 12, 12}));
    shape->clearChanged();
    EXPECT_FALSE(shape->changed());
    shape->graphics().clear();
    EXPECT_TRUE(shape->changed());
}
