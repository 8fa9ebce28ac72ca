// The windowed driver on a private X server: a real window shows what the headless driver captures,
// focus changes become "activate" and "deactivate", and SDL's input is mapped as documented.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "EventLog.h"
#include "GpuScene.h"
#include "SdlEventQueue.h"
#include "XvfbDisplay.h"
#include "host/app/HeadlessDriver.h"
#include "host/app/Launcher.h"
#include "host/app/WindowedDriver.h"
#include "host/core/Clock.h"
#include "host/core/Trace.h"
#include "host/display/Bitmap.h"
#include "host/stage/KeyboardEvent.h"
#include "host/stage/MouseEvent.h"

namespace {

using ::testing::ElementsAre;

// The GPU picture in dress() takes the upper half of this size, 320 of the 640 rows.
constexpr int kWidth = 960, kHeight = 640;

// GoogleTest builds a new fixture object for each test, so each test starts and stops an X server
// of its own. As a base-class member, the display outlives the driver that WindowInputTest holds,
// and a driver local to a test body is gone even earlier.
class WindowSmokeTest : public ::testing::Test {
protected:
    // GTEST_SKIP returns from this function only. A subclass that calls it must test IsSkipped()
    // before it opens a window.
    void SetUp() override {
        if (!display.running()) GTEST_SKIP() << "Xvfb is not installed or did not start: window tests skipped";
    }

    // The same scene in either driver: a GPU picture over the top half, a native square above it.
    static std::unique_ptr<app_test::GpuScene> dress(host::NativeStage& stage) {
        stage.setColor(0x204060);
        // The fill's alpha is 0xC0, so the square is blended with what lies beneath it and the
        // comparison covers blending too.
        auto square = host::make<host::Bitmap>(host::make<host::BitmapData>(40, 30, true, 0xC0FF8000));
        square->setX(100);
        // The square covers rows 300 to 329 and the picture ends at 320: 20 rows blend over the
        // picture, 10 over the stage colour.
        square->setY(300);  // across the lower edge of the GPU picture
        stage.addChild(square);
        return std::make_unique<app_test::GpuScene>(stage, 0x10E020, 0xE0E010, kWidth, kHeight / 2);
    }

    app_test::XvfbDisplay display;
};

// Runs turns until `done` holds: the X server answers asynchronously, and later on a loaded machine than
// any number of paced turns allows. The bound, on the window's steady clock, only stops a run that hangs.
template <class Done>
void runUntil(host::WindowedDriver& driver, Done done) {
    // The timer counts milliseconds, so the bound is one minute. Reaching it reports nothing:
    // callers must check their condition again afterwards.
    const std::int32_t end = host::getTimer() + 60'000;
    while (!done() && host::getTimer() < end) driver.run(1);
}

// Both drivers run the same scene for three frames. The headless one is destroyed before the
// window opens, and only its captured bitmap is kept for the comparison.
TEST_F(WindowSmokeTest, TheWindowShowsTheHeadlessFrame) {
    host::Ref<host::BitmapData> expected;
    {
        host::HeadlessDriver headless(host::HeadlessDriver::Options{kWidth, kHeight});
        auto scene = dress(headless.stage());
        headless.runFrames(3);
        expected = headless.capture();
    }
    host::WindowedDriver windowed(host::WindowedDriver::Options{kWidth, kHeight, "smoke test"});
    auto scene = dress(windowed.stage());
    windowed.run(3);
    host::Ref<host::BitmapData> shown = windowed.captureFrame();
    ASSERT_TRUE(windowed.errors().empty()) << windowed.errors().front();
    ASSERT_EQ(shown->width(), kWidth);
    ASSERT_EQ(shown->height(), kHeight);
    int different = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t a = expected->getPixel32(x, y), b = shown->getPixel32(x, y);
            // Compares the four 8-bit channels one by one and allows a difference of 2: 0x80
            // against 0x82 passes, 0x80 against 0x83 does not. The break counts a pixel once
            // however many channels differ.
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 2) {
                    // Only the first five pixels are printed, so a wholly wrong frame does not
                    // flood the log; the total still shows in the final check.
                    if (different++ < 5) ADD_FAILURE() << "pixel " << x << "," << y << std::hex << ": " << a << " vs " << b;
                    break;
                }
        }
    EXPECT_EQ(different, 0);
}

// The frame freezes after a loss no new context follows, and nothing else tells the user: the run that
// ends with the window must fail with one line, as a headless one does.
TEST_F(WindowSmokeTest, AContextLostAndNeverRestoredFailsTheRunWhenTheWindowCloses) {
    host::AppOptions options;
    options.width = kWidth;
    // The context goes at frame 3 of 6, so three more frames must run without it before the window
    // closes.
    options.frames = 6;
    int frames = 0;
    // Declared outside the start function because a connection removes its listener when
    // destroyed; a local one would be gone before the first frame.
    host::Connection loseAtFrameThree;
    const host::Launcher::Start start = [&](host::NativeStage& stage) {
        host::GpuSurface& surface = *stage.gpuSurfaces().front();
        surface.requestGpuContext();
        loseAtFrameThree = stage.addEventListener("enterFrame", [&](host::Event&) {
            if (++frames == 3) surface.loseContext();
        });
    };
    host::ScopedTraceCapture traces;
    EXPECT_EQ(host::Launcher::run(options, start), 1);
    EXPECT_EQ(frames, 6);
    ASSERT_FALSE(traces.lines().empty());
    EXPECT_EQ(traces.lines().back(), host::Launcher::CONTEXT_LOST);
}

TEST_F(WindowSmokeTest, FocusChangesActivateAndDeactivate) {
    host::WindowedDriver driver(host::WindowedDriver::Options{kWidth, kHeight, "focus test"});
    app_test::EventLog log;
    log.listen(driver.stage(), "activate");
    log.listen(driver.stage(), "deactivate");
    // Looks for an entry that begins with the type and "@". Matching from the start matters:
    // "deactivate@" contains "activate@" and would otherwise count as an activation.
    auto contains = [&](const std::string& type) {
        for (const std::string& entry : log.entries())
            if (entry.rfind(type + "@", 0) == 0) return true;
        return false;
    };
    // The private server runs without a window manager that would hand out focus, so the test asks
    // for it.
    SDL_SetWindowInputFocus(driver.window());
    runUntil(driver, [&] { return contains("activate"); });
    ASSERT_TRUE(contains("activate"));

    SDL_Window* other = SDL_CreateWindow("other", 0, 0, 64, 64, SDL_WINDOW_SHOWN);
    ASSERT_NE(other, nullptr) << SDL_GetError();
    // The request is repeated before every turn, since one made before the new window is ready may
    // have no effect.
    runUntil(driver, [&] { SDL_SetWindowInputFocus(other); return contains("deactivate"); });
    SDL_DestroyWindow(other);
    EXPECT_TRUE(contains("deactivate"));
    EXPECT_TRUE(driver.errors().empty());
}

// Puts events on SDL's queue and records what the stage dispatches for them as short texts in
// `seen`. Nothing is recorded until a test calls driver->run(), so a test can queue several events
// and have them handled in one turn.
class WindowInputTest : public WindowSmokeTest {
protected:
    void SetUp() override {
        WindowSmokeTest::SetUp();
        if (IsSkipped()) return;
        driver = std::make_unique<host::WindowedDriver>(host::WindowedDriver::Options{kWidth, kHeight, "input test"});
        // The listeners are added only after these turns, so `seen` starts empty.
        driver->run(2);  // let the window's own start-up events pass
        auto mouse = [this](host::Event& e) {
            auto& m = static_cast<host::MouseEvent&>(e);
            seen.push_back(e.type() + " " + std::to_string(int(m.stageX)) + "," + std::to_string(int(m.stageY)));
        };
        for (const char* type : {"mouseDown", "mouseMove", "mouseUp"})
            connections.push_back(driver->stage().addEventListener(type, mouse));
        for (const char* type : {"mouseLeave", "deactivate"})
            connections.push_back(driver->stage().addEventListener(type, [this](host::Event& e) { seen.push_back(e.type()); }));
        auto key = [this](host::Event& e) {
            auto& k = static_cast<host::KeyboardEvent&>(e);
            seen.push_back(e.type() + " " + std::to_string(k.keyCode) + " at " + std::to_string(k.keyLocation));
        };
        connections.push_back(driver->stage().addEventListener("keyDown", key));
        connections.push_back(driver->stage().addEventListener("keyUp", key));
    }

    void motion(int x, int y) { push(SDL_MOUSEMOTION, [&](SDL_Event& e) { e.motion.x = x, e.motion.y = y; }); }
    void button(Uint32 type, int x, int y) {
        push(type, [&](SDL_Event& e) { e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y; });
    }
    void windowEvent(Uint8 what) { push(SDL_WINDOWEVENT, [&](SDL_Event& e) { e.window.event = what; }); }
    void keyEvent(Uint32 type, SDL_Keycode key) { push(type, [&](SDL_Event& e) { e.key.keysym.sym = key; }); }

    // The assertion in pushSdlEvent returns from that helper alone: a failed push marks the test
    // as failed, but its body goes on.
    template <class Fill>
    void push(Uint32 type, Fill fill) {
        app_test::pushSdlEvent(driver->window(), type, fill);
    }

    // Destroyed after the connections below, so the listeners are removed while the stage still
    // exists.
    std::unique_ptr<host::WindowedDriver> driver;
    std::vector<host::Connection> connections;
    std::vector<std::string> seen;
};

// All eight events are queued before the single turn. A button event ends a run of moves: 1,1 and
// 2,2 give way to 3,3, which must still come before the press. Merging across buttons would move
// the pointer to 121,5 before the press and lose the drag.
TEST_F(WindowInputTest, RunsOfMovesBecomeOneMoveInTheirPlace) {
    motion(1, 1);
    motion(2, 2);
    motion(3, 3);
    button(SDL_MOUSEBUTTONDOWN, 3, 3);
    motion(60, 3);
    motion(120, 4);
    button(SDL_MOUSEBUTTONUP, 120, 4);
    motion(121, 5);
    driver->run(1);
    EXPECT_THAT(seen, ElementsAre("mouseMove 3,3", "mouseDown 3,3", "mouseMove 120,4", "mouseUp 120,4",
                                  "mouseMove 121,5"));
}

// The release at -30,700 lies left of the window and below its 640 rows. It must still arrive, and
// the leave held back since the first turn follows it.
TEST_F(WindowInputTest, LeavingWhilePressedWaitsForTheReleaseOutside) {
    button(SDL_MOUSEBUTTONDOWN, 10, 10);
    windowEvent(SDL_WINDOWEVENT_LEAVE);
    driver->run(1);
    EXPECT_THAT(seen, ElementsAre("mouseDown 10,10"));
    button(SDL_MOUSEBUTTONUP, -30, 700);
    driver->run(1);
    EXPECT_THAT(seen, ElementsAre("mouseDown 10,10", "mouseUp -30,700", "mouseLeave"));
}

// No release is ever queued: the driver makes the mouseUp itself, at the last known position
// 50,20, after delivering the pending move and before "deactivate".
TEST_F(WindowInputTest, FocusLossWithTheButtonDownReleasesFirst) {
    button(SDL_MOUSEBUTTONDOWN, 10, 10);
    motion(50, 20);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    driver->run(1);
    EXPECT_THAT(seen, ElementsAre("mouseDown 10,10", "mouseMove 50,20", "mouseUp 50,20", "deactivate"));
}

// The location tells apart keys that share a code: 1 is left, 2 right, 3 the keypad and 0 a key
// with a single place.
TEST_F(WindowInputTest, KeysUseThePlatformCodesAndEscapeDoesNotQuit) {
    keyEvent(SDL_KEYDOWN, SDLK_RSHIFT);
    keyEvent(SDL_KEYDOWN, SDLK_LCTRL);
    keyEvent(SDL_KEYDOWN, SDLK_LGUI);
    keyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
    keyEvent(SDL_KEYUP, SDLK_KP_5);
    driver->run(1);
    EXPECT_THAT(seen, ElementsAre("keyDown 16 at 2", "keyDown 17 at 1", "keyDown 15 at 1", "keyDown 27 at 0",
                                  "keyUp 101 at 3"));
    // Checked before the quit event is queued, so that a close caused by Escape cannot pass for
    // one caused by SDL_QUIT.
    EXPECT_FALSE(driver->closed());
    push(SDL_QUIT, [](SDL_Event&) {});
    driver->run(5);
    EXPECT_TRUE(driver->closed());
}

}  // namespace
