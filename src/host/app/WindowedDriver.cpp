/*
 * Drives the loop in a real window: pacedTurn() runs one turn and sleeps until the next is due,
 * and the loop calls back into advanceClock(), deliverInput() and present(). SDL events pass
 * through handle() to mInput, which dispatches them on the stage. present() shows a frame only
 * when the device presented, the native layer changed, the window was damaged or a capture is
 * wanted.
 */
#include "host/app/WindowedDriver.h"

#include <cmath>

#include "host/app/SdlKeyMap.h"
#include "host/app/SdlWindowGlHost.h"
#include "host/core/Error.h"
#include "host/core/Scheduler.h"
#include "host/core/Trace.h"
#include "host/gpu/gles/GlesGpuBackend.h"
#include "host/input/Mouse.h"
#include "host/media/DeviceSoundSink.h"
#include "host/media/RecordingSoundSink.h"

namespace host {

namespace {

// Without a usable audio device the run goes on with a sink that needs none; exceptions other than
// PlatformError still escape.
std::unique_ptr<SoundSink> openSound() {
    try {
        return std::make_unique<DeviceSoundSink>();
    } catch (const PlatformError& error) {
        trace(std::string("Sound stays silent: ") + error.what());
        return std::make_unique<RecordingSoundSink>();
    }
}

}  // namespace

WindowedDriver::WindowedDriver(Options options)
    : mWindow(std::make_unique<SdlWindow>(options.title, options.width, options.height)),
      mSound(openSound()),
      mStage(make<NativeStage>(options.width, options.height,
                               [this] {
                                   // Dereferences mStage, so it may run only once the stage has
                                   // been constructed and assigned.
                                   return std::make_unique<GlesGpuBackend>(
                                       std::make_unique<SdlWindowGlHost>(*mWindow, *mStage));
                               })),
      mLoop(*mStage, *this),
      mInput(*mStage, mLoop) {
    mScopedSound.emplace(*mSound);
    // The scheduler is shared, so tasks left in it would otherwise run in this driver's first
    // turn.
    Scheduler::main().clear();
    Mouse::setSupportsCursor(true);
    advanceClock();
    mNextTurnMs = mSteady.nowMs();
}

// The stage's contexts live in the window: they go before it does.
WindowedDriver::~WindowedDriver() {
    mStage->endRun();
    Scheduler::main().clear();
    mStage.reset();
}

// Zero or a negative count runs until the window closes. A close request still lets its own turn
// finish.
void WindowedDriver::run(int frames) {
    for (int turn = 0; !mClosed && (frames <= 0 || turn < frames); ++turn) pacedTurn();
}

// mCapture makes present() show a frame even when nothing changed. The result is null if
// presenting throws, since the guard swallows the exception.
Ref<BitmapData> WindowedDriver::captureFrame() {
    mCapture = true;
    pacedTurn();
    mCapture = false;
    return std::exchange(mCaptured, nullptr);
}

void WindowedDriver::pacedTurn() {
    mLoop.runTurn();
    const double now = mSteady.nowMs();
    // At 25 frames a second the period is 40 ms: a turn due at 1000 that ends at 1015 moves the
    // due time to 1040 and sleeps 25 ms. Ending at 1100 is more than a period past 1040, so the
    // due time becomes 1100.
    const double period = 1000.0 / mStage->frameRate();
    mNextTurnMs += period;
    // After a stall, carry on at the normal pace rather than catching up in a burst.
    if (mNextTurnMs < now - period) mNextTurnMs = now;
    // The cast drops the fraction of a millisecond, but mNextTurnMs keeps it, so the error does
    // not add up.
    if (mNextTurnMs > now) SDL_Delay(static_cast<Uint32>(mNextTurnMs - now));
}

void WindowedDriver::advanceClock() { mClock.set(std::floor(mSteady.nowMs())); }

void WindowedDriver::deliverInput(Loop&) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // Delivers a run of moves that ended the queue, with no later event to flush it.
    flushMove();
}

void WindowedDriver::flushMove() {
    if (!mPendingMove) return;
    const SDL_Point at = *mPendingMove;
    mPendingMove.reset();
    mInput.move(at.x, at.y);
}

void WindowedDriver::handle(const SDL_Event& event) {
    // Moves keep their place among the other input: only runs of moves are merged.
    if (event.type == SDL_MOUSEMOTION) {
        // Overwrites the waiting move: three moves and a press deliver one move, at the last
        // position, and then the press.
        mPendingMove = SDL_Point{event.motion.x, event.motion.y};
        return;
    }
    flushMove();
    switch (event.type) {
        case SDL_QUIT: mClosed = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Capturing keeps moves and the release coming while the pointer is dragged outside
            // the window.
            SDL_CaptureMouse(SDL_TRUE);
            mInput.press(event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            // After a focus loss has already released the button, the real button-up finds it up
            // and is ignored.
            if (event.button.button != SDL_BUTTON_LEFT || !mInput.buttonDown()) break;
            SDL_CaptureMouse(SDL_FALSE);
            mInput.release(event.button.x, event.button.y);
            // The leave held back during the drag follows the release, unless the pointer came
            // back in between.
            if (std::exchange(mLeftWhilePressed, false)) mInput.leave();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SdlKeyMap::Key key = SdlKeyMap::map(event.key.keysym.sym);
            if (key.keyCode != 0) mInput.key(key.keyCode, event.type == SDL_KEYDOWN, key.keyLocation);
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.windowID == mWindow->id()) handleWindowEvent(event.window);
            break;
        default: break;
    }
}

void WindowedDriver::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: mClosed = true; break;
        case SDL_WINDOWEVENT_LEAVE:
            if (mInput.buttonDown())
                mLeftWhilePressed = true;
            else
                mInput.leave();
            break;
        case SDL_WINDOWEVENT_ENTER: mLeftWhilePressed = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SDL_CaptureMouse(SDL_FALSE);
            mLeftWhilePressed = false;
            // Delivers the release of a held button itself, so the capture and the postponed leave
            // are dropped first.
            mInput.deactivate();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: mInput.activate(); break;
        case SDL_WINDOWEVENT_EXPOSED: mWindowDamaged = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            mWindowDamaged = true;
            mInput.resize(event.data1, event.data2);
            break;
        default: break;
    }
}

void WindowedDriver::present(Loop& loop) {
    loop.guard("presenting", [&] {
        mWindow->setCursor(Mouse::cursor());
        const bool changed = mNativeLayer.update(*mStage);
        if (!mWindow->presented()) {
            if (!changed && !mWindowDamaged && !mCapture) return;
            // A swap need not preserve the back buffer, so the device's picture must be copied in
            // again before the layer is drawn over it.
            presentDeviceAgain();
        }
        mWindowDamaged = false;
        const BitmapData* layer = mNativeLayer.empty(*mStage) ? nullptr : &mNativeLayer.bitmap();
        mCaptured = mWindow->show(mStage->color(), layer, changed, mCapture);
    });
}

void WindowedDriver::presentDeviceAgain() {
    GpuContext* context = gpuSurface().gpuContext();
    // With no live, sized context nothing is presented, and show() fills the window with the stage
    // colour instead.
    if (context && context->isLive() && context->backBufferWidth() > 0) context->present();
}

}  // namespace host
