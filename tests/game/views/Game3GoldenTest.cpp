// Every page of game 3 as the child sees it once the page is set up, drawn on the GLES3 device at both
// stage widths. The goldens under tests/golden/game/game3/ were looked at by a person: regenerate them
// with NIMBLE_UPDATE_GOLDENS=1 and look again before committing.
#include <gtest/gtest.h>

#include <string>

#include "Game3Pages.h"
#include "host/display/GoldenImage.h"

namespace game::views {
namespace {

using test::GameHarness;

class Game3Golden : public ::testing::TestWithParam<int> {};

TEST_P(Game3Golden, EveryPageOnceSetUp) {
    GameHarness game(GameHarness::Options{.width = GetParam(), .device = host::HeadlessDriver::Device::Gles});
    const double xDev = GetParam() == 1136 ? 88 : 0;
    game.advance(1);
    game.chooseScreen(3, 1);
    for (int page = 1; page <= 7; ++page) {
        const Game3Screens& view = test3::untilSetUp(game);
        ASSERT_EQ(view.screenNumber(), page);
        host::testing::expectMatchesGolden(
            *game.driver().capture(),
            "../game/game3/page" + std::to_string(page) + "-" + std::to_string(GetParam()) + ".png", 2);
        // A swipe from the bottom edge, where no piece lies on any page.
        if (page < 7) game.swipe(480 + xDev, 638, -120);
    }
    EXPECT_TRUE(game.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Widths, Game3Golden, ::testing::Values(960, 1136));

}  // namespace
}  // namespace game::views
