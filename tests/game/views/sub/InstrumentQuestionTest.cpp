#include "game/views/sub/InstrumentQuestion.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::views::sub {
namespace {

// A question walked through: the state before any question, a wrong touch, a repeat, a right touch and a
// new draw. The draws are scripted so that each one is seen.
TEST(InstrumentQuestion, DrawsOnlyAfterARightAnswerAndRepeatsOtherwise) {
    std::vector<int> draws = {4, 4};
    int drawn = 0;
    const auto draw = [&] { return draws[drawn++]; };

    InstrumentQuestion question;
    EXPECT_TRUE(question.answer(0)) << "a new game answers instrument 0";
    EXPECT_FALSE(question.answer(3));
    EXPECT_TRUE(question.anserRight()) << "a wrong touch does not open an answered question";

    EXPECT_EQ(question.ask(draw), 4);
    EXPECT_FALSE(question.answer(2));
    EXPECT_EQ(question.ask(draw), 4) << "the same question again";
    EXPECT_EQ(drawn, 1);

    EXPECT_TRUE(question.answer(4));
    EXPECT_TRUE(question.answer(4)) << "a second right touch stays answered";
    EXPECT_EQ(question.ask(draw), 4) << "a new draw may repeat the instrument";
    EXPECT_EQ(drawn, 2);
    EXPECT_FALSE(question.anserRight());
}

}  // namespace
}  // namespace game::views::sub
