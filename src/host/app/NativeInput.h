#pragma once
// Turns a driver's raw input into native events on the stage, with the state the events carry: the
// mouse button, the last pointer position and the modifier keys. Both drivers feed it, the windowed
// one from SDL and the headless one from its script, so the two deliver the same events for the same
// input.
//
// Losing the foreground with the button down first delivers the release at the last pointer
// position: the application would otherwise see a press that never ends.
#include <cstdint>
#include <string_view>

#include "host/stage/KeyModifiers.h"
#include "host/stage/Keyboard.h"

namespace host {

class Loop;
class NativeStage;

class NativeInput {
public:
    NativeInput(NativeStage& stage, Loop& loop);

    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    // The pointer left the stage ("mouseLeave").
    void leave();
    // The modifier keys (command, shift, control, alternate) also update the state later events carry.
    // The character code follows from the key and shift.
    void key(std::uint32_t keyCode, bool down, std::uint32_t keyLocation = Keyboard::LOCATION_STANDARD);
    void activate();
    // Releases a held button first; modifiers held while the application is in the background are not
    // seen being released, so they count as released.
    void deactivate();
    // "resize" when the size changed.
    void resize(int width, int height);

    bool buttonDown() const { return mButtonDown; }
    const KeyModifiers& modifiers() const { return mModifiers; }

private:
    void mouse(std::string_view type, double x, double y);
    void activation(std::string_view type);

    NativeStage& mStage;
    Loop& mLoop;
    bool mButtonDown = false;
    double mX = 0;
    double mY = 0;
    KeyModifiers mModifiers;
};

}  // namespace host
