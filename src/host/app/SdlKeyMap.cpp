/*
 * Translates an SDL keycode by offset within contiguous runs (letters, digits, function keys,
 * keypad digits) and by a switch for the rest. The location tells apart keys that share a code,
 * such as the two shifts.
 */
#include "host/app/SdlKeyMap.h"

#include "host/stage/Keyboard.h"

namespace host {

SdlKeyMap::Key SdlKeyMap::map(SDL_Keycode key) {
    constexpr std::uint32_t left = Keyboard::LOCATION_LEFT, right = Keyboard::LOCATION_RIGHT,
                            pad = Keyboard::LOCATION_NUM_PAD;
    // SDL names letter keys by their lowercase character whether or not shift is held: SDLK_c is 2
    // past SDLK_a and gives Keyboard::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return {Keyboard::A + static_cast<std::uint32_t>(key - SDLK_a)};
    if (key >= SDLK_0 && key <= SDLK_9) return {Keyboard::NUMBER_0 + static_cast<std::uint32_t>(key - SDLK_0)};
    if (key >= SDLK_F1 && key <= SDLK_F12) return {Keyboard::F1 + static_cast<std::uint32_t>(key - SDLK_F1)};
    // SDL orders the keypad 1 to 9 and then 0, so the run starts at 1 and SDLK_KP_0 has its own
    // case. SDLK_KP_5 is 4 past SDLK_KP_1 and gives NUMPAD_0 + 1 + 4.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return {Keyboard::NUMPAD_0 + 1 + static_cast<std::uint32_t>(key - SDLK_KP_1), pad};
    switch (key) {
        case SDLK_KP_0: return {Keyboard::NUMPAD_0, pad};
        case SDLK_KP_ENTER: return {Keyboard::ENTER, pad};
        case SDLK_LSHIFT: return {Keyboard::SHIFT, left};
        case SDLK_RSHIFT: return {Keyboard::SHIFT, right};
        case SDLK_LCTRL: return {Keyboard::CONTROL, left};
        case SDLK_RCTRL: return {Keyboard::CONTROL, right};
        case SDLK_LALT: return {Keyboard::ALTERNATE, left};
        case SDLK_RALT: return {Keyboard::ALTERNATE, right};
        case SDLK_LGUI: return {Keyboard::COMMAND, left};
        case SDLK_RGUI: return {Keyboard::COMMAND, right};
        case SDLK_BACKSPACE: return {Keyboard::BACKSPACE};
        case SDLK_TAB: return {Keyboard::TAB};
        case SDLK_RETURN: return {Keyboard::ENTER};
        case SDLK_CAPSLOCK: return {Keyboard::CAPS_LOCK};
        case SDLK_ESCAPE: return {Keyboard::ESCAPE};
        case SDLK_SPACE: return {Keyboard::SPACE};
        case SDLK_PAGEUP: return {Keyboard::PAGE_UP};
        case SDLK_PAGEDOWN: return {Keyboard::PAGE_DOWN};
        case SDLK_END: return {Keyboard::END};
        case SDLK_HOME: return {Keyboard::HOME};
        case SDLK_LEFT: return {Keyboard::LEFT};
        case SDLK_UP: return {Keyboard::UP};
        case SDLK_RIGHT: return {Keyboard::RIGHT};
        case SDLK_DOWN: return {Keyboard::DOWN};
        case SDLK_INSERT: return {Keyboard::INSERT};
        case SDLK_DELETE: return {Keyboard::DELETE};
        // Key code 0 makes WindowedDriver::handle drop the key.
        default: return {};
    }
}

}  // namespace host
