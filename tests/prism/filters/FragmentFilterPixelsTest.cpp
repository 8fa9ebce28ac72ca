#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "prism/core/PrismFixture.h"
#include "prism/display/Quad.h"
#include "prism/display/Sprite.h"
#include "prism/filters/TwoPassFilter.h"

using host::make;
using prism_test::PrismFixture;

namespace {

// The channels of 0xRRGGBB each within `tolerance` of the expected ones.
::testing::AssertionResult nearColor(std::uint32_t actual, std::uint32_t expected, int tolerance = 2) {
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// A red 100 x 50 quad at (10, 20) on black, through both passes: the quad comes out as
// (0.5, 0, 0.25) and the rest of its 128 x 64 filter bounds gains a quarter of blue.
TEST_F(PrismFixture, TwoFilterPassesGiveTheHandComputedPixels) {
    makeDriver(480, 320);
    makePrism();
    prism->stage()->setColor(0x000000);
    driver->runFrames(1);
    prism->start();
    auto quad = make<prism::display::Quad>(100, 50, 0xFF0000);
    quad->setX(10);
    quad->setY(20);
    quad->setFilter(make<filters_test::TwoPassFilter>());
    static_cast<prism::display::Sprite*>(prism->root())->addChild(quad);
    driver->runFrames(2);

    const host::Ref<host::BitmapData> frame = driver->capture();
    struct Probe {
        int x, y;
        std::uint32_t color;
    };
    for (const Probe& probe : {Probe{10, 20, 0x800040}, Probe{60, 45, 0x800040}, Probe{109, 69, 0x800040},
                               Probe{110, 45, 0x000040}, Probe{137, 83, 0x000040}, Probe{60, 75, 0x000040},
                               Probe{138, 45, 0x000000}, Probe{60, 84, 0x000000}, Probe{9, 45, 0x000000},
                               Probe{300, 200, 0x000000}}) {
        SCOPED_TRACE(std::to_string(probe.x) + "," + std::to_string(probe.y));
        EXPECT_TRUE(nearColor(frame->getPixel(probe.x, probe.y), probe.color));
    }
    EXPECT_EQ(driver->errors(), std::vector<std::string>{});
}
