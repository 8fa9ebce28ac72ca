// The game sub-menus on the real game, at both widths: the way in after a game button, the thumbnail
// grid, the way home, round trips that leave nothing behind, and a thumbnail that opens its game.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "StandInGame.h"
#include "game/data/DataArraysMainMenu.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/soundControl/SoundTags.h"
#include "prism/animation/Juggler.h"
#include "prism/core/Prism.h"
#include "prism/display/MovieClip.h"

namespace game::test {
namespace {

using soundControl::SoundTags;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr double kFrame = 1.0 / 60;
constexpr double kRowY[] = {70, 260, 450};

struct GameCase {
    int game;
    const char* voice;
    int thumbnails;
    double columns[3];  // resting x of the three columns in the 960-wide frame
    double prompt;      // seconds from the choice
    double homeAgain;   // seconds from the home button
};
const GameCase kGames[] = {
    {1, "whoIsWho.mp3", 9, {60, 360, 660}, 4.5, 1.8},
    {2, "puzzl.mp3", 9, {100, 370, 640}, 4.5, 1.8},  // game 2's own column table
    {3, "logic.mp3", 7, {60, 360, 660}, 4.1, 1.4},
};

class SubMenuFixture : public MenuFixture {
protected:
    using MenuFixture::MenuFixture;

    // Opens `screen` of the sub-menu shown, runs the stand-in game until it is ready and presses its home
    // button; time 0 is that press.
    void playAndComeBack(int screen) {
        tapOn(*menu().thumbnails().at(static_cast<std::size_t>(screen - 1)));
        game->advance(0.6 + StandInGame::LOAD_SECONDS);
        standIn().home();
        mark();
    }
    // What the menu asked of the root view, as the harness logged it.
    std::vector<std::string> menuEvents() const {
        std::vector<std::string> heard;
        for (const auto& event : game->events())
            if (event.starts_with("menu ")) heard.push_back(event);
        return heard;
    }
    StandInGame& standIn() const {
        for (std::int32_t i = 0; i < game->mainView()->numChildren(); ++i)
            if (auto* view = dynamic_cast<StandInGame*>(game->mainView()->getChildAt(i))) return *view;
        throw std::logic_error("no game open");
    }
};

class SubMenuTest : public SubMenuFixture, public ::testing::TestWithParam<std::tuple<int, GameCase>> {
protected:
    SubMenuTest() : SubMenuFixture(std::get<0>(GetParam())) {}
    const GameCase& chosen() const { return std::get<1>(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(WidthsAndGames, SubMenuTest,
                         ::testing::Combine(::testing::Values(960, 1136), ::testing::ValuesIn(kGames)),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "_game" +
                                    std::to_string(std::get<1>(info.param).game);
                         });

TEST_P(SubMenuTest, AGameButtonBringsItsSubMenuAndNothingAnswersUntilThePrompt) {
    const GameCase& c = chosen();
    runTo(2.5);
    game->clearEvents();
    tapOn(*menu().gameButton(c.game));
    mark();
    EXPECT_THAT(played(SoundTags::MENU_VOICE), ElementsAre(c.voice));
    EXPECT_FALSE(menu().ladybug()->parent()->visible()) << "the ladybug's layer hides";
    // ... and the ladybug stops flying there: nothing moves it or plays its clip until home lands it.
    const GameHarness::Look hidden = GameHarness::look(*menu().ladybug());
    EXPECT_FALSE(game->prism()->juggler()->contains(menu().ladybug()->item.get()));

    // Every half second until the prompt: the music switch, the home button and where thumbnail 1 rests.
    double backgroundIn = -1, homeIn = -1, prompt = -1, nextTaps = 0.25;
    while (elapsed() < c.prompt + 0.5) {
        if (prompt < 0 && elapsed() >= nextTaps) {
            game->tap(game->frameButtons()->playSound().x() + 10, 30);
            game->tap(30, 30);
            // Once the title has left that spot (a touch on the title speaks, whatever the buttons do).
            if (elapsed() > 2) game->tap(c.columns[0] + xDev() + 20, kRowY[0] + 20);
            nextTaps += 0.5;
        } else {
            game->frames();
        }
        if (backgroundIn < 0 && menu().background(c.game).alpha() == 1) backgroundIn = elapsed();
        if (homeIn < 0 && game->frameButtons()->homeButton().x() == 20) homeIn = elapsed();
        if (prompt < 0 && promptPlayed()) prompt = elapsed();
    }
    EXPECT_NEAR(backgroundIn, 2.7, 2 * kFrame);
    EXPECT_NEAR(homeIn, 3.7, 2 * kFrame);
    EXPECT_NEAR(prompt, c.prompt, c.thumbnails * kFrame) << "one wait of 0.2 s per thumbnail";
    EXPECT_GE(prompt, c.prompt - kFrame);
    EXPECT_THAT(game->events(), IsEmpty()) << "nothing answered before the prompt";
    const GameHarness::Look later = GameHarness::look(*menu().ladybug());
    EXPECT_EQ(std::tie(later.x, later.y, later.currentFrame),
              std::tie(hidden.x, hidden.y, hidden.currentFrame))
        << "the hidden ladybug stays where it stopped";
    EXPECT_TRUE(game->frameButtons()->playState());
    EXPECT_THAT(played(SoundTags::MENU_VOICE), ElementsAre(c.voice, "chooseScreen.mp3"));

    ASSERT_EQ(menu().thumbnails().size(), static_cast<std::size_t>(c.thumbnails));
    for (int i = 1; i <= c.thumbnails; ++i) {
        SCOPED_TRACE(i);
        const auto& thumbnail = *menu().thumbnails()[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(thumbnail.name(), std::to_string(i));
        EXPECT_EQ(thumbnail.x(), c.columns[(i - 1) % 3] + xDev());
        EXPECT_EQ(thumbnail.y(), kRowY[(i - 1) / 3]);
    }
    EXPECT_EQ(menu().mainMenuLayer().numChildren(), 0) << "the home screen's elements are gone";

    tapOn(game->frameButtons()->playSound());
    EXPECT_THAT(game->events(), ElementsAre(HasSubstr("menu backgroundSoundControl stopPlay")))
        << "the menu answers again after the prompt";
}

TEST_P(SubMenuTest, HomeSendsTheThumbnailsAwayLastFirstAndRebuildsTheHomeScreen) {
    const GameCase& c = chosen();
    enterSubMenu(c.game);
    std::vector<double> restingX;
    for (const auto& thumbnail : menu().thumbnails()) restingX.push_back(thumbnail->x());
    pressHome();

    std::vector<int> order;
    std::vector<double> departures;
    double back = -1;
    while (back < 0 && elapsed() < 3) {
        for (std::size_t i = 0; i < restingX.size(); ++i)
            if (menu().thumbnails()[i]->x() > restingX[i] &&
                std::find(order.begin(), order.end(), static_cast<int>(i + 1)) == order.end()) {
                order.push_back(static_cast<int>(i + 1));
                departures.push_back(elapsed());
            }
        if (menu().pic()) back = elapsed();
        game->frames();
    }
    std::vector<int> lastFirst(static_cast<std::size_t>(c.thumbnails));
    for (int i = 0; i < c.thumbnails; ++i) lastFirst[static_cast<std::size_t>(i)] = c.thumbnails - i;
    EXPECT_EQ(order, lastFirst);
    for (std::size_t i = 1; i < departures.size(); ++i)
        EXPECT_NEAR(departures[i] - departures[i - 1], 0.2, 1.5 * kFrame);
    EXPECT_NEAR(back, c.homeAgain, c.thumbnails * kFrame);
    EXPECT_GE(back, c.homeAgain - kFrame);
    EXPECT_EQ(menu().subMenu(), nullptr);

    game->advance(1.5);
    EXPECT_EQ(game->frameButtons()->homeButton().x(), -game->frameButtons()->homeButton().width());
    EXPECT_EQ(menu().background(c.game).alpha(), 0);
    EXPECT_TRUE(menu().ladybug()->parent()->visible());
    for (std::size_t i = 0; i < restingX.size(); ++i)
        EXPECT_EQ(menu().thumbnails()[i]->x(), width() + menu().thumbnails()[i]->width());
}

class RoundTripTest : public SubMenuFixture, public ::testing::TestWithParam<int> {
protected:
    RoundTripTest() : SubMenuFixture(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Widths, RoundTripTest, ::testing::Values(960, 1136));

// Each trip to a sub-menu and home again (games 1, 2, 3, 1, 2) leaves as much held as the first home
// screen, and one ladybug: a landed one out of the juggler and without tweens would still be drawn.
TEST_P(RoundTripTest, RoundTripsHomeLeaveNothingBehind) {
    const auto ladybugs = [this] {
        return game
            ->findAll([](const prism::display::DisplayObject& object) {
                const auto* item = dynamic_cast<const itemObject::Item_iPad1_2*>(&object);
                return item && item->itemFace == data::DataArraysMainMenu::mainMenuElements[0];
            })
            .size();
    };
    runTo(3);
    const Holdings first = holdings();
    EXPECT_EQ(first.mainMenuChildren, 5);
    EXPECT_EQ(ladybugs(), 1u);
    for (int trip = 1; trip <= 5; ++trip) {
        SCOPED_TRACE(trip);
        const auto* oldLadybug = menu().ladybug();
        enterSubMenu((trip - 1) % 3 + 1);
        pressHome();
        homeScreenBack();
        mark();
        runTo(3);
        EXPECT_NE(menu().ladybug(), oldLadybug);
        EXPECT_EQ(holdings(), first);
        EXPECT_EQ(ladybugs(), 1u);
    }
}

// The home screen listens again while the first thumbnail is still on its way out: a touch on it then
// starts nothing, and the game buttons answer as before.
TEST_P(RoundTripTest, AThumbnailTouchedOnItsWayOutLeavesTheHomeScreenAnswering) {
    enterSubMenu(1);
    pressHome();
    homeScreenBack();
    const prism::display::Button& leaving = *menu().thumbnails().front();
    ASSERT_LT(leaving.getBounds(leaving.stage()).x, width()) << "still in sight";
    tapOn(leaving);
    EXPECT_EQ(menu().subMenu(), nullptr);
    mark();
    runTo(2.5);  // the home screen is still
    tapOn(*menu().gameButton(2));
    game->advance(0.1);
    ASSERT_NE(menu().subMenu(), nullptr) << "the game button was heard";
    EXPECT_EQ(menu().subMenu()->gameNumber(), 2);
}

// Thumbnails that open their game; the stand-in game takes game 2's place.
class ThumbnailTest : public SubMenuFixture, public ::testing::TestWithParam<int> {
protected:
    ThumbnailTest() : SubMenuFixture(GetParam()) {}
    ScopedGame standInGame{2};
};

INSTANTIATE_TEST_SUITE_P(Widths, ThumbnailTest, ::testing::Values(960, 1136));

TEST_P(ThumbnailTest, ThumbnailNineOfGameTwoOpensItsScreenAndTheSubMenuComesBackAsItWasLeft) {
    enterSubMenu(2);
    const auto thumbnails = menu().thumbnails();
    game->clearEvents();
    tapOn(*thumbnails.at(8));
    mark();
    EXPECT_EQ(played(SoundTags::MENU_VOICE).back(), "colorIt.mp3");
    runTo(0.25);
    EXPECT_GT(menu().alpha(), 0);
    EXPECT_LT(menu().alpha(), 1);
    const double opened = runUntil([&] { return !menuEvents().empty(); });
    EXPECT_NEAR(opened, 0.5, 2 * kFrame);
    EXPECT_THAT(menuEvents(), ElementsAre(HasSubstr("menu changeGameScreen 2 9")));
    EXPECT_FALSE(menu().visible());
    for (const auto& entry : game->sounds(SoundTags::MENU_VOICE))
        EXPECT_FALSE(entry.change == host::SoundSink::Change::Stop && entry.url.ends_with("colorIt.mp3"))
            << "the theme voice plays on while the game opens";

    game->advance(0.1 + StandInGame::LOAD_SECONDS);
    standIn().home();
    mark();
    const double back = runUntil([&] { return menu().visible(); });
    EXPECT_NEAR(back, 0.5, 2 * kFrame);
    game->advance(0.6);
    EXPECT_EQ(menu().alpha(), 1);
    EXPECT_EQ(menu().thumbnails(), thumbnails) << "the same thumbnails, nothing rebuilt";
    EXPECT_EQ(menu().pic(), nullptr);
    EXPECT_EQ(game->frameButtons()->homeButton().x(), 20);
    EXPECT_EQ(menu().background(2).alpha(), 1);
    const auto music = game->sounds(SoundTags::BACKGROUND).back();
    EXPECT_TRUE(music.url.ends_with("mainMenu.mp3"));
    EXPECT_EQ(music.startTime, 0);

    game->clearEvents();
    tapOn(*thumbnails.at(2));
    runUntil([&] { return !menuEvents().empty(); });
    EXPECT_THAT(menuEvents(), ElementsAre(HasSubstr("menu changeGameScreen 2 3")))
        << "another screen at once";
}

// A thumbnail whose game cannot be opened (not part of this build) has faded the menu out and stopped
// it listening: the menu comes back, shown, and its thumbnails answer again.
TEST_P(ThumbnailTest, AThumbnailWhoseGameCannotOpenGivesTheMenuBackListening) {
    enterSubMenu(2);
    views::MainView::gameFactory(2) = nullptr;
    game->clearEvents();
    tapOn(*menu().thumbnails().at(3));
    mark();
    EXPECT_GT(runUntil([&] { return !menuEvents().empty(); }), 0);
    EXPECT_EQ(game->mainView()->gameScreens(), nullptr);
    EXPECT_GT(runUntil([&] { return menu().alpha() == 1; }), 0) << "the menu fades in again";
    EXPECT_TRUE(menu().visible());

    game->clearEvents();
    tapOn(*menu().thumbnails().at(5));
    EXPECT_TRUE(std::string(views::sub::SubMenuLayout::of(2).thumbnailVoice(6))
                    .ends_with("/" + played(SoundTags::MENU_VOICE).back()))
        << "the thumbnail is heard";
    mark();
    EXPECT_GT(runUntil([&] { return !menuEvents().empty(); }), 0);
    EXPECT_THAT(menuEvents(), ElementsAre(HasSubstr("menu changeGameScreen 2 6")));
}

TEST_P(ThumbnailTest, HomeRightAfterComingBackStillEndsWithTheMenuShown) {
    enterSubMenu(2);
    playAndComeBack(1);
    runUntil([&] { return menu().visible(); });
    game->advance(0.2);
    EXPECT_LT(menu().alpha(), 1) << "still fading in";
    pressHome();
    homeScreenBack();
    game->advance(3);
    EXPECT_EQ(menu().alpha(), 1);
}

TEST_P(ThumbnailTest, AThumbnailChosenWhileTheMenuFadesInFadesItOutFromTheAlphaReached) {
    enterSubMenu(2);
    playAndComeBack(1);
    runUntil([&] { return menu().visible(); });
    game->advance(0.2);
    game->clearEvents();
    tapOn(*menu().thumbnails().at(3));
    mark();
    const double reached = menu().alpha();
    EXPECT_LT(reached, 1);
    game->frames();
    EXPECT_LT(menu().alpha(), reached) << "the fade-out starts where the fade-in stopped";
    const double opened = runUntil([&] { return !menuEvents().empty(); });
    EXPECT_NEAR(opened, 0.5, 2 * kFrame);
    EXPECT_THAT(menuEvents(), ElementsAre(HasSubstr("menu changeGameScreen 2 4")));
}

}  // namespace
}  // namespace game::test
