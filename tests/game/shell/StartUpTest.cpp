// The start-up shell on the real game, at both screen widths: metrics, logo, loading picture and the
// bus traffic that shows and hides it.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "appbus/control/AppEvent.h"
#include "game/events/BusEvents.h"
#include "game/soundControl/SoundTags.h"
#include "game/states/GameStates.h"
#include "host/core/Clock.h"
#include "motion/MotionTween.h"
#include "prism/display/MovieClip.h"
#include "prism/display/Stage.h"
#include "prism/textures/Texture.h"

namespace game::test {
namespace {

using states::GameStates;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;

// Each test body runs once per width listed below, 960 and 1136. A sprite counts as shown only
// while the application is its direct parent, so one that still exists but was taken off the
// display list does not.
class StartUpTest : public ::testing::TestWithParam<int> {
protected:
    int width() const { return GetParam(); }
    bool wide() const { return width() == 1136; }
    bool shows(const host::Sprite& sprite) const { return sprite.parent() == &game.app(); }

    // A member, so every test starts the game afresh at its own width and ends it when the fixture
    // goes.
    GameHarness game{{.width = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Widths, StartUpTest, ::testing::Values(960, 1136));

TEST_P(StartUpTest, MetricsAreFinalBeforeTheRootExistsAndTheMenuTakesOverFromTheLogo) {
    // The metrics are static, so at the second width this also needs nothing to be left over from
    // the run before.
    EXPECT_TRUE(std::isnan(GameStates::sW)) << "nothing is adapted while the pictures load";
    while (!game.prism()) game.frames(1);
    // The loop above goes one frame at a time to stop on the first frame that has a framework. A
    // longer advance could run past the short span in which the metrics are set and the root is
    // still null.
    ASSERT_EQ(game.prism()->root(), nullptr) << "the root comes once the GPU context is ready";
    EXPECT_EQ(GameStates::sW, width());
    EXPECT_EQ(GameStates::sH, 640);
    // Half of what the wide layout adds: (1136 - 960) / 2 = 88.
    EXPECT_EQ(GameStates::xDev, wide() ? 88 : 0);
    EXPECT_EQ(GameStates::gameScaleFactor, 1);
    EXPECT_EQ(game.prism()->stage()->stageWidth(), width());
    EXPECT_EQ(game.prism()->stage()->stageHeight(), 640);
    // Both cases are xDev - 88, so the logo's own x of 568 falls on the middle of either stage:
    // 568 - 88 = 480 at 960, and 568 at 1136.
    EXPECT_EQ(game.app().logo().x(), wide() ? 0 : -88);
    EXPECT_EQ(game.app().logo().y(), 0);
    EXPECT_TRUE(shows(game.app().logo()));
    ASSERT_TRUE(shows(game.app().preloader()));
    EXPECT_EQ(game.app().getChildAt(game.app().numChildren() - 1), &game.app().logo())
        << "the logo is on top";
    // Without this an empty preloader would pass the centring checks, since they use its own size.
    EXPECT_GT(game.app().preloader().width(), 0);
    EXPECT_EQ(game.app().preloader().x(), (width() - game.app().preloader().width()) / 2);
    EXPECT_EQ(game.app().preloader().y(), (640 - game.app().preloader().height()) / 2);

    game.advance(0.5);
    ASSERT_TRUE(game.mainMenu());
    // Exactly one event may be logged by now. The number after the @ is left open, as only the
    // event and its count matter.
    EXPECT_THAT(game.events(), ElementsAre(MatchesRegex("bus screenReady@[0-9]+")));
    EXPECT_FALSE(shows(game.app().logo()));
    // The logo is emptied as well as taken off, so its picture does not stay among its children.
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

TEST_P(StartUpTest, OnlyTheFirstScreenReadyTakesTheLogoAndThePreloaderIsNeverAddedTwice) {
    game.advance(0.5);
    ASSERT_FALSE(shows(game.app().logo()));
    // Counted once the logo is gone, so that any later difference comes from the preloader alone.
    const int children = game.app().numChildren();

    events::BusEvents::post(events::BusEvents::ADD_PRELOADER);
    events::BusEvents::post(events::BusEvents::ADD_PRELOADER);
    EXPECT_EQ(game.app().numChildren(), children + 1);
    EXPECT_EQ(game.app().getChildAt(game.app().numChildren() - 1), &game.app().preloader());
    EXPECT_EQ(game.app().preloader().x(), (width() - game.app().preloader().width()) / 2);

    // One screenReady undoes both requests above: showing the preloader is a state and not a
    // count.
    events::BusEvents::post(events::BusEvents::SCREEN_READY);
    EXPECT_EQ(game.app().numChildren(), children);
    EXPECT_FALSE(shows(game.app().preloader()));
    events::BusEvents::post(events::BusEvents::SCREEN_READY);  // nothing shown: nothing to hide
    EXPECT_EQ(game.app().numChildren(), children);
    EXPECT_TRUE(game.errors().empty());
}

TEST_P(StartUpTest, InTheBackgroundClipsAndInputStopWhileTweensGoOnAndNothingJumpsOnReturn) {
    game.advance(0.5);
    prism::core::Prism& framework = *game.prism();
    auto frames = std::vector<host::Ref<prism::textures::Texture>>{prism::textures::Texture::fromColor(4, 4),
                                                                   prism::textures::Texture::fromColor(4, 4)};
    auto clip = host::make<prism::display::MovieClip>(frames, 1);
    // The clip gets its time from the framework's juggler and the box below from the tween engine,
    // which is why the pause can stop one and not the other.
    framework.juggler()->add(clip.get());
    // The ease t / d is linear, so the box moves 100 / 2 = 50 a second, and its distance tells how
    // much time the tween has seen.
    auto box = host::make<prism::display::Sprite>();
    game.mainView()->addChild(box);
    motion::MotionTween::to(
        box, 2, motion::Vars().set("x", 100).ease([](double t, double, double, double d) { return t / d; }));

    game.deactivate();
    EXPECT_FALSE(framework.isStarted());
    // Both values are read after the deactivation, so what changes from here on happened in the
    // background.
    const double clipTime = clip->currentTime();
    const double boxX = box->x();
    game.tapOn(game.frameButtons()->playSound());  // the music switch, unheard
    game.advance(1);
    EXPECT_EQ(clip->currentTime(), clipTime);
    // The tolerance of 2 is 2 / 50 = 0.04 seconds of movement, a little over two frames at 60 a
    // second.
    EXPECT_NEAR(box->x() - boxX, 50, 2) << "a second of a two-second tween";
    // The switch still stands at playing and the sound list still has its one entry from the
    // start, so the tap had no effect.
    EXPECT_TRUE(game.frameButtons()->playState());
    EXPECT_EQ(game.sounds(soundControl::SoundTags::BACKGROUND).size(), 1u);

    game.activate();
    EXPECT_TRUE(framework.isStarted());
    game.frames(1);
    // Had the second in the background been counted, the difference would be near 1.017 instead of
    // 0.017.
    EXPECT_NEAR(clip->currentTime() - clipTime, 1.0 / 60, 0.002) << "one frame's time, not the pause's";
    EXPECT_TRUE(game.errors().empty());
}

TEST_P(StartUpTest, OneVirtualClockDrivesTheFramesTheTweensAndTheWallClock) {
    game.advance(0.5);
    const double wall = host::wallClockMs();
    const std::int32_t timer = host::getTimer();
    auto box = host::make<prism::display::Sprite>();
    motion::MotionTween::to(box, 2, motion::Vars().set("x", 100));
    game.advance(2);
    // Both clocks are compared without a tolerance, because virtual time moves by exactly what the
    // test asks for, however long the run really takes.
    EXPECT_EQ(host::getTimer() - timer, 2000);
    EXPECT_EQ(host::wallClockMs() - wall, 2000);
    EXPECT_EQ(box->x(), 100) << "the tween ended with the clock";
}

// The window offers 960 and 1136; any other width gets the nearer layout.
TEST(StartUpOtherWidths, ANarrowerScreenGetsThe960LayoutAndAWiderOneThe1136Layout) {
    struct Case {
        int screen;
        int stageWidth;
        double xDev, logoX;
    };
    // 1135 is one short of the wide layout and still gets 960, so 1136 is a threshold and the
    // distance to it does not count. The stage takes the layout's width and not the screen's: 1280
    // gives 1136.
    for (const Case& c : {Case{800, 960, 0, -88}, Case{1135, 960, 0, -88}, Case{1280, 1136, 88, 0}}) {
        GameHarness game({.width = c.screen});
        game.advance(0.5);
        ASSERT_TRUE(game.mainMenu()) << c.screen;
        EXPECT_EQ(GameStates::sW, c.stageWidth) << c.screen;
        EXPECT_EQ(GameStates::sH, 640);
        EXPECT_EQ(GameStates::xDev, c.xDev) << c.screen;
        EXPECT_EQ(GameStates::gameScaleFactor, 1) << c.screen;
        EXPECT_EQ(game.prism()->stage()->stageWidth(), c.stageWidth) << c.screen;
        EXPECT_EQ(game.app().logo().x(), c.logoX) << c.screen;
        EXPECT_TRUE(game.errors().empty());
    }
}

// An application folder with what the start-up and the main menu read, less what a case leaves out.
class StartUpPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the folder's real name
        // over the six X's.
        char pattern[] = "/tmp/nimble-startup-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        app = pattern;
        const std::filesystem::path built = std::filesystem::path(NIMBLE_BINARY_DIR) / "assets";
        for (const char* file : {"loader.png", "logo.png", "embedded", "mainMenu/elements",
                                 "sounds/backgroundSounds/mainMenu.mp3"}) {
            // The copy does not create missing parent folders, so they are made first. The list
            // mixes single files and whole folders, hence the recursive option.
            std::filesystem::create_directories((app / "assets" / file).parent_path());
            std::filesystem::copy(built / file, app / "assets" / file,
                                  std::filesystem::copy_options::recursive);
        }
    }
    void TearDown() override { std::filesystem::remove_all(app); }

    std::filesystem::path app;
};

TEST_F(StartUpPictures, AMissingOrBrokenPictureIsTracedByNameAndTheStartUpGoesOn) {
    struct Case {
        std::vector<const char*> removed;
        const char* corrupt;
        std::vector<std::string> traced;  // start of each line about the pictures
    };
    const Case cases[] = {
        {{"logo.png"}, nullptr, {"Start-up picture not shown: assets/logo.png"}},
        {{"loader.png"}, nullptr, {"Start-up picture not shown: assets/loader.png"}},
        {{"loader.png", "logo.png"},
         nullptr,
         {"Start-up picture not shown: assets/loader.png", "Start-up picture not shown: assets/logo.png"}},
        {{}, "logo.png", {"Start-up picture not shown: assets/logo.png: not a PNG image"}},
    };
    for (const Case& c : cases) {
        for (const char* file : c.removed) std::filesystem::remove(app / "assets" / file);
        // Opening the stream truncates the picture, and the temporary closes at the end of the
        // statement, so the new content is on disk before the game starts.
        if (c.corrupt) std::ofstream(app / "assets" / c.corrupt) << "not a picture";
        {
            // The enclosing block ends the game before its folder is deleted and built again
            // below.
            GameHarness game({.appFolder = app});
            game.advance(0.5);
            ASSERT_TRUE(game.mainMenu()) << c.traced.front();
            EXPECT_THAT(game.events(), ElementsAre(MatchesRegex("bus screenReady@[0-9]+")));
            EXPECT_NE(game.app().logo().parent(), &game.app()) << "nothing is left covering the game";
            EXPECT_NE(game.app().preloader().parent(), &game.app());
            std::vector<std::string> traced;
            for (const std::string& line : game.traces())
                if (line.starts_with("Start-up picture")) traced.push_back(line);
            // Stops before the loop below could index past the shorter list, and also shows that
            // an intact picture is not reported.
            ASSERT_EQ(traced.size(), c.traced.size());
            for (std::size_t i = 0; i < traced.size(); ++i)
                EXPECT_TRUE(traced[i].starts_with(c.traced[i])) << traced[i];
            EXPECT_TRUE(game.errors().empty());
        }
        // Called by hand to give the next case a complete folder. After the last case the new
        // folder is left for the framework's own TearDown to remove.
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace game::test
