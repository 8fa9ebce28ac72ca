// The root view on the real game, at both widths: opening a game (a stand-in screen set), its music,
// going home with the fade, the music switch, and what the menu may not ask for.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "StandInGame.h"
#include "game/soundControl/SoundControl.h"
#include "game/soundControl/SoundTags.h"
#include "host/core/System.h"

namespace game::test {
namespace {

using Change = host::SoundSink::Change;
using Entry = host::RecordingSoundSink::Entry;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;

// Background entries carry their path with the leading "../", so the tests compare whole strings
// against it.
constexpr const char* kMenuTrack = "../assets/sounds/backgroundSounds/mainMenu.mp3";

std::string track(int game) {
    return "../assets/sounds/backgroundSounds/game" + std::to_string(game) + ".mp3";
}

// gtest builds the fixture anew for each test, so each one starts from its own launch at the width
// given by the parameter, and nothing carries over from a test before it.
class NavigationTest : public ::testing::TestWithParam<int> {
protected:
    // Half a second is enough for the menu to stand. The events of the launch are dropped so that
    // a test's event list holds only what the test itself caused.
    void SetUp() override {
        game.advance(0.5);
        ASSERT_TRUE(game.mainMenu());
        game.clearEvents();
    }

    // The background entries of the whole run so far, oldest first, as a fresh copy on each call.
    // Tests note the size before an action and read from that index on: with 3 entries before, the
    // action's first entry is now[3].
    std::vector<Entry> music() const { return game.sounds(soundControl::SoundTags::BACKGROUND); }
    // Opens game `number` at `screen` and lets its first screen load.
    StandInGame& open(int number, int screen) {
        game.chooseScreen(number, screen);
        // The extra tenth of a second carries the clock past the end of the load, so callers get a
        // view whose music has already started.
        game.advance(StandInGame::LOAD_SECONDS + 0.1);
        return *opened();
    }
    StandInGame* opened() const { return dynamic_cast<StandInGame*>(game.mainView()->gameScreens()); }
    bool preloaderShown() const { return game.app().preloader().parent() == &game.app(); }
    // Taps the music switch button that shows.
    void tapMusicSwitch() {
        // The two buttons take turns: playSound shows while the music plays and a tap on it
        // pauses, stopSound shows while it is paused and a tap on it resumes. The play state
        // therefore picks the one that can be hit.
        const views::sub::FrameButtons& buttons = *game.frameButtons();
        const prism::display::Button& button =
            buttons.playState() ? buttons.playSound() : buttons.stopSound();
        game.tap(button.x() + 10, button.y() + 10);
    }

    GameHarness game{{.width = GetParam()}};
    ScopedGame games[3]{ScopedGame(1), ScopedGame(2), ScopedGame(3)};
};

INSTANTIATE_TEST_SUITE_P(Widths, NavigationTest, ::testing::Values(960, 1136));

TEST_P(NavigationTest, AGameOpensUnderThePreloaderAndItsMusicStartsWhenItsFirstScreenIsReady) {
    struct Case {
        int number, screen, screens;
    };
    // The last number is how many screens the view must be told its game has. The cases run one
    // after another in the same run, so the baselines below are taken anew for each.
    for (const Case& c : {Case{1, 3, 9}, Case{2, 9, 9}, Case{3, 1, 7}}) {
        game.clearEvents();
        const std::size_t before = music().size();
        const auto collections = host::System::gcCount();
        game.chooseScreen(c.number, c.screen);

        // No time has passed since the choice: the view, the hidden menu, the preloader and the
        // collection must all be there when the call returns.
        StandInGame* view = opened();
        ASSERT_TRUE(view) << c.number;
        EXPECT_EQ(view->screenNumber(), c.screen);
        EXPECT_EQ(view->screensNumber(), c.screens);
        EXPECT_EQ(game.mainView()->getChildIndex(view), game.mainView()->numChildren() - 1)
            << "above the menu";
        EXPECT_FALSE(game.mainMenu()->visible());
        EXPECT_TRUE(preloaderShown());
        EXPECT_EQ(host::System::gcCount(), collections + 1);
        const std::string chosen =
            "menu changeGameScreen " + std::to_string(c.number) + " " + std::to_string(c.screen);
        EXPECT_THAT(game.events(),
                    ElementsAre(MatchesRegex("bus addPreloader@[0-9]+"), MatchesRegex(chosen + "@[0-9]+")));

        // The two steps straddle the end of the load, 0.1 seconds before it and 0.1 after, which
        // pins the music change to the moment the screen is ready.
        game.advance(StandInGame::LOAD_SECONDS - 0.1);
        EXPECT_EQ(music().size(), before) << "the menu's music plays on while the game loads";
        game.advance(0.2);
        EXPECT_THAT(
            game.events(),
            ElementsAre(MatchesRegex("bus addPreloader@[0-9]+"), MatchesRegex(chosen + "@[0-9]+"),
                        MatchesRegex("bus screenReady@[0-9]+"), MatchesRegex("game assetsLoaded@[0-9]+")));
        EXPECT_FALSE(preloaderShown());
        const std::vector<Entry> now = music();
        // Exactly two new entries, in this order: the menu's track stops, then the game's track
        // starts from its beginning.
        ASSERT_EQ(now.size(), before + 2);
        EXPECT_EQ(now[before].change, Change::Stop);
        EXPECT_EQ(now[before + 1].change, Change::Play);
        EXPECT_EQ(now[before + 1].url, track(c.number));
        EXPECT_EQ(now[before + 1].startTime, 0);
        EXPECT_EQ(now[before + 1].loops, 10000);
        EXPECT_EQ(now[before + 1].volume, 0.3);

        // 0.6 seconds outlasts the fade, so the next case chooses its game from a visible menu.
        view->home();
        game.advance(0.6);
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST_P(NavigationTest, HomeFadesTheGameOutTakesItApartOnceAndRestartsTheMenuMusic) {
    StandInGame& view = open(2, 4);
    // The main view lets go of the game after the fade; this reference keeps the object alive so
    // that its counters and parent can still be read.
    const host::Ref<StandInGame> keep(&view);
    const std::size_t before = music().size();

    view.home();
    game.advance(0.25);
    view.home();             // a second press during the fade is not heard: the fade goes on
    view.music("stopPlay");  // nor are the music buttons
    game.advance(0.05);
    EXPECT_GT(view.alpha(), 0);
    EXPECT_LT(view.alpha(), 1);
    EXPECT_EQ(music().size(), before) << "the game's music plays through the fade";
    EXPECT_FALSE(game.mainMenu()->visible());

    // Now 0.55 seconds after the first press but only 0.3 after the second. At 0.3 the fade was
    // still under way, so had the second press restarted it, the view would still be showing here.
    game.advance(0.25);
    EXPECT_EQ(view.removeGameListenersCalls, 1);
    EXPECT_EQ(view.parent(), nullptr);
    EXPECT_TRUE(game.mainMenu()->visible());
    EXPECT_EQ(game.mainMenu()->alpha(), 1);
    EXPECT_EQ(game.mainView()->gameNumber(), 2) << "kept after the game is left";
    const std::vector<Entry> now = music();
    ASSERT_EQ(now.size(), before + 2);
    EXPECT_EQ(now[before].change, Change::Stop);
    EXPECT_EQ(now[before].url, track(2));
    EXPECT_EQ(now[before + 1].change, Change::Play);
    EXPECT_EQ(now[before + 1].url, kMenuTrack);
    EXPECT_EQ(now[before + 1].startTime, 0);

    // A further second would bring out a late second dismantling, from the ignored press for
    // instance.
    game.advance(1);
    EXPECT_EQ(view.removeGameListenersCalls, 1);
    EXPECT_TRUE(game.errors().empty());
}

TEST_P(NavigationTest, AGameTakenApartIsLetGo) {
    // Only a weak reference is held, since a strong one would itself keep the view alive and the
    // last check could not succeed.
    const host::WeakRef<StandInGame> left(&open(3, 2));
    left.lock()->home();
    game.advance(2);  // the fade, and the tween engine's sweep of the finished fade
    EXPECT_EQ(game.mainView()->gameScreens(), nullptr);
    EXPECT_FALSE(left.lock()) << "nothing keeps the view (and its page's pictures) alive over the menu";
}

TEST_P(NavigationTest, TheSameGameOpenedTwiceGetsANewView) {
    StandInGame& first = open(1, 1);
    // Holding the first view keeps its address taken. Without this the second could be built at
    // the same address and the comparison of pointers would prove nothing.
    const host::Ref<StandInGame> old(&first);
    first.home();
    game.advance(0.6);
    StandInGame& second = open(1, 2);
    EXPECT_NE(&second, old.get());
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(second.screenNumber(), 2);
    EXPECT_TRUE(game.errors().empty());
}

TEST_P(NavigationTest, TheMusicSwitchPausesAndResumesAtThePausedPlace) {
    // With the half second of the set-up the track has run for about 2.5 seconds, so the position
    // in milliseconds must be above 2000.
    game.advance(2);
    tapMusicSwitch();
    EXPECT_FALSE(game.frameButtons()->playState());
    EXPECT_TRUE(game.frameButtons()->stopSound().visible());
    EXPECT_FALSE(game.frameButtons()->playSound().visible());
    ASSERT_EQ(music().back().change, Change::Stop);
    const double paused = music().back().position;
    EXPECT_GT(paused, 2000);

    // The second spent paused must not count: the track resumes at exactly the position noted when
    // it stopped.
    game.advance(1);
    tapMusicSwitch();
    EXPECT_TRUE(game.frameButtons()->playState());
    EXPECT_EQ(music().back().change, Change::Play);
    EXPECT_EQ(music().back().url, kMenuTrack);
    EXPECT_EQ(music().back().startTime, paused);
    EXPECT_EQ(music().back().loops, 10000);
    EXPECT_EQ(music().back().volume, 0.3);
    EXPECT_THAT(game.events(), ElementsAre(MatchesRegex("menu backgroundSoundControl stopPlay@[0-9]+"),
                                           MatchesRegex("menu backgroundSoundControl startPlay@[0-9]+")));
    EXPECT_TRUE(game.errors().empty());
}

TEST_P(NavigationTest, MusicPausedInTheMenuStillStartsInTheGameAndPausedInTheGameRestartsInTheMenu) {
    tapMusicSwitch();
    StandInGame& view = open(3, 2);
    EXPECT_EQ(music().back().change, Change::Play);
    EXPECT_EQ(music().back().url, track(3));

    game.advance(1);
    view.music("stopPlay");
    EXPECT_EQ(music().back().change, Change::Stop);
    view.music("louder");  // neither pause nor resume: nothing
    EXPECT_EQ(music().back().change, Change::Stop);
    view.home();
    game.advance(0.6);
    EXPECT_EQ(music().back().change, Change::Play);
    EXPECT_EQ(music().back().url, kMenuTrack);
    EXPECT_EQ(music().back().startTime, 0);
    // The switch was left on paused in the menu before the game opened, yet it shows playing
    // again, in step with the restarted track.
    EXPECT_TRUE(game.frameButtons()->playState());
    EXPECT_TRUE(game.frameButtons()->playSound().visible());
    EXPECT_FALSE(game.frameButtons()->stopSound().visible());
    EXPECT_TRUE(game.errors().empty());
}

TEST_P(NavigationTest, AGameNumberOutsideTheGamesOrAGameNotBuiltOpensNothing) {
    // The games are numbered 1 to 3, so 0 and 4 are the nearest numbers outside on either side.
    for (int number : {0, 4, -1}) {
        game.chooseScreen(number, 1);
        EXPECT_TRUE(game.mainMenu()->visible()) << number;
    }
    views::MainView::gameFactory(2) = nullptr;  // game 2 is not part of this build
    game.chooseScreen(2, 1);
    EXPECT_TRUE(game.mainMenu()->visible());
    EXPECT_FALSE(preloaderShown());
    // Only the choices themselves may be heard; an addPreloader among the events would mean that
    // an opening had begun.
    for (const std::string& event : game.events())
        EXPECT_TRUE(event.starts_with("menu changeGameScreen")) << event;
    EXPECT_EQ(game.mainView()->gameNumber(), 0);
    EXPECT_THAT(game.traces(), ::testing::Contains("Game 2 cannot be opened: it is not part of this build"));
    EXPECT_TRUE(game.errors().empty());
}

// A game's first page whose files cannot be loaded: the error is traced with the path and the game stays
// on the loading picture, the run going on; tests see it in errors().
class FirstPageLoadTest : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Widths, FirstPageLoadTest, ::testing::Values(960, 1136));

TEST_P(FirstPageLoadTest, APageThatCannotLoadLeavesTheLoadingPictureUpAndIsTracedByPath) {
    struct Case {
        const char* description;
        const char* atlas;
        const char* named;  // in the error; null: the page loads
    };
    // The first case is the control and loads. The second fails on its description file, the third
    // on an atlas name looked up in the same description the control uses, so each error must name
    // a different thing.
    const Case cases[] = {
        {"assets/game1/spriteShits/textures.xml", "game1Screen1TextureAtlas", nullptr},
        {"assets/game7/spriteShits/textures.xml", "game7Screen1TextureAtlas",
         "assets/game7/spriteShits/textures.xml"},
        {"assets/game1/spriteShits/textures.xml", "game1Screen99TextureAtlas", "game1Screen99TextureAtlas"},
    };
    for (const Case& c : cases) {
        // A new run for each case, so the error list starts empty and one failure cannot be
        // counted in the next case.
        GameHarness run({.width = GetParam()});
        run.advance(0.5);
        ScopedGame loading(1, c.description, c.atlas);
        const std::size_t tracks = run.sounds(soundControl::SoundTags::BACKGROUND).size();
        run.chooseScreen(1, 1);
        run.advance(0.5);
        // Loading counts as done once the preloader has left the application's display list.
        const bool loaded = run.app().preloader().parent() != &run.app();
        if (!c.named) {
            EXPECT_TRUE(loaded) << c.atlas;
            EXPECT_TRUE(run.errors().empty());
            continue;
        }
        EXPECT_FALSE(loaded) << c.atlas;
        ASSERT_EQ(run.errors().size(), 1u) << c.atlas;
        EXPECT_THAT(run.errors()[0], ::testing::HasSubstr(c.named));
        EXPECT_EQ(run.sounds(soundControl::SoundTags::BACKGROUND).size(), tracks)
            << "the menu's music plays on";
        run.advance(1);
        EXPECT_EQ(run.errors().size(), 1u) << "the run goes on";
    }
}

TEST_P(NavigationTest, ACollectionIsAskedForEveryFiveSecondsForTheWholeRun) {
    const auto before = host::System::gcCount();
    game.advance(10);
    EXPECT_EQ(host::System::gcCount() - before, 2u);
    StandInGame& view = open(1, 1);
    view.home();
    // Together with the opening's LOAD_SECONDS + 0.1 this makes exactly ten more seconds, and any
    // ten-second span holds two ticks of a five-second timer. The total is 2 + 2 ticks, 1 for
    // opening and 1 for taking apart: 6.
    game.advance(10 - StandInGame::LOAD_SECONDS - 0.1);
    // Two more ticks, plus one when the game opened and one when it was taken apart.
    EXPECT_EQ(host::System::gcCount() - before, 6u);
}

}  // namespace
}  // namespace game::test
