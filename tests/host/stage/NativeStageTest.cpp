/*
 * Exercises NativeStage without a window or GPU, on a recording backend. The tests cover its size,
 * its named settings, its numeric limits and its native children; a refused value throws
 * ArgumentError and leaves the previous setting in force.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "host/core/Error.h"
#include "host/display/Sprite.h"
#include "host/gpu/RecordingGpuBackend.h"
#include "host/stage/NativeStage.h"

namespace {

host::Ref<host::NativeStage> makeStage(int width = 960, int height = 640) {
    auto log = std::make_shared<host::GpuCallLog>();
    // The factory holds the log by shared_ptr, so it can still build a backend after this function
    // has returned.
    return host::make<host::NativeStage>(width, height, [log] { return std::make_unique<host::RecordingGpuBackend>(log); });
}

TEST(NativeStageTest, StartsWithTheScreenSizeAndExactlyOneSurface) {
    auto stage = makeStage(1136, 640);
    EXPECT_EQ(stage->stageWidth(), 1136);
    EXPECT_EQ(stage->stageHeight(), 640);
    EXPECT_EQ(stage->fullScreenWidth(), 1136u);
    EXPECT_EQ(stage->fullScreenHeight(), 640u);
    // Fatal because the next line indexes the list.
    ASSERT_EQ(stage->gpuSurfaces().size(), 1u);
    // The surface is there from the start, but it has no context yet.
    EXPECT_EQ(stage->gpuSurfaces()[0]->gpuContext(), nullptr);
}

TEST(NativeStageTest, SetSizeReportsOnlyRealChanges) {
    auto stage = makeStage(960, 640);
    // The return value tells whether the size differed: the same 960 by 640 gives false.
    EXPECT_FALSE(stage->setSize(960, 640));
    EXPECT_TRUE(stage->setSize(1136, 640));
    EXPECT_EQ(stage->stageWidth(), 1136);
    EXPECT_EQ(stage->fullScreenWidth(), 1136u);
}

TEST(NativeStageTest, RefusesAnEmptySize) {
    EXPECT_THROW(makeStage(0, 640), host::ArgumentError);
}

TEST(NativeStageTest, SettingsTakeThePlatformNamesOnly) {
    auto stage = makeStage();
    stage->setScaleMode("noScale");
    stage->setAlign("TL");
    EXPECT_EQ(stage->scaleMode(), "noScale");
    EXPECT_EQ(stage->align(), "TL");
    // Names must match exactly; "noscale" differs from the accepted "noScale" only in case.
    for (const char* bad : {"noscale", "", "fit"}) EXPECT_THROW(stage->setScaleMode(bad), host::ArgumentError) << bad;
    for (const char* bad : {"tl", "TLR", "center"}) EXPECT_THROW(stage->setAlign(bad), host::ArgumentError) << bad;
    EXPECT_EQ(stage->scaleMode(), "noScale");
    EXPECT_EQ(stage->align(), "TL");
}

TEST(NativeStageTest, FrameRateIsClampedAndColourIsRgb) {
    auto stage = makeStage();
    struct Case {
        double set, expected;
    };
    // Values are held between 0.01 and 1000: both 0 and -5 rise to 0.01, and 5000 drops to 1000.
    for (Case c : {Case{60, 60}, Case{0, 0.01}, Case{-5, 0.01}, Case{5000, 1000}}) {
        stage->setFrameRate(c.set);
        EXPECT_EQ(stage->frameRate(), c.expected) << c.set;
    }
    // NaN compares false with every number, so the order of the clamp's comparisons matters; it
    // must end at the upper limit.
    stage->setFrameRate(NAN);
    EXPECT_EQ(stage->frameRate(), 1000);
    // The top byte is dropped, so 0xFF123456 reads back as 0x123456.
    stage->setColor(0xFF123456);
    EXPECT_EQ(stage->color(), 0x123456u);
}

TEST(NativeStageTest, NativeChildrenLiveOnTheDisplayList) {
    auto stage = makeStage();
    auto overlay = host::make<host::Sprite>();
    auto logo = host::make<host::Sprite>();
    stage->addChild(overlay);
    stage->addChild(logo);
    EXPECT_EQ(stage->numChildren(), 2);
    EXPECT_EQ(stage->getChildAt(1), logo.get());
    // A child's parent is the stage's display list, not the stage object.
    EXPECT_EQ(logo->parent(), &stage->displayList());
    stage->removeChild(overlay.get());
    EXPECT_EQ(stage->getChildAt(0), logo.get());
    // The overlay was already removed, and removing something that is not a child is an error.
    EXPECT_THROW(stage->removeChild(overlay.get()), host::ArgumentError);
}

}  // namespace
