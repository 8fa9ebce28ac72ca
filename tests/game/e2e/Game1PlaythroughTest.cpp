// Game 1 played from the launch at both widths: every page reached by its thumbnail and by swipes, a
// picture touched on each, the music switched in the menu and in the game, home from the game and from
// its sub-menu.
#include <string>

#include "Playthrough.h"

namespace game::test {
namespace {

class Game1Playthrough : public Playthrough {
protected:
    int gameNumber() const override { return 1; }
    int pages() const override { return 9; }

    // A touched picture speaks a voice of its page (game 1 has no wrong answer).
    void playPage(int page) override {
        game->tapOn(itemInReach());
        const auto heard = game->newVoices();
        ASSERT_EQ(heard.size(), 1u) << "page " << page;
        EXPECT_TRUE(heard[0].starts_with("../assets/game1/screen" + std::to_string(page) + "/")) << heard[0];
    }
};

INSTANTIATE_TEST_SUITE_P(Widths, Game1Playthrough, ::testing::Values(960, 1136),
                         ::testing::PrintToStringParamName());

TEST_P(Game1Playthrough, EveryPageByItsThumbnail) {
    everyPageByItsThumbnail();
}

TEST_P(Game1Playthrough, EveryPageBySwipes) {
    everyPageBySwipes();
}

}  // namespace
}  // namespace game::test
