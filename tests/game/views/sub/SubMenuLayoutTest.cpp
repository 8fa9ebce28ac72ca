/*
 * Checks the thumbnail grid of each game's submenu. SubMenuLayout::of picks the layout by game
 * number, and that layout answers for a screen number, counted from 1, with a resting position, an
 * image key and a voice file. A number outside the range throws a RangeError instead of giving a
 * neighbour's value.
 */
#include "game/views/sub/SubMenuLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "host/core/Error.h"

namespace game::views::sub {
namespace {

TEST(SubMenuLayoutTest, EachGameHasItsVoiceAndThumbnailCount) {
    struct Case {
        int game;
        std::string_view voice;
        int thumbnails;
    };
    const Case cases[] = {
        {1, "../assets/mainMenu/sounds/whoIsWho.mp3", 9},
        {2, "../assets/mainMenu/sounds/puzzl.mp3", 9},
        {3, "../assets/mainMenu/sounds/logic.mp3", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        const SubMenuLayout& layout = SubMenuLayout::of(c.game);
        EXPECT_EQ(layout.gameNumber(), c.game);
        EXPECT_EQ(layout.choiceVoice(), c.voice);
        EXPECT_EQ(layout.thumbnailCount(), c.thumbnails);
    }
}

// Rows of three at y 70 / 260 / 450; games 1 and 3 on game 1's columns, game 2 on its own.
TEST(SubMenuLayoutTest, ThumbnailsLieInRowsOfThreeOnTheirGamesColumns) {
    struct Case {
        int game;
        int screen;
        double x;
        double y;
    };
    // Counted from zero, screen 5 stands in column 4 % 3 = 1 and row 4 / 3 = 1, which for game 2
    // is x 370, y 260. Columns lie 300 apart in games 1 and 3 and 270 apart in game 2.
    const Case cases[] = {
        {1, 1, 60, 70},   {1, 2, 360, 70},  {1, 3, 660, 70},  {1, 4, 60, 260},
        {1, 9, 660, 450}, {2, 1, 100, 70},  {2, 5, 370, 260}, {2, 9, 640, 450},
        {3, 3, 660, 70},  {3, 6, 660, 260}, {3, 7, 60, 450},  // seven: the last alone in the third row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game) + "/" + std::to_string(c.screen));
        const SubMenuLayout& layout = SubMenuLayout::of(c.game);
        EXPECT_EQ(layout.restingX(c.screen), c.x);
        EXPECT_EQ(layout.restingY(c.screen), c.y);
    }
}

// Each game is asked for its first or its last screen, where a number off by one would show.
TEST(SubMenuLayoutTest, ThumbnailKeysAndVoicesFollowTheScreenNumber) {
    EXPECT_EQ(SubMenuLayout::of(1).thumbnailKey(1), "Game1Screen1_1024x768");
    EXPECT_EQ(SubMenuLayout::of(2).thumbnailKey(9), "Game2Screen9_1024x768");
    EXPECT_EQ(SubMenuLayout::of(3).thumbnailKey(7), "Game3Screen7_1024x768");
    EXPECT_EQ(SubMenuLayout::of(1).thumbnailVoice(1), "../assets/mainMenu/game1SubMenu/sounds/insects.mp3");
    EXPECT_EQ(SubMenuLayout::of(2).thumbnailVoice(9), "../assets/mainMenu/game2SubMenu/sounds/colorIt.mp3");
    EXPECT_EQ(SubMenuLayout::of(3).thumbnailVoice(7), "../assets/mainMenu/game3SubMenu/sounds/screen7.mp3");
}

// Both ends are tried: games 0 and 4 fail in the lookup itself, while a bad screen fails only when
// the layout is asked about it.
TEST(SubMenuLayoutTest, GamesAndScreensOutsideTheGridAreRefused) {
    EXPECT_THROW(SubMenuLayout::of(0), host::RangeError);
    EXPECT_THROW(SubMenuLayout::of(4), host::RangeError);
    // Game 3's voice table has an eighth entry, but its grid ends at seven.
    EXPECT_THROW(SubMenuLayout::of(3).thumbnailVoice(8), host::RangeError);
    EXPECT_THROW(SubMenuLayout::of(1).restingX(0), host::RangeError);
    EXPECT_THROW(SubMenuLayout::of(2).thumbnailKey(10), host::RangeError);
}

}  // namespace
}  // namespace game::views::sub
