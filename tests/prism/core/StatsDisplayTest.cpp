/*
 * Checks the statistics overlay: when its text is refreshed, which draw count it is handed, where
 * it is placed and how it is shown and hidden. Total memory is replaced by a fixed amount so that
 * the text can be compared whole. Tests mostly start an instance, show the overlay and then find
 * it again as the stage's last child, which also relies on it lying on top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/System.h"
#include "prism/core/PrismFixture.h"
#include "prism/core/StatsDisplay.h"
#include "prism/text/TextField.h"

using prism::core::StatsDisplay;

namespace {

// 10 MB as the overlay counts megabytes.
constexpr std::uint32_t kTenMegabytes = 10482180;

class Stats : public prism_test::PrismFixture {
protected:
    // As a member, the guard keeps the replacement in force for the whole test and ends it with
    // the fixture.
    const host::ScopeGuard<> fixedMemory = host::System::replaceTotalMemory([] { return kTenMegabytes; });
    void start(int width = 480, int height = 320) {
        makeDriver(width, height);
        makePrism();
        driver->runFrames(1);
    }
    // Gives null when the topmost child is not the overlay.
    StatsDisplay* overlay() const {
        auto* stage = prism->stage();
        return dynamic_cast<StatsDisplay*>(stage->getChildAt(stage->numChildren() - 1));
    }
    // Relies on the text field being the overlay's second child; the static_cast does not check
    // it.
    static std::string text(StatsDisplay& stats) {
        return static_cast<prism::text::TextField*>(stats.getChildAt(1))->text();
    }
};

}  // namespace

TEST_F(Stats, TheTextIsRefreshedOnceMoreThanASecondOfFramesAddsUp) {
    start();
    prism->showStatsAt();
    StatsDisplay& stats = *overlay();
    EXPECT_EQ(text(stats), "FPS: 0.0\nMEM: 10.0\nDRW: 0");
    EXPECT_FALSE(stats.touchable());

    stats.setDrawCount(9);
    prism->stage()->advanceTime(0.5);
    prism->stage()->advanceTime(0.5);  // exactly one second: not yet
    EXPECT_EQ(text(stats), "FPS: 0.0\nMEM: 10.0\nDRW: 0");
    // Three frames in 1.5 seconds give 2.0 frames per second. The draw count shows as 9 - 2 = 7,
    // without the overlay's own two draws.
    prism->stage()->advanceTime(0.5);
    EXPECT_EQ(text(stats), "FPS: 2.0\nMEM: 10.0\nDRW: 7");

    // Rates of 100 and more lose their decimal.
    for (int i = 0; i < 121; ++i) prism->stage()->advanceTime(1.0 / 120);
    EXPECT_EQ(text(stats).substr(0, 9), "FPS: 120\n");
}

TEST_F(Stats, TheInstanceHandsItEachFramesDrawCount) {
    start();
    prism->showStatsAt();
    driver->runFrames(1);
    // The overlay's background and text: what the shown count leaves out.
    EXPECT_EQ(overlay()->drawCount(), prism->support().drawCount());
    EXPECT_GE(overlay()->drawCount(), 2);
}

TEST_F(Stats, PlacementFollowsTheAlignmentsAndTheScale) {
    struct Case {
        int stageWidth, stageHeight;
        std::string hAlign, vAlign;
        double scale;
        double x, y;
    };
    // The overlay is 50 by 25 at scale 1. At scale 2 the right bottom corner gives 480 - 100 = 380
    // and 320 - 50 = 270. Centred positions drop the fraction: (481 - 100) / 2 = 190.5 becomes
    // 190. Unknown alignment names centre.
    for (const Case& c : {Case{480, 320, "right", "bottom", 2, 380, 270}, Case{481, 320, "center", "top", 2, 190, 0},
                          Case{480, 320, "left", "center", 1, 0, 147}, Case{480, 320, "other", "other", 1, 215, 147}}) {
        SCOPED_TRACE(c.hAlign + " " + c.vAlign);
        start(c.stageWidth, c.stageHeight);
        prism->showStatsAt(c.hAlign, c.vAlign, c.scale);
        EXPECT_EQ(overlay()->x(), c.x);
        EXPECT_EQ(overlay()->y(), c.y);
        EXPECT_EQ(overlay()->scaleX(), c.scale);
        // Each pass starts its own instance, so the old one is disposed while the driver it runs
        // on still exists.
        prism->dispose();
        prism = nullptr;
        driver.reset();
    }
}

TEST_F(Stats, ShowingWaitsForTheRootAndHidingKeepsTheOverlay) {
    makeDriver(480, 320);
    makePrism();
    // Asked for before the first frame, when there is no root yet; the request and its placement
    // are remembered until then.
    prism->showStatsAt("right", "top");
    EXPECT_FALSE(prism->showStats());
    driver->runFrames(1);
    ASSERT_TRUE(prism->showStats());
    StatsDisplay* stats = overlay();
    EXPECT_EQ(stats->x(), 430);

    prism->setShowStats(false);
    EXPECT_EQ(stats->parent(), nullptr);
    prism->showStatsAt("left", "top");  // moves the hidden overlay without showing it
    EXPECT_FALSE(prism->showStats());
    EXPECT_EQ(stats->x(), 0);
    prism->setShowStats(true);
    // Showing twice must neither add a second overlay nor move it from the top.
    prism->setShowStats(true);
    EXPECT_EQ(overlay(), stats);
    EXPECT_EQ(prism->stage()->getChildIndex(stats), prism->stage()->numChildren() - 1);
}
