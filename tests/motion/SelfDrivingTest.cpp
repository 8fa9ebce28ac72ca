// The engine hooks itself up: application code only creates tweens, and the loop of either driver
// advances them. Kept apart from the fixture-driven tests, which attach the engine to a source of
// their own.
#include <vector>

#include <gtest/gtest.h>

#include "MotionFixture.h"
#include "host/app/HeadlessDriver.h"
#include "motion/MotionTween.h"

namespace {

TEST(MotionSelfDriving, ATweenAdvancesUnderTheLoopWithNoAttachAndIsDrawnInTheSameTurn) {
    motion::core::MotionEngine::instance().reset();
    {
        host::HeadlessDriver driver({64, 64, host::HeadlessDriver::Device::Recording});
        // What the framework's frame would see: it listens on the stage, after the broadcast.
        std::vector<double> seenByTheFrame;
        auto box = host::make<motion::test::Box>();
        const host::Connection frame = driver.stage().addEventListener(
            "enterFrame", [&](host::Event&) { seenByTheFrame.push_back(box->x()); });

        motion::MotionTween::to(box, 1, motion::Vars().set("x", 100));
        driver.runFrames(31);  // frame 30 starts at 500 ms
        // The default ease, 1 - (1 - t)², halfway through.
        EXPECT_DOUBLE_EQ(seenByTheFrame.back(), 75);
        driver.runFrames(30);  // frame 60 at 1000 ms
        EXPECT_DOUBLE_EQ(seenByTheFrame.back(), 100);
        EXPECT_TRUE(driver.errors().empty());
    }
    motion::core::MotionEngine::instance().reset();
}

}  // namespace
