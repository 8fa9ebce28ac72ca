// A page kind cannot forget what it started: a careless kind that starts listeners, tweens, waits, clips
// and children through its page scope and releases none of them leaves nothing behind when its pages
// turn and when the game is left, on the harness at both widths. And a kind whose hook throws never
// leaves the child without a way home.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "appbus/control/AppEvent.h"
#include "appbus/control/AppEventDispatcher.h"
#include "appbus/control/AppEventListener.h"
#include "game/Assets_iPad.h"
#include "game/data/DataArraysGame1.h"
#include "game/events/BusEvents.h"
#include "game/events/GameEvents.h"
#include "game/events/ScreenNavigationEvents.h"
#include "game/events/SoundEvents.h"
#include "game/views/GamePage.h"
#include "game/views/PagedGameScreens.h"
#include "game/views/sub/Scope.h"
#include "game/views/sub/Step.h"
#include "host/core/Error.h"
#include "host/core/LiveCount.h"
#include "host/core/Trace.h"
#include "motion/MotionTween.h"
#include "prism/core/Prism.h"
#include "prism/display/MovieClip.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"
#include "prism/events/TouchEvent.h"
#include "prism/extensions/tavro/Library.h"

namespace game::views {
namespace {

using host::make;
using host::Ref;
using itemObject::Item_iPad1_2;
using prism::events::TouchEvent;

// What the careless pages started, for the test to look at after they are gone.
struct Started {
    std::vector<Ref<Item_iPad1_2>> items;
    std::vector<Ref<prism::display::Sprite>> timers;
    int waitsHeard = 0;
};

// Game 1's pictures, each of which gets a touch listener, a long tween, a long wait on a timer child of
// its own, and its clip played, all through the page scope; nothing is ever released by the kind.
class CarelessPage final : public GamePage {
public:
    CarelessPage(PagedGameScreens& view, int page, Started& started)
        : GamePage(view,
                   {data::DataArraysGame1::ItemsArrays.at(static_cast<std::size_t>(page - 1)),
                    data::DataArraysGame1::ItemsXArrays.at(static_cast<std::size_t>(page - 1)),
                    data::DataArraysGame1::ItemsYArrays.at(static_cast<std::size_t>(page - 1))},
                   {}),
          mStarted(started) {}

    void placed(Group, Item& item) override {
        hearTouches(item, &CarelessPage::onTouch);
        scope().playOnce(*item.item);
        scope().tween(item.item, 60, motion::Vars().set("alpha", 0.5));
        auto timer = make<prism::display::Sprite>();
        scope().adopt(itemLayer(), timer);
        scope().wait(timer, 60, [started = &mStarted] { ++started->waitsHeard; });
        mStarted.items.emplace_back(&item);
        mStarted.timers.push_back(timer);
    }

private:
    void onTouch(TouchEvent&) {}

    Started& mStarted;
};

class CarelessGame final : public PagedGameScreens {
public:
    explicit CarelessGame(Started& started) : PagedGameScreens(1), mStarted(started) {}

protected:
    Ref<GamePage> makePage(int page) override { return make<CarelessPage>(*this, page, mStarted); }

private:
    Started& mStarted;
};

class PageKindTest : public ::testing::TestWithParam<int> {
protected:
    PageKindTest() { game.advance(1); }  // start-up and the menu

    void runUntilArmed() {
        for (int frame = 0; frame < 60 * 10 && !view->armed(); ++frame) game.frames(1);
        ASSERT_TRUE(view->armed());
    }
    void swipeToNextPage() { game.swipe(GetParam() / 2.0 + 25, 632, -51); }

    static bool atlasHeld(int page) {
        return prism::extensions::tavro::Library::getIntance().textureExist(
            "game1Screen" + std::to_string(page) + "TextureAtlas");
    }

    test::GameHarness game{{.width = GetParam()}};
    Started started;
    Ref<CarelessGame> view;
};

TEST_P(PageKindTest, ACarelessKindLeavesNothingBehindItsPagesOrTheGame) {
    const std::size_t tweensBefore = host::LiveCount<motion::MotionTween>::live();
    const std::size_t cachedBefore = Assets_iPad::cachedCount();
    const std::size_t jugglerBefore = game.prism()->juggler()->numObjects();

    view = make<CarelessGame>(started);
    view->setScreenNumber(1);
    view->setScreensNumber(3);
    game.prism()->stage()->addChild(view);
    runUntilArmed();
    const std::size_t firstPage = started.items.size();
    ASSERT_GT(firstPage, 0u);
    // The page's items hold what the kind started (so the checks below can fail).
    EXPECT_TRUE(started.items.front()->hasEventListener(TouchEvent::TOUCH));
    EXPECT_TRUE(started.timers.front()->parent());

    swipeToNextPage();
    game.advance(1.5);  // the first page's slide is over: it has gone
    for (std::size_t i = 0; i < firstPage; ++i) {
        const Item_iPad1_2& item = *started.items[i];
        EXPECT_FALSE(item.hasEventListener(TouchEvent::TOUCH)) << "item " << i;
        EXPECT_EQ(item.parent(), nullptr) << "item " << i;
        EXPECT_FALSE(prism::core::Prism::currentJuggler()->contains(item.item.get())) << "item " << i;
        EXPECT_EQ(started.timers[i]->parent(), nullptr) << "timer " << i;
    }
    EXPECT_FALSE(atlasHeld(1));

    runUntilArmed();
    swipeToNextPage();
    // Page 3 is left while its items are still arriving.
    for (int frame = 0; frame < 60 * 10 && view->phase() != PagedGameScreens::Phase::filling; ++frame)
        game.frames(1);
    game.advance(0.5);
    ASSERT_GT(started.items.size(), firstPage);
    view->removeGameListeners();
    view->removeFromParent();
    game.advance(70);  // past every wait and tween the kind started

    EXPECT_EQ(started.waitsHeard, 0);
    for (const auto& item : started.items) {
        EXPECT_FALSE(item->hasEventListener(TouchEvent::TOUCH));
        EXPECT_EQ(item->parent(), nullptr);
    }
    for (int page = 1; page <= 3; ++page) EXPECT_FALSE(atlasHeld(page)) << "page " << page;
    EXPECT_EQ(Assets_iPad::gameTextureAtlas, nullptr);
    EXPECT_EQ(Assets_iPad::cachedCount(), cachedBefore) << "every background the game cached is dropped";
    EXPECT_EQ(game.prism()->juggler()->numObjects(), jugglerBefore);
    EXPECT_EQ(view->numChildren(), 0) << "the layers and the buttons are gone";
    started = {};
    view = nullptr;
    game.frames(2);
    // The menu's own animations may have ended meanwhile, but no tween of the game may live on.
    EXPECT_LE(host::LiveCount<motion::MotionTween>::live(), tweensBefore);
    EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

INSTANTIATE_TEST_SUITE_P(Widths, PageKindTest, ::testing::Values(960, 1136));

// A kind's hook that throws costs the run an error, never the child's way home: the page is armed with
// what it has (or stays, when its turn failed, without the loading picture), and its home and music
// buttons answer. `loadingShown`: a turn fails after the loading picture has come (a later listener of
// "addPreloader" throws); `frameCreated`: the game's own layers cannot be made.
enum class Failing { makePage, firstPlaced, lastPlaced, filled, turning, loadingShown, frameCreated };

class FailingPage final : public GamePage {
public:
    FailingPage(PagedGameScreens& view, int page, Failing failing)
        : GamePage(view,
                   {data::DataArraysGame1::ItemsArrays.at(static_cast<std::size_t>(page - 1)),
                    data::DataArraysGame1::ItemsXArrays.at(static_cast<std::size_t>(page - 1)),
                    data::DataArraysGame1::ItemsYArrays.at(static_cast<std::size_t>(page - 1))},
                   {}),
          mFailing(failing) {}

    void placed(Group group, Item& item) override {
        if (mFailing == Failing::firstPlaced && item.itemNumber == 0) fail();
        if (mFailing == Failing::lastPlaced &&
            static_cast<std::size_t>(item.itemNumber) + 1 == tables(group).prefixes.size())
            fail();
    }
    void filled() override {
        if (mFailing == Failing::filled) fail();
    }
    void turning() override {
        if (mFailing == Failing::turning) fail();
    }
    static void fail() { throw host::IllegalOperationError("the hook failed"); }

private:
    Failing mFailing;
};

class FailingGame final : public PagedGameScreens {
public:
    explicit FailingGame(Failing failing) : PagedGameScreens(1), mFailing(failing) {}

protected:
    Ref<GamePage> makePage(int page) override {
        if (mFailing == Failing::makePage) FailingPage::fail();
        return make<FailingPage>(*this, page, mFailing);
    }
    void frameCreated() override {
        if (mFailing == Failing::frameCreated) FailingPage::fail();
    }

private:
    Failing mFailing;
};

TEST(PageFailedStepTest, AHookThatThrowsLeavesThePageArmedWithItsHomeAndMusicAnswering) {
    const struct {
        Failing failing;
        const char* name;
    } cases[] = {{Failing::makePage, "makePage"},
                 {Failing::firstPlaced, "the first item placed"},
                 {Failing::lastPlaced, "the last item placed"},
                 {Failing::filled, "filled"},
                 {Failing::turning, "turning"},
                 {Failing::loadingShown, "a turn, after the loading picture came"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameHarness game({.width = 960});
        game.advance(1);
        const appbus::control::AppEventListener failing(
            [](appbus::control::AppEvent&) { FailingPage::fail(); });
        if (c.failing == Failing::loadingShown)
            appbus::control::AppEventDispatcher::getInstance().addEventListener(
                events::BusEvents::ADD_PRELOADER, failing);
        auto view = make<FailingGame>(c.failing);
        view->setScreenNumber(1);
        view->setScreensNumber(3);
        std::vector<std::string> heard;
        for (std::string_view type : {events::ScreenNavigationEvents::CHANGE_GAME_SCREEN,
                                      events::SoundEvents::BACKGROUND_SOUND_CONTROL})
            view->addEventListener(type, prism::events::listener([&heard, type](prism::events::Event&) { heard.emplace_back(type); }));
        game.prism()->stage()->addChild(view);
        for (int frame = 0; frame < 60 * 10 && !view->armed(); ++frame) game.frames(1);
        ASSERT_TRUE(view->armed());
        if (c.failing == Failing::turning || c.failing == Failing::loadingShown) {
            game.swipe(480 + 25, 632, -51);
            game.advance(2);
            EXPECT_TRUE(view->armed()) << "the turn that failed stays on its page";
            EXPECT_EQ(view->screenNumber(), 1);
            EXPECT_EQ(game.app().preloader().parent(), nullptr) << "the loading picture stays over the page";
        }
        ASSERT_EQ(game.errors().size(), 1u) << ::testing::PrintToString(game.errors());
        EXPECT_NE(game.errors().front().find("the hook failed"), std::string::npos) << game.errors().front();

        game.tapOn(view->frameButtons()->playSound());
        game.tapOn(view->frameButtons()->homeButton());
        EXPECT_EQ(heard, (std::vector<std::string>{std::string(events::SoundEvents::BACKGROUND_SOUND_CONTROL),
                                                   std::string(events::ScreenNavigationEvents::CHANGE_GAME_SCREEN)}));
        view->removeGameListeners();
        view->removeFromParent();
        appbus::control::AppEventDispatcher::getInstance().removeEventListener(
            events::BusEvents::ADD_PRELOADER, failing);
    }
}

// A settle that fails as well is one more line, never the error that goes on: the step's own reaches the
// loop, and the settle's is traced beside it.
TEST(PageFailedStepTest, ASettleThatFailsTooIsTracedAndTheStepsErrorGoesOn) {
    test::GameHarness game({.width = 960});
    game.advance(1);
    auto view = make<FailingGame>(Failing::frameCreated);
    view->setScreenNumber(1);
    view->setScreensNumber(3);
    // The settle announces the game, which its listener cannot show either.
    view->addEventListener(events::GameEvents::AssetsLOADED,
                           prism::events::listener([](prism::events::Event&) {
                               throw host::IllegalOperationError("the game cannot show");
                           }));
    host::ScopedTraceCapture traces;
    game.prism()->stage()->addChild(view);
    game.advance(3);
    ASSERT_EQ(game.errors().size(), 1u) << ::testing::PrintToString(game.errors());
    EXPECT_NE(game.errors().front().find("the hook failed"), std::string::npos) << game.errors().front();
    EXPECT_THAT(traces.lines(),
                ::testing::Contains(std::string(sub::SETTLE_FAILED) + "the game cannot show"));
    view->removeGameListeners();
    view->removeFromParent();
}

// Every game looks its rows up checked: a page number without a row is an error of the run, and the
// page it would have been still takes the child home.
TEST(PageFailedStepTest, APageWithoutARowIsReportedAndItsHomeButtonAnswers) {
    for (const int gameNumber : {1, 2, 3}) {
        SCOPED_TRACE(gameNumber);
        test::GameHarness game({.width = 960});
        game.advance(1);
        game.chooseScreen(gameNumber, 10);
        ASSERT_NE(game.runUntilArmed(), nullptr);
        ASSERT_EQ(game.errors().size(), 1u) << ::testing::PrintToString(game.errors());
        game.tapOn(game.frameButtons()->homeButton());
        game.advance(1.5);
        EXPECT_EQ(game.page(), nullptr);
        EXPECT_TRUE(game.mainMenu()->visible());
    }
}

}  // namespace
}  // namespace game::views
