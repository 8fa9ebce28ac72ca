// Walking game 1's pages there and back twice, on the harness at both widths: the second walk must end
// where the first one did (device textures, tweens, cached pictures), and nothing of a page left may live
// on. Kept apart from the other scenarios for its length.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PageFixture.h"
#include "game/Assets_iPad.h"
#include "motion/core/MotionEngine.h"
#include "prism/display/MovieClip.h"

namespace game::views {
namespace {

using itemObject::Item_iPad1_2;

class Game1WalkTest : public test::PageFixture {
protected:
    Game1WalkTest() : PageFixture(1) {}
};

TEST_P(Game1WalkTest, WalkingThePagesTwiceLeavesNothingBehindTheFirstWalk) {
    struct Footprint {
        int deviceTextures;
        std::size_t tweenTargets;
        std::size_t cachedPictures;
        bool operator==(const Footprint&) const = default;
    };
    int liveDeviceTextures = 0;
    const auto countDeviceTextures = [&] {
        for (const std::string& call : game.driver().gpuCalls().take()) {
            liveDeviceTextures += call.starts_with("createTexture(");
            liveDeviceTextures -= call.size() > 1 && call[0] == 't' &&
                                  std::isdigit(static_cast<unsigned char>(call[1])) &&
                                  call.ends_with(".dispose()");
        }
    };
    std::vector<host::WeakRef<Item_iPad1_2>> leftItems;
    std::vector<host::WeakRef<prism::display::MovieClip>> playedClips;
    // Turns the page while the first item's clip plays.
    const auto turn = [&](double fingerDx) {
        tap(*items().front());
        playedClips.emplace_back(items().front()->item.get());
        for (Item_iPad1_2* item : items()) leftItems.emplace_back(item);
        swipe(fingerDx);
        runUntilArmed();
        countDeviceTextures();
    };
    const auto walk = [&] {
        for (int page = 1; page < 9; ++page) turn(-51);
        for (int page = 9; page > 1; --page) turn(51);
        game.advance(2);  // past the tween engine's sweep of finished tweens
        countDeviceTextures();
        return Footprint{liveDeviceTextures, motion::core::MotionEngine::instance().masterList().size(),
                         Assets_iPad::cachedCount()};
    };
    open(1);
    countDeviceTextures();
    const Footprint afterFirstWalk = walk();
    EXPECT_EQ(walk(), afterFirstWalk);
    EXPECT_TRUE(std::none_of(leftItems.begin(), leftItems.end(), [](const auto& item) {
        return item.lock();
    })) << "the items of the pages left are freed";
}

INSTANTIATE_TEST_SUITE_P(Widths, Game1WalkTest, ::testing::Values(960, 1136));

}  // namespace
}  // namespace game::views
