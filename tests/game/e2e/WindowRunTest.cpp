// The game in a real SDL2 window on a private X server: the menu, game 1 from its first thumbnail and
// home again, played by mouse events that go through SDL's queue like a child's clicks, on the steady
// clock. Skips when Xvfb is missing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <utility>

#include "GameHarness.h"
#include "SdlEventQueue.h"
#include "XvfbDisplay.h"
#include "game/Nimblepod2_iPhone.h"
#include "game/views/MainMenu.h"
#include "game/views/MainView.h"
#include "game/views/PagedGameScreens.h"
#include "host/app/Launcher.h"
#include "host/app/WindowedDriver.h"
#include "host/core/Clock.h"
#include "host/core/Trace.h"
#include "host/files/File.h"
#include "prism/display/Stage.h"

namespace game::test {
namespace {

constexpr int kWidth = 960, kHeight = 640;
// A hang guard, not a wait: far beyond what the run takes on the busiest machine.
constexpr std::int32_t kHangGuardMs = 180'000;

class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display.running())
            GTEST_SKIP() << "Xvfb is not installed or did not start: the window run is skipped";
        host::File::setApplicationDirectory(NIMBLE_BINARY_DIR);
        driver = std::make_unique<host::WindowedDriver>(
            host::WindowedDriver::Options{kWidth, kHeight, "window run"});
        Nimblepod2_iPhone::launch(driver->stage());
        app = host::Ref<Nimblepod2_iPhone>(
            dynamic_cast<Nimblepod2_iPhone*>(driver->stage().getChildAt(driver->stage().numChildren() - 1)));
    }
    void TearDown() override {
        app = nullptr;
        if (driver) host::Launcher::endRun(driver->stage(), &Nimblepod2_iPhone::shutDown);
    }

    views::MainView* mainView() const {
        return app->prismStage() ? dynamic_cast<views::MainView*>(app->prismStage()->root()) : nullptr;
    }
    views::MainMenu& menu() const { return *mainView()->mainMenuScreen(); }
    // The game view while it is open.
    views::PagedGameScreens* gameView() const { return GameHarness::pageOf(mainView()); }

    // Paced turns until `done` holds; true when it does. The run is timed by the steady clock, which a
    // loaded machine stretches into few long turns or many slow ones: a test waits for the state it
    // needs, and the bound only stops a run that hangs.
    bool runUntil(const std::function<bool()>& done) {
        const std::int32_t end = host::getTimer() + kHangGuardMs;
        while (!done() && host::getTimer() < end && !driver->closed()) driver->run(1);
        return done();
    }
    // Until `object` lies wholly on the stage and has not moved sideways in the last turn: its slide in
    // is over, so a click aimed at it lands on it. (The game buttons bob up and down meanwhile.)
    bool runUntilAtRest(const prism::display::DisplayObject& object) {
        double lastX = -1;
        return runUntil([&] {
            const auto bounds = object.getBounds(object.stage());
            const bool still = bounds.x == std::exchange(lastX, bounds.x);
            return still && bounds.x >= 0 && bounds.right() <= kWidth;
        });
    }

    // A click on the middle of `object`, through SDL's event queue.
    void click(const prism::display::DisplayObject& object) {
        const auto bounds = object.getBounds(object.stage());
        const int x = static_cast<int>(bounds.x + bounds.width / 2),
                  y = static_cast<int>(bounds.y + bounds.height / 2);
        app_test::pushSdlEvent(driver->window(), SDL_MOUSEMOTION,
                               [&](SDL_Event& e) { e.motion.x = x, e.motion.y = y; });
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            app_test::pushSdlEvent(driver->window(), type, [&](SDL_Event& e) {
                e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
            });
            driver->run(1);
        }
    }

    app_test::XvfbDisplay display;
    host::ScopedTraceCapture traces;
    std::unique_ptr<host::WindowedDriver> driver;
    host::Ref<Nimblepod2_iPhone> app;
};

TEST_F(WindowRunTest, MenuGameOneAndHome) {
    using Phase = views::MainMenu::Phase;
    ASSERT_TRUE(runUntil([&] { return mainView() && menu().phase() == Phase::home; })) << "the menu never came";
    ASSERT_TRUE(runUntilAtRest(*menu().gameButton(1))) << "game 1's button never came to rest";

    click(*menu().gameButton(1));
    ASSERT_TRUE(runUntil([&] { return menu().phase() == Phase::subMenu; })) << "no sub-menu";
    ASSERT_EQ(menu().thumbnails().size(), 9u);

    click(*menu().thumbnails().front());
    ASSERT_TRUE(runUntil([&] { return gameView() && gameView()->armed(); })) << "page 1 never took input";
    EXPECT_EQ(gameView()->screenNumber(), 1);
    EXPECT_NE(app->preloader().parent(), app.get()) << "the loading picture has gone";

    click(gameView()->frameButtons()->homeButton());
    ASSERT_TRUE(runUntil([&] { return !gameView() && menu().visible() && menu().alpha() == 1; }))
        << "the menu never came back";

    EXPECT_TRUE(driver->errors().empty()) << driver->errors().front();
    for (const std::string& line : traces.lines())
        EXPECT_EQ(line.find("Sound not played"), std::string::npos) << line;
}

}  // namespace
}  // namespace game::test
