// Game 2 played from the launch at both widths: every page reached by its thumbnail and by swipes; on
// each a picture that speaks, or a piece dropped on another's place and then on its own, or on the
// find-the-match page a wrong and a right answer; home from the game and from its sub-menu.
#include <string>

#include "GameVoices.h"
#include "Playthrough.h"

namespace game::test {
namespace {

using itemObject::Item_iPad1_2;

constexpr std::string_view kPiece = "Small_";

bool isPiece(const Item_iPad1_2& item) {
    return item.itemFace.ends_with(kPiece);
}

// The face of the target a piece belongs on, or of the small twin of a large picture.
std::string targetOf(const Item_iPad1_2& piece) {
    return piece.itemFace.substr(0, piece.itemFace.size() - kPiece.size()) + "_";
}
std::string twinOf(const Item_iPad1_2& picture) {
    return picture.itemFace.substr(0, picture.itemFace.size() - 1) + std::string(kPiece);
}

class Game2Playthrough : public Playthrough {
protected:
    int gameNumber() const override { return 2; }
    int pages() const override { return 9; }

    void playPage(int page) override {
        if (page == 3 || page == 7 || page == 9)
            dropPieces(page);
        else if (page == 8)
            findTheMatch();
        else
            touchAPicture(page);
    }

    void touchAPicture(int page) {
        game->tapOn(itemInReach());
        const auto heard = game->newVoices();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_TRUE(heard[0].starts_with("../assets/game2/screen" + std::to_string(page) + "/")) << heard[0];
    }

    // A piece on another piece's place flies back with a retry voice; on its own place it is praised.
    void dropPieces(int page) {
        std::vector<Item_iPad1_2*> pieces;
        for (Item_iPad1_2* item : game->pageItems())
            if (isPiece(*item)) pieces.push_back(item);
        ASSERT_GE(pieces.size(), 2u) << "page " << page;
        Item_iPad1_2& piece = *pieces[0];
        game->drag(GameHarness::centre(piece), GameHarness::centre(pageItem(targetOf(*pieces[1]))));
        auto heard = game->newVoices();
        ASSERT_FALSE(heard.empty());
        EXPECT_TRUE(isRetry(heard.back())) << heard.back();
        game->advance(0.35);  // the flight back

        Item_iPad1_2& target = pageItem(targetOf(piece));
        game->drag(GameHarness::centre(piece), GameHarness::centre(target));
        heard = game->newVoices();
        ASSERT_FALSE(heard.empty());
        EXPECT_FALSE(isRetry(heard.back())) << heard.back();
        EXPECT_FALSE(piece.visible()) << "the piece has gone into its place";
        EXPECT_EQ(target.item->currentFrame(), 1);
    }

    // The large picture peeks in; a tap brings it up with its question; a wrong small picture gets a
    // retry voice, its twin the answer.
    void findTheMatch() {
        game->advance(1.5);
        Item_iPad1_2* large = nullptr;
        for (Item_iPad1_2* item : game->pageItems())
            if (!isPiece(*item)) large = item;
        ASSERT_NE(large, nullptr);
        game->tap(25, 600);  // its right-most 50 points show at the stage's left edge
        game->advance(1.1);
        EXPECT_EQ(game->newVoices().size(), 1u) << "the question";
        for (Item_iPad1_2* item : game->pageItems())
            if (isPiece(*item) && item->itemFace != twinOf(*large)) {
                game->tapOn(*item);
                break;
            }
        auto heard = game->newVoices();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_TRUE(isRetry(heard[0])) << heard[0];
        game->tapOn(pageItem(twinOf(*large)));
        heard = game->newVoices();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_TRUE(heard[0].starts_with("../assets/game2/screen8/sounds/state3/")) << heard[0];
    }
};

INSTANTIATE_TEST_SUITE_P(Widths, Game2Playthrough, ::testing::Values(960, 1136),
                         ::testing::PrintToStringParamName());

TEST_P(Game2Playthrough, EveryPageByItsThumbnail) {
    everyPageByItsThumbnail();
}

TEST_P(Game2Playthrough, EveryPageBySwipes) {
    everyPageBySwipes();
}

}  // namespace
}  // namespace game::test
