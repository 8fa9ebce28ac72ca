// The start-up shell on the real game, at both screen widths: metrics, logo, loading picture and the
// bus traffic that shows and hides it.
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "appbus/control/AppEvent.h"
#include "game/events/BusEvents.h"
#include "game/soundControl/SoundTags.h"
#include "game/states/GameStates.h"
#include "prism/display/Stage.h"

namespace game::test {
namespace {

using states::GameStates;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;

class StartUpTest : public ::testing::TestWithParam<int> {
protected:
    int width() const { return GetParam(); }
    bool wide() const { return width() == 1136; }
    bool shows(const host::Sprite& sprite) const { return sprite.parent() == &game.app(); }

    GameHarness game{{.width = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Widths, StartUpTest, ::testing::Values(960, 1136));

TEST_P(StartUpTest, MetricsAreFinalBeforeTheRootExistsAndTheMenuTakesOverFromTheLogo) {
    EXPECT_TRUE(std::isnan(GameStates::sW)) << "nothing is adapted while the pictures load";
    while (!game.prism()) game.frames(1);
    ASSERT_EQ(game.prism()->root(), nullptr) << "the root comes once the GPU context is ready";
    EXPECT_EQ(GameStates::sW, width());
    EXPECT_EQ(GameStates::sH, 640);
    EXPECT_EQ(GameStates::xDev, wide() ? 88 : 0);
    EXPECT_EQ(GameStates::gameScaleFactor, 1);
    EXPECT_EQ(game.prism()->stage()->stageWidth(), width());
    EXPECT_EQ(game.prism()->stage()->stageHeight(), 640);
    EXPECT_EQ(game.app().logo().x(), wide() ? 0 : -88);
    EXPECT_EQ(game.app().logo().y(), 0);
    EXPECT_TRUE(shows(game.app().logo()));
    ASSERT_TRUE(shows(game.app().preloader()));
    EXPECT_EQ(game.app().getChildAt(game.app().numChildren() - 1), &game.app().logo()) << "the logo is on top";
    EXPECT_GT(game.app().preloader().width(), 0);
    EXPECT_EQ(game.app().preloader().x(), (width() - game.app().preloader().width()) / 2);
    EXPECT_EQ(game.app().preloader().y(), (640 - game.app().preloader().height()) / 2);

    game.advance(0.5);
    ASSERT_TRUE(game.mainMenu());
    EXPECT_THAT(game.events(), ElementsAre(MatchesRegex("bus screenReady@[0-9]+")));
    EXPECT_FALSE(shows(game.app().logo()));
    EXPECT_EQ(game.app().logo().numChildren(), 0);
    EXPECT_FALSE(shows(game.app().preloader()));

    const auto music = game.sounds(soundControl::SoundTags::BACKGROUND);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].url, "../assets/sounds/backgroundSounds/mainMenu.mp3");
    EXPECT_EQ(music[0].change, host::SoundSink::Change::Play);
    EXPECT_EQ(music[0].startTime, 0);
    EXPECT_EQ(music[0].loops, 10000);
    EXPECT_EQ(music[0].volume, 0.3);
    EXPECT_TRUE(game.errors().empty());
    EXPECT_TRUE(game.traces().size() <= 2) << "only the framework's greeting";
}

}  // namespace
}  // namespace game::test
