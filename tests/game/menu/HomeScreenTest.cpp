// The home screen on the real game, at both widths: where its elements come to rest, the bobbing, the
// ladybug's laps, the touches on the title and the creatures, and the music switch.
#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "SeenPicture.h"
#include "game/soundControl/SoundTags.h"
#include "host/core/Clock.h"
#include "prism/animation/Juggler.h"
#include "prism/core/Prism.h"
#include "prism/utils/deg2rad.h"

namespace game::test {
namespace {

using soundControl::SoundTags;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class HomeScreenTest : public MenuFixture, public ::testing::TestWithParam<int> {
protected:
    HomeScreenTest() : MenuFixture(GetParam()) {}

    bool inJuggler(const itemObject::Item_iPad1_2& item) const {
        return game->prism()->juggler()->contains(item.item.get());
    }
};

INSTANTIATE_TEST_SUITE_P(Widths, HomeScreenTest, ::testing::Values(960, 1136));

TEST_P(HomeScreenTest, ElementsRestWhereTheySlidAndTheGameButtonsBobWithTheWallClock) {
    const double firstY = menu().gameButton(3)->y();
    EXPECT_GE(firstY, 415) << "game button 3 bobs from the first frame";
    EXPECT_LE(firstY, 425);

    runTo(2.5);
    const auto& pic = *menu().pic();
    EXPECT_EQ(pic.x(), (width() - pic.width()) / 2);
    EXPECT_EQ(pic.y(), 60);
    EXPECT_EQ(menu().caterpillar()->x(), 190 + xDev());
    EXPECT_EQ(menu().caterpillar()->y(), 420);

    const double t = host::wallClockMs() * 0.001;
    const struct {
        int game;
        double x;
        double y;
    } rest[] = {{1, 195, 5 * std::cos(t + 25) + 320},
                {2, 530, 5 * std::sin(t) + 320},
                {3, 388, 5 * std::cos(t + 120) + 420}};
    for (const auto& button : rest) {
        SCOPED_TRACE(button.game);
        EXPECT_EQ(menu().gameButton(button.game)->x(), button.x + xDev());
        EXPECT_DOUBLE_EQ(menu().gameButton(button.game)->y(), button.y);
    }
    ASSERT_TRUE(menu().ladybug());
    EXPECT_TRUE(inJuggler(*menu().ladybug()));
}

TEST_P(HomeScreenTest, TheLadybugTakesOffAfterTwoAndAHalfSecondsAndFliesLapsOfThirtySeconds) {
    auto& ladybug = *menu().ladybug();
    const auto heading = [&](double degrees) {
        return [&ladybug, degrees] {
            return std::abs(ladybug.rotation() - prism::utils::deg2rad(degrees)) < 1e-9;
        };
    };
    const double frame = 1.0 / 60;
    EXPECT_EQ(ladybug.x(), -ladybug.width());
    const double takeOff = runUntil(heading(65));
    EXPECT_NEAR(takeOff, 2.5, 2 * frame);
    EXPECT_NEAR(ladybug.y(), 300, 5) << "it climbs from y 300";
    EXPECT_NEAR(runUntil(heading(165), 40), takeOff + 5, 2 * frame);
    EXPECT_NEAR(runUntil(heading(-45), 40), takeOff + 13, 3 * frame);
    EXPECT_EQ(ladybug.y(), 590);
    const double lastLegWidth = ladybug.width();  // read as the step starts, at its heading
    EXPECT_NEAR(runUntil(heading(65), 40), takeOff + 30, 4 * frame);
    EXPECT_DOUBLE_EQ(ladybug.x(), -100 - lastLegWidth) << "later laps start where the last one ended";
    EXPECT_TRUE(inJuggler(ladybug));
}

TEST_P(HomeScreenTest, TouchesSpeakTheTitlePlayTheLadybugAndRunTheCaterpillarOnce) {
    runTo(4);
    tapOn(*menu().pic());
    game->advance(0.2);
    tapOn(*menu().pic());
    EXPECT_THAT(played(SoundTags::MENU_VOICE), ElementsAre("nimblepod.mp3", "nimblepod.mp3"));
    EXPECT_EQ(game->sounds(SoundTags::MENU_VOICE).at(1).change, host::SoundSink::Change::Stop)
        << "the second touch restarts the voice";

    tapOn(*menu().ladybug());
    EXPECT_THAT(played(SoundTags::ITEM), ElementsAre("ladybug.mp3"));

    const std::size_t soundsBefore = game->sounds().size();
    auto& caterpillar = *menu().caterpillar();
    tapOn(caterpillar);
    EXPECT_TRUE(inJuggler(caterpillar));
    game->advance(0.5);
    EXPECT_GT(caterpillar.item->currentFrame(), 0);
    tapOn(caterpillar);  // while it plays: nothing changes
    game->advance(0.45);
    EXPECT_TRUE(inJuggler(caterpillar)) << "8 frames at 8 fps take a second";
    game->advance(0.1);
    EXPECT_FALSE(inJuggler(caterpillar));
    EXPECT_EQ(caterpillar.item->currentFrame(), 0);
    EXPECT_EQ(game->sounds().size(), soundsBefore) << "the caterpillar is silent";
}

TEST_P(HomeScreenTest, ATapOnTheFirstGameButtonsNumberOpensGameOneNotTheCaterpillar) {
    runTo(2.5);
    // The number is drawn in a round badge (radius height / 2 - 12) at the button's right end; the
    // caterpillar rests near the button. Every part of the badge must answer as the button.
    const auto& button = *menu().gameButton(1);
    const auto& caterpillar = *menu().caterpillar();
    const double r = button.height() / 2 - 12;
    const double cx = button.x() + button.width() - button.height() / 2,
                 cy = button.y() + button.height() / 2;
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {-0.8, 0.0}, {-0.55, 0.55}, {0.0, 0.8}, {0.55, 0.55}}) {
        SCOPED_TRACE(testing::Message() << dx << ", " << dy);
        const prism::display::DisplayObject* hit =
            game->prism()->stage()->hitTest({cx + dx * r, cy + dy * r}, true);
        while (hit && hit != &button) hit = hit->parent();
        EXPECT_EQ(hit, &button) << "the caterpillar (at " << caterpillar.x() << ", " << caterpillar.y()
                                << ") covers the number";
    }
    game->tap(cx, cy);
    EXPECT_THAT(played(SoundTags::MENU_VOICE), ElementsAre("whoIsWho.mp3"));
}

// Game 1's button shows its word in a band below its picture, from a quarter of the button's height in
// from its left end to the number's badge. What a child sees of the caterpillar keeps off that band
// wherever the button bobs (5 points either way), and a tap anywhere on the word chooses the game.
TEST_P(HomeScreenTest, TheCaterpillarLeavesTheFirstGameButtonsWordClear) {
    runTo(2.5);
    const auto& button = *menu().gameButton(1);
    const double h = button.height(), bob = 5, restY = 320;
    const host::geom::Rectangle word{button.x() + h / 4, restY - bob + h * 0.77 - 12,
                                     button.width() - h * 1.25 - 2, 24 + 2 * bob};
    const auto atlas = SeenPicture::atlasPicture("assets/mainMenu/elements/elements.png");
    const SeenPicture caterpillar(*menu().caterpillar(), *atlas);
    EXPECT_EQ(caterpillar.pixelsIn(word, *game->prism()->stage()), 0)
        << "the caterpillar is seen at "
        << testing::PrintToString(caterpillar.boundsIn(*game->prism()->stage()));
    for (double x = word.left(); x <= word.right(); x += word.width / 8) {
        const prism::display::DisplayObject* hit =
            game->prism()->stage()->hitTest({x, button.y() + h * 0.77}, true);
        while (hit && hit != &button) hit = hit->parent();
        EXPECT_EQ(hit, &button) << "a tap on the word at x " << x << " misses the button";
    }
}

// The creatures a child may touch are seen at least 60 points across, on their smaller side.
TEST_P(HomeScreenTest, TheCaterpillarAndTheLadybugAreLargeEnoughToTouch) {
    runTo(2.5);
    const auto atlas = SeenPicture::atlasPicture("assets/mainMenu/elements/elements.png");
    for (const itemObject::Item_iPad1_2* creature : {menu().caterpillar(), menu().ladybug()}) {
        const host::geom::Rectangle size = SeenPicture(*creature, *atlas).shownSize();
        EXPECT_GE(std::min(size.width, size.height), 60)
            << creature->itemFace << " is seen " << size.width << " x " << size.height;
    }
}

TEST_P(HomeScreenTest, TheMusicSwitchPausesAndResumesTheMenuMusicWhereItWas) {
    runTo(1);
    game->clearEvents();
    tapOn(game->frameButtons()->playSound());
    EXPECT_THAT(game->events(), ElementsAre(HasSubstr("menu backgroundSoundControl stopPlay")));
    EXPECT_TRUE(game->frameButtons()->stopSound().visible());
    EXPECT_FALSE(game->frameButtons()->playSound().visible());
    const auto paused = game->sounds(SoundTags::BACKGROUND).back();
    EXPECT_EQ(paused.change, host::SoundSink::Change::Stop);
    EXPECT_GT(paused.position, 0);

    game->advance(0.5);
    tapOn(game->frameButtons()->stopSound());
    EXPECT_THAT(game->events(), Contains(HasSubstr("menu backgroundSoundControl startPlay")));
    EXPECT_TRUE(game->frameButtons()->playSound().visible());
    EXPECT_FALSE(game->frameButtons()->stopSound().visible());
    const auto resumed = game->sounds(SoundTags::BACKGROUND).back();
    EXPECT_EQ(resumed.change, host::SoundSink::Change::Play);
    EXPECT_EQ(resumed.startTime, paused.position);
}

}  // namespace
}  // namespace game::test
