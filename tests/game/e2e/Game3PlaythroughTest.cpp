// Game 3 played from the launch at both widths: every page reached by its thumbnail and by swipes, with
// one wrong and one right move on each (a piece in the wrong place and in its own, a wrong and the asked
// instrument, the maze mouse along its path and into a wall, a token and an animal touched); home from
// the game and from its sub-menu.
#include <string>

#include "GameVoices.h"
#include "Playthrough.h"
#include "game/data/DataArraysGame3.h"
#include "game/views/Game3Screens.h"
#include "game/views/sub/SortingRule.h"

namespace game::test {
namespace {

using data::DataArraysGame3;
using host::geom::Point;
using itemObject::Item_iPad1_2;
using views::Game3Screens;

class Game3Playthrough : public Playthrough {
protected:
    int gameNumber() const override { return 3; }
    int pages() const override { return 7; }

    Game3Screens& page() const { return dynamic_cast<Game3Screens&>(view()); }
    void dragTo(const Item_iPad1_2& piece, Point to) { game->drag(game->grip(piece), to); }
    std::string lastVoice() {
        const auto heard = game->newVoices();
        return heard.empty() ? std::string() : heard.back();
    }

    void playPage(int number) override {
        switch (number) {
            case 1:
            case 6:
                return sort(number);
            case 2:
            case 5:
                return placeParts();
            case 3:
                return answerTheQuestion();
            case 4:
                return leadTheMouse();
            case 7:
                return feedAnAnimal();
        }
    }

    // The first piece into a field it does not belong to, then into its own.
    void sort(int number) {
        const auto words = views::sub::SortingRule::targetWords(number);
        const Item_iPad1_2& piece = *page().smallItems().front();
        std::size_t own = 0;
        while (!views::sub::SortingRule::belongs(piece.itemFace, words[own])) ++own;
        const auto& fields = page().bigItems();
        dragTo(piece, GameHarness::centre(*fields[(own + 1) % fields.size()]));
        EXPECT_TRUE(isRetry(lastVoice()));
        game->advance(0.35);  // the flight back
        dragTo(piece, GameHarness::centre(*fields[own]));
        EXPECT_TRUE(isPraise(lastVoice()));
    }

    // Part 0 on the place of part 1, then on its own.
    void placeParts() {
        const auto& places = page().bigItems();
        const Item_iPad1_2& part = *page().smallItems().front();
        dragTo(part, GameHarness::centre(*places[1]));
        EXPECT_TRUE(isRetry(lastVoice()));
        game->advance(0.35);
        dragTo(part, GameHarness::centre(*places[0]));
        EXPECT_TRUE(isPraise(lastVoice()));
        EXPECT_EQ(places[0]->item->currentFrame(), 1);
    }

    void answerTheQuestion() {
        game->tapOn(*page().questionButton());
        const int asked = page().question().instrumentNumber();
        EXPECT_EQ(lastVoice(),
                  DataArraysGame3::game3Screen3State1SoundArray[static_cast<std::size_t>(asked)]);
        const auto& instruments = page().bigItems();
        game->tapOn(*instruments[static_cast<std::size_t>(asked + 1) % instruments.size()]);
        EXPECT_TRUE(isRetry(lastVoice()));
        game->tapOn(*instruments[static_cast<std::size_t>(asked)]);
        EXPECT_EQ(lastVoice(),
                  DataArraysGame3::game3Screen3State2SoundArray[static_cast<std::size_t>(asked)]);
    }

    // To the left end of the first corridor and down into the wall below it, which pushes the mouse back;
    // then a little along the path.
    void leadTheMouse() {
        const Item_iPad1_2& mouse = *page().smallItems().front();
        Point finger = game->grip(mouse);
        const double startY = finger.y;
        game->press(finger.x, finger.y);
        finger.x = page().bigItems().front()->x() + 40;
        game->move(finger.x, finger.y);
        std::string heard;
        while (heard.empty() && finger.y < startY + 300) {
            finger.y += 6;
            game->move(finger.x, finger.y);
            heard = lastVoice();
        }
        EXPECT_TRUE(isRetry(heard)) << "pushed back from the wall: " << heard;
        game->release(finger.x, finger.y);
        game->advance(0.8);  // the push back
        EXPECT_FALSE(page().dragging());

        const Point ready = GameHarness::centre(mouse);
        game->drag(ready, {ready.x + 18, ready.y}, 6);
        EXPECT_TRUE(game->newVoices().empty()) << "still on the path";
    }

    // A token takes no touch; its animal eats.
    void feedAnAnimal() {
        game->tapOn(*page().smallItems().front());
        EXPECT_TRUE(game->newVoices().empty()) << "a token says nothing";
        game->tapOn(*page().bigItems().front());
        EXPECT_EQ(lastVoice(), DataArraysGame3::game3Screen7State2Sound[0]);
    }
};

INSTANTIATE_TEST_SUITE_P(Widths, Game3Playthrough, ::testing::Values(960, 1136),
                         ::testing::PrintToStringParamName());

TEST_P(Game3Playthrough, EveryPageByItsThumbnail) {
    everyPageByItsThumbnail();
}

TEST_P(Game3Playthrough, EveryPageBySwipes) {
    everyPageBySwipes();
}

}  // namespace
}  // namespace game::test
