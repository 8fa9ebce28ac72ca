#include "game/views/sub/Game2FindTheMatch.h"

#include <vector>

#include <gtest/gtest.h>

namespace game::views::sub {
namespace {

using Answer = Game2FindTheMatch::Answer;

TEST(Game2FindTheMatch, PicturesComeInTurnFromTheSecondAndWrapAfterTheLast) {
    Game2FindTheMatch task;
    std::vector<int> shown;
    for (int i = 0; i < 12; ++i) shown.push_back(task.nextPicture());
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));
}

TEST(Game2FindTheMatch, ASmallPictureNamesItselfUntilTheQuestionAndThenAnswersIt) {
    Game2FindTheMatch task;
    const int submarine = task.nextPicture();
    // Before the question even the right picture only names itself: no praise, no retry voice.
    EXPECT_EQ(task.answer(submarine), Answer::name);
    EXPECT_EQ(task.answer(4), Answer::name);

    task.ask(submarine);
    EXPECT_EQ(task.screen8State(), Game2FindTheMatch::Screen8State::state2);
    EXPECT_EQ(task.answer(4), Answer::wrong);
    EXPECT_EQ(task.answer(submarine), Answer::right);
    // The question stands while the answered picture leaves: a second tap is right again.
    EXPECT_EQ(task.answer(submarine), Answer::right);

    task.nextPicture();
    EXPECT_EQ(task.answer(submarine), Answer::name);
}

TEST(Game2FindTheMatch, ThePictureWaitsBeyondTheLeftEdgeOnTheBottomAndPeeksInFiftyPoints) {
    // The submarine, 300 x 137, and the fox, 166 x 115.
    EXPECT_EQ(Game2FindTheMatch::hiddenX(1), -350);
    EXPECT_EQ(Game2FindTheMatch::peekX(1), -250);
    EXPECT_EQ(Game2FindTheMatch::restY(1, 640), 503);
    EXPECT_EQ(Game2FindTheMatch::hiddenX(9), -216);
    EXPECT_EQ(Game2FindTheMatch::peekX(9), -116);
    EXPECT_EQ(Game2FindTheMatch::restY(9, 640), 525);
}

}  // namespace
}  // namespace game::views::sub
