/*
 * Checks the rule that decides whether a sorting piece lies on the target it belongs to. A
 * screen's target words stand in the same order as its target rectangles, so the first rectangle a
 * piece overlaps picks the word its face is held against. Two tests use rectangles laid out by
 * hand to settle overlaps and their order; the last runs the game's own tables through the same
 * word matching.
 */
#include "game/views/sub/SortingRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/DataArraysGame3.h"

namespace game::views::sub {
namespace {

using host::geom::Rectangle;
using G3 = data::DataArraysGame3;

// Page 1's baskets as laid out: fruit above vegetables, 460x290 each, 50 points of gap between them.
const std::vector<Rectangle> kBaskets = {{473, 15, 460, 290}, {465, 340, 460, 290}};

struct Case {
    const char* what;
    std::string_view face;
    Rectangle piece;
    bool own;
};

TEST(SortingRule, JudgesByTheFirstOverlappingBasketOnly) {
    // The piece across both baskets spans y 290 to 354, over the fruit basket's end at 305 and the
    // vegetable basket's start at 340. The corner piece ends at x 402 + 72 = 474, one point past
    // the basket's left edge at 473; starting at 401 it ends exactly on that edge and does not
    // count.
    const Case cases[] = {
        {"fruit inside the fruit basket", "fruit_apple", {600, 100, 72, 64}, true},
        {"vegetable on the fruit basket", "veg_luk", {600, 100, 72, 64}, false},
        {"vegetable inside the vegetable basket", "veg_luk", {600, 400, 72, 64}, true},
        {"fruit across both baskets", "fruit_apple", {600, 290, 72, 64}, true},
        {"vegetable across both baskets is judged by the fruit basket", "veg_luk", {600, 290, 72, 64}, false},
        {"a corner overlap counts", "fruit_apple", {402, 0, 72, 64}, true},
        {"touching an edge is no overlap", "fruit_apple", {401, 0, 72, 64}, false},
        {"empty ground", "fruit_apple", {100, 100, 72, 64}, false},
    };
    const auto words = SortingRule::targetWords(1);
    for (const Case& c : cases) {
        EXPECT_EQ(SortingRule::liesInOwnTarget(kBaskets, words, c.face, c.piece), c.own) << c.what;
    }
}

TEST(SortingRule, TheLowestSeasonFieldDecides) {
    const std::vector<Rectangle> fields = {
        {117, 15, 380, 250}, {515, 15, 380, 250}, {117, 275, 380, 250}, {515, 275, 380, 250}};
    const auto words = SortingRule::targetWords(6);
    // Spans x 470 to 550 and y 240 to 295, bridging the gaps at x 497 to 515 and y 265 to 275.
    const Rectangle acrossAllFour{470, 240, 80, 55};
    EXPECT_TRUE(SortingRule::liesInOwnTarget(fields, words, "winter2_", acrossAllFour));
    EXPECT_FALSE(SortingRule::liesInOwnTarget(fields, words, "autumn1_", acrossAllFour));
    EXPECT_TRUE(SortingRule::liesInOwnTarget(fields, words, "autumn1_", {700, 400, 80, 55}));
}

// Every piece of both sorting pages must belong to exactly one target, or it could never be placed (or be
// right in two places).
TEST(SortingRule, EveryPieceOfTheTablesHasExactlyOneTarget) {
    // Screens count from 1 while the tables count from 0, hence the index screen - 1.
    for (int screen : {1, 6}) {
        const auto words = SortingRule::targetWords(screen);
        ASSERT_EQ(words.size(), G3::ItemsArrays[screen - 1].size());
        for (std::string_view face : G3::ItemsSmallArrays[screen - 1]) {
            int targets = 0;
            for (std::string_view word : words) targets += SortingRule::belongs(face, word) ? 1 : 0;
            EXPECT_EQ(targets, 1) << "screen " << screen << ": " << face;
        }
    }
    // A screen that does not sort gets an empty list, not an exception.
    EXPECT_TRUE(SortingRule::targetWords(2).empty());
}

}  // namespace
}  // namespace game::views::sub
