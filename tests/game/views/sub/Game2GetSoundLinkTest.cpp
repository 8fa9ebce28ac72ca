/*
 * Checks which voice link a tap on a given screen and item gets. Seasons and day or night step
 * through numbered files, polite words draw from their tables at random, and other pairs get an
 * empty link. The step counters are static, so they outlive a test and have to be reset around
 * each one.
 */
#include "game/views/sub/Game2GetSoundLink.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/DataArraysGame2.h"
#include "host/stage/Random.h"

namespace game::views::sub {
namespace {

using data::DataArraysGame2;
using data::StringTable;

class Game2GetSoundLinkTest : public ::testing::Test {
protected:
    // Resetting on both sides lets a test count from voice 1 whatever ran before it, and leaves no
    // advanced counter behind.
    Game2GetSoundLinkTest() { Game2GetSoundLink::resetCounters(); }
    ~Game2GetSoundLinkTest() override { Game2GetSoundLink::resetCounters(); }
};

std::string voice(std::string_view folder, int number) {
    return "../assets/game2/" + std::string(folder) + "/" + std::to_string(number) + ".mp3";
}

TEST_F(Game2GetSoundLinkTest, EachSeasonAndDayOrNightSpeaksItsVoicesInTurnAndStartsAgain) {
    struct Case {
        int screen, item;
        const char* folder;
        int voices;
    };
    const Case cases[] = {{1, 0, "screen1/sounds/winter", 5}, {1, 1, "screen1/sounds/spring", 4},
                          {1, 2, "screen1/sounds/summer", 3}, {1, 3, "screen1/sounds/autumn", 4},
                          {2, 0, "screen2/sounds/day", 4},    {2, 1, "screen2/sounds/night", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // Taps once more than there are voices to see the wrap: with 3 voices the taps expect 1,
        // 2, 3, 1.
        for (int tap = 0; tap <= c.voices; ++tap)
            EXPECT_EQ(Game2GetSoundLink::getLink(c.screen, c.item), voice(c.folder, tap % c.voices + 1));
    }
}

TEST_F(Game2GetSoundLinkTest, EveryPictureKeepsItsOwnPlaceInItsVoices) {
    Game2GetSoundLink::getLink(1, 0);
    Game2GetSoundLink::getLink(1, 0);
    Game2GetSoundLink::getLink(2, 0);
    EXPECT_EQ(Game2GetSoundLink::getLink(2, 1), voice("screen2/sounds/night", 1));
    EXPECT_EQ(Game2GetSoundLink::getLink(1, 1), voice("screen1/sounds/spring", 1));
    // Day was asked for once above and winter twice, so they go on at 2 and 3, while night and
    // spring still start at 1.
    EXPECT_EQ(Game2GetSoundLink::getLink(2, 0), voice("screen2/sounds/day", 2));
    EXPECT_EQ(Game2GetSoundLink::getLink(1, 0), voice("screen1/sounds/winter", 3));
}

TEST_F(Game2GetSoundLinkTest, APoliteWordSpeaksAnyOfItsOwnVoicesAtRandom) {
    host::Random::seed(7);
    // The index is the item number on screen 4, so the order of the tables matters.
    const StringTable words[] = {DataArraysGame2::pleaseSounds, DataArraysGame2::thanksSounds,
                                 DataArraysGame2::helloSounds, DataArraysGame2::seeYouSounds};
    for (int item = 0; item < 4; ++item) {
        SCOPED_TRACE(item);
        const StringTable own = words[item];
        std::set<std::string_view> heard;
        for (int tap = 0; tap < 60; ++tap) {
            const std::string_view link = Game2GetSoundLink::getLink(4, item);
            EXPECT_NE(std::ranges::find(own, link), own.end()) << link;
            heard.insert(link);
        }
        // Equal sizes mean that each voice came up within the 60 taps, provided that the table
        // holds no duplicates; the fixed seed makes the draws repeatable.
        EXPECT_EQ(heard.size(), own.size());
    }
}

TEST_F(Game2GetSoundLinkTest, PicturesThatChooseTheirOwnVoicesGetNone) {
    // The pairs on screens 1, 2 and 4 lie just past the last item that has voices there.
    const std::pair<int, int> none[] = {{1, 4}, {2, 2}, {3, 0}, {4, 4}, {5, 0}, {6, 0}, {7, 0}, {8, 0}};
    for (const auto& [screen, item] : none)
        EXPECT_EQ(Game2GetSoundLink::getLink(screen, item), "") << screen << "/" << item;
    // Asking for them moved no rotation.
    EXPECT_EQ(Game2GetSoundLink::getLink(1, 0), voice("screen1/sounds/winter", 1));
}

}  // namespace
}  // namespace game::views::sub
