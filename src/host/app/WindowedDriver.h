#pragma once
// Runs the application in a window: SDL2, a GLES 3.0 device, the steady clock read once per turn,
// turns paced to the stage's frame rate, and SDL's mouse, keyboard and focus events mapped to native
// events:
// - mouse motion is coalesced: consecutive moves become one "mouseMove" at the last position (a phone
//   reports about one per frame, and a swipe is recognised by one step of some length);
// - the mouse is captured while the button is down, so a release outside the window still arrives;
//   "mouseLeave" waits for that release;
// - a turn that presents nothing new (the device drew no frame, the native layer is as it was, the
//   window kept its picture) swaps nothing: the window goes on showing the last frame;
// - a focus loss with the button down delivers the release before "deactivate";
// - the cursor follows Mouse::cursor();
// - closing the window ends run(); Escape is an ordinary key (a child presses it by accident).
//
// Sound goes to the audio device, or, when none opens, to a silent recording sink.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/app/Loop.h"
#include "host/app/LoopHost.h"
#include "host/app/NativeInput.h"
#include "host/app/NativeLayerRaster.h"
#include "host/app/SdlWindow.h"
#include "host/core/Clock.h"
#include "host/core/Ref.h"
#include "host/display/BitmapData.h"
#include "host/media/SoundSink.h"
#include "host/stage/NativeStage.h"

namespace host {

class WindowedDriver final : private LoopHost {
public:
    struct Options {
        int width = 1136;
        int height = 640;
        std::string title = "Nimblepod 2";
    };

    // Raises PlatformError when no window can be opened.
    explicit WindowedDriver(Options options);
    WindowedDriver() : WindowedDriver(Options{}) {}
    ~WindowedDriver() override;
    WindowedDriver(const WindowedDriver&) = delete;
    WindowedDriver& operator=(const WindowedDriver&) = delete;

    NativeStage& stage() { return *mStage; }
    GpuSurface& gpuSurface() { return *mStage->gpuSurfaces().front(); }
    SDL_Window* window() const { return mWindow->window(); }

    // Runs paced turns until the window is closed, or until `frames` turns have run when positive.
    void run(int frames = 0);
    // One turn at once, without pacing (benchmarks).
    void runTurn() { mLoop.runTurn(); }
    bool closed() const { return mClosed; }
    // Runs one paced turn and returns its frame as the window shows it (the only read-back of the window).
    Ref<BitmapData> captureFrame();

    const std::vector<std::string>& errors() const { return mLoop.errors(); }

private:
    void advanceClock() override;
    void deliverInput(Loop& loop) override;
    void present(Loop& loop) override;
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void flushMove();
    // Presents the device's back buffer, which keeps the last frame drawn, once more.
    void presentDeviceAgain();
    // One turn, then a wait until the next one is due.
    void pacedTurn();

    SteadyClock mSteady;
    VirtualClock mClock;  // the steady time, read once per turn so a turn sees one time
    ScopedClock mScopedClock{mClock};
    std::unique_ptr<SdlWindow> mWindow;  // outlives the sound device: it ends SDL when it goes
    std::unique_ptr<SoundSink> mSound;
    std::optional<ScopedSoundSink> mScopedSound;
    Ref<NativeStage> mStage;
    Loop mLoop;
    NativeInput mInput;
    NativeLayerRaster mNativeLayer;
    double mNextTurnMs = 0;
    bool mClosed = false;
    bool mCapture = false;
    // The window lost its picture (shown first, exposed, resized): the next turn shows one whatever changed.
    bool mWindowDamaged = true;
    Ref<BitmapData> mCaptured;
    std::optional<SDL_Point> mPendingMove;
    bool mLeftWhilePressed = false;
};

}  // namespace host
