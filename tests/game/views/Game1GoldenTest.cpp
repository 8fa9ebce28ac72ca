// Every page of game 1 drawn on the GLES3 device at both widths, compared with the goldens under
// tests/golden/game/game1/ (regenerate with NIMBLE_UPDATE_GOLDENS=1 and look at each before committing).
#include <string>

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "game/views/Game1Screens.h"
#include "host/display/GoldenImage.h"

namespace game::views {
namespace {

class Game1Golden : public ::testing::TestWithParam<int> {
protected:
    Game1Screens& view() const { return dynamic_cast<Game1Screens&>(*game.mainView()->gameScreens()); }
    void runUntilArmed() {
        for (int frame = 0; frame < 60 * 10 && !view().armed(); ++frame) game.frames(1);
        ASSERT_TRUE(view().armed());
    }

    test::GameHarness game{{.width = GetParam(), .device = host::HeadlessDriver::Device::Gles}};
};

TEST_P(Game1Golden, EveryPageAtRest) {
    game.advance(1);
    game.chooseScreen(1, 1);
    for (int page = 1; page <= 9; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        runUntilArmed();
        game.advance(0.5);  // the last item's slide has ended
        host::testing::expectMatchesGolden(*game.driver().capture(),
                                           "../game/game1/page" + std::to_string(page) + "-" +
                                               std::to_string(GetParam()) + ".png",
                                           2);
        if (page < 9) game.swipe(GetParam() / 2.0 + 30, 632, -60);
    }
    EXPECT_TRUE(game.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Widths, Game1Golden, ::testing::Values(960, 1136));

}  // namespace
}  // namespace game::views
