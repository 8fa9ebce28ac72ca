#include "game/views/sub/PageScore.h"

#include <gtest/gtest.h>

namespace game::views::sub {
namespace {

TEST(PageScore, ReachesTheGoalOnlyOnTheRightDropThatMakesIt) {
    PageScore score(2);
    score.pickUp(false);
    EXPECT_FALSE(score.raise());
    score.pickUp(false);
    EXPECT_TRUE(score.raise());
    EXPECT_EQ(score.score(), 2);
}

// A placed piece is lifted out of its target and dropped wrong: it flies back into its target and keeps
// its point, so lifting it once more and placing it again completes the page again.
TEST(PageScore, ASendBackAfterLiftingFromTheOwnTargetGivesThePointBack) {
    PageScore score(2);
    score.raise();
    score.raise();
    score.pickUp(true);
    EXPECT_EQ(score.score(), 1);
    score.sendBack();
    EXPECT_EQ(score.score(), 2);
    score.pickUp(true);
    EXPECT_EQ(score.score(), 1);
    EXPECT_TRUE(score.raise());
}

TEST(PageScore, ASendBackOfAPieceFromOutsideChangesNothing) {
    PageScore score(3);
    score.raise();
    score.pickUp(false);
    score.sendBack();
    EXPECT_EQ(score.score(), 1);
    // The point of an earlier drag is not given twice.
    score.pickUp(true);
    score.sendBack();
    score.sendBack();
    EXPECT_EQ(score.score(), 1);
}

}  // namespace
}  // namespace game::views::sub
