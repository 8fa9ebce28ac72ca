// The game in a real SDL2 window on a private X server: the menu, game 1 from its first thumbnail and
// home again, played by mouse events that go through SDL's queue like a child's clicks, on the steady
// clock. Skips when Xvfb is missing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "GameHarness.h"
#include "SdlEventQueue.h"
#include "XvfbDisplay.h"
#include "game/Assets_iPad.h"
#include "game/Nimblepod2_iPhone.h"
#include "game/views/MainMenu.h"
#include "game/views/MainView.h"
#include "game/views/PagedGameScreens.h"
#include "host/app/WindowedDriver.h"
#include "host/core/Clock.h"
#include "host/core/Trace.h"
#include "host/files/File.h"
#include "motion/core/MotionEngine.h"
#include "prism/display/Stage.h"
#include "prism/extensions/tavro/Library.h"

namespace game::test {
namespace {

constexpr int kWidth = 960, kHeight = 640;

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
        // Tweens hold their targets: the views go only once the engine lets go of them.
        motion::core::MotionEngine::instance().reset();
        app = nullptr;
        driver.reset();
        Assets_iPad::reset();
        prism::extensions::tavro::Library::getIntance().disposeAll();
    }

    views::MainView* mainView() const {
        return app->prismStage() ? dynamic_cast<views::MainView*>(app->prismStage()->root()) : nullptr;
    }
    views::MainMenu& menu() const { return *mainView()->mainMenuScreen(); }
    // The game view while it is open.
    views::PagedGameScreens* gameView() const { return GameHarness::pageOf(mainView()); }

    // Paced turns until `done` holds or `seconds` of the steady clock have passed; true when it holds.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        const std::int32_t end = host::getTimer() + static_cast<std::int32_t>(seconds * 1000);
        while (!done() && host::getTimer() < end && !driver->closed()) driver->run(1);
        return done();
    }
    void runFor(double seconds) {
        runUntil([] { return false; }, seconds);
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
    ASSERT_TRUE(runUntil([&] { return mainView() && menu().pic(); }, 20)) << "the menu never came";
    runFor(2.6);  // the home screen comes to rest and listens

    click(*menu().gameButton(1));
    ASSERT_TRUE(runUntil([&] { return menu().thumbnails().size() == 9; }, 10)) << "no sub-menu";
    runFor(5);  // the thumbnails fly in, then the prompt

    click(*menu().thumbnails().front());
    ASSERT_TRUE(runUntil([&] { return gameView() && gameView()->armed(); }, 20)) << "page 1 never took input";
    EXPECT_EQ(gameView()->screenNumber(), 1);
    EXPECT_NE(app->preloader().parent(), app.get()) << "the loading picture has gone";

    click(gameView()->frameButtons()->homeButton());
    ASSERT_TRUE(runUntil([&] { return !gameView() && menu().visible() && menu().alpha() == 1; }, 10))
        << "the menu never came back";

    EXPECT_TRUE(driver->errors().empty()) << driver->errors().front();
    for (const std::string& line : traces.lines())
        EXPECT_EQ(line.find("Sound not played"), std::string::npos) << line;
}

}  // namespace
}  // namespace game::test
