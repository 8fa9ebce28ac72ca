/*
 * Raw input calls become stage events sent through Loop::dispatch, so an exception escaping a
 * listener is recorded and the input after it still arrives. press(), move() and release() meet in
 * mouse(), while key() keeps the modifiers. Each method updates the shared state before it builds
 * its event, so listeners see the state as it is after the input.
 */
#include "host/app/NativeInput.h"

#include "host/app/Loop.h"
#include "host/input/NativeApplication.h"
#include "host/stage/KeyboardEvent.h"
#include "host/stage/MouseEvent.h"
#include "host/stage/NativeStage.h"

namespace host {

NativeInput::NativeInput(NativeStage& stage, Loop& loop) : mStage(stage), mLoop(loop) {}

void NativeInput::mouse(std::string_view type, double x, double y) {
    mX = x;
    mY = y;
    MouseEvent event(type, x, y, mButtonDown, mModifiers);
    mLoop.dispatch(mStage, event);
}

void NativeInput::press(double x, double y) {
    // Set before mouse() builds the event, so mouseDown reports the button as held; release()
    // clears it first for the same reason.
    mButtonDown = true;
    mouse(MouseEvent::MOUSE_DOWN, x, y);
}

void NativeInput::move(double x, double y) { mouse(MouseEvent::MOUSE_MOVE, x, y); }

void NativeInput::release(double x, double y) {
    mButtonDown = false;
    mouse(MouseEvent::MOUSE_UP, x, y);
}

void NativeInput::leave() {
    Event event{std::string(NativeStage::MOUSE_LEAVE)};
    mLoop.dispatch(mStage, event);
}

void NativeInput::key(std::uint32_t keyCode, bool down, std::uint32_t keyLocation) {
    // Pressing shift gives a keyDown that already carries shiftKey true, and its keyUp carries
    // false.
    switch (keyCode) {
        case Keyboard::COMMAND: mModifiers.commandKey = down; break;
        case Keyboard::SHIFT: mModifiers.shiftKey = down; break;
        case Keyboard::CONTROL: mModifiers.ctrlKey = down; break;
        case Keyboard::ALTERNATE: mModifiers.altKey = down; break;
        default: break;
    }
    KeyboardEvent event(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP,
                        Keyboard::charCode(keyCode, mModifiers.shiftKey), keyCode, keyLocation,
                        mModifiers);
    mLoop.dispatch(mStage, event);
}

void NativeInput::activation(std::string_view type) {
    Event onStage{std::string(type)};
    mLoop.dispatch(mStage, onStage);
    if (NativeApplication* application = NativeApplication::nativeApplication()) {
        Event onApplication{std::string(type)};
        mLoop.dispatch(*application, onApplication);
    }
}

void NativeInput::activate() { activation(NativeStage::ACTIVATE); }

void NativeInput::deactivate() {
    // The release goes out before the modifiers are cleared, so its mouseUp still carries the keys
    // held.
    if (mButtonDown) release(mX, mY);
    mModifiers = {};
    activation(NativeStage::DEACTIVATE);
}

void NativeInput::resize(int width, int height) {
    if (!mStage.setSize(width, height)) return;
    Event event{std::string(NativeStage::RESIZE)};
    mLoop.dispatch(mStage, event);
}

}  // namespace host
