#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prism/core/PrismFixture.h"

using prism_test::PrismFixture;

// An instance with an empty root on the real device: the frame shows the framework stage's colour,
// which differs from the native stage's, so what is seen was drawn and presented by the GPU.
TEST_F(PrismFixture, AnEmptyRootShowsTheStageColourOnTheDevice) {
    makeDriver(480, 320);
    driver->stage().setColor(0xFFFFFF);
    makePrism(std::make_shared<host::geom::Rectangle>(host::geom::Rectangle{40, 20, 400, 280}));
    prism->stage()->setColor(0x3366CC);
    prism->start();
    driver->runFrames(2);
    const host::Ref<host::BitmapData> frame = driver->capture();
    EXPECT_EQ(frame->getPixel(240, 160), 0x3366CCu);
    EXPECT_EQ(frame->getPixel(40, 20), 0x3366CCu);
    EXPECT_EQ(frame->getPixel(439, 299), 0x3366CCu);
    EXPECT_EQ(frame->getPixel(39, 160), 0xFFFFFFu);  // outside the viewport: the native stage
    EXPECT_EQ(frame->getPixel(440, 160), 0xFFFFFFu);
    EXPECT_EQ(driver->errors(), std::vector<std::string>{});
}
