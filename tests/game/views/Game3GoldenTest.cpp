// Every page of game 3 as the child sees it once the page is set up, drawn on the GLES3 device at both
// stage widths. The goldens under tests/golden/game/game3/ were looked at by a person: regenerate them
// with NIMBLE_UPDATE_GOLDENS=1 and look again before committing.
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "game/views/Game3Screens.h"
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
    auto view = [&] {
        const auto found = game.findAll(
            [](const prism::display::DisplayObject& object) { return dynamic_cast<const Game3Screens*>(&object); });
        return found.empty() ? nullptr : static_cast<Game3Screens*>(found.front());
    };
    for (int page = 1; page <= 7; ++page) {
        for (int frame = 0; frame < 20 * 60 && !(view() && view()->armed()); ++frame) game.frames();
        ASSERT_TRUE(view() && view()->armed()) << "page " << page;
        ASSERT_EQ(view()->screenNumber(), page);
        // The last item has finished sliding in.
        game.advance(0.6);
        host::testing::expectMatchesGolden(*game.driver().capture(),
                                           "../game/game3/page" + std::to_string(page) + "-" +
                                               std::to_string(GetParam()) + ".png",
                                           2);
        // A swipe from the bottom edge, where no piece lies on any page.
        if (page < 7) game.swipe(480 + xDev, 638, -120);
    }
    EXPECT_TRUE(game.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Widths, Game3Golden, ::testing::Values(960, 1136));

}  // namespace
}  // namespace game::views
