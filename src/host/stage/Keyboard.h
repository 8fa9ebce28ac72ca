#pragma once
// Key codes and key locations as the platform numbers them.
#include <cstdint>

namespace host {

struct Keyboard {
    Keyboard() = delete;

    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t COMMAND = 15;
    static constexpr std::uint32_t SHIFT = 16;
    static constexpr std::uint32_t CONTROL = 17;
    static constexpr std::uint32_t ALTERNATE = 18;
    static constexpr std::uint32_t CAPS_LOCK = 20;
    static constexpr std::uint32_t ESCAPE = 27;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t PAGE_UP = 33;
    static constexpr std::uint32_t PAGE_DOWN = 34;
    static constexpr std::uint32_t END = 35;
    static constexpr std::uint32_t HOME = 36;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t INSERT = 45;
    static constexpr std::uint32_t DELETE = 46;
    static constexpr std::uint32_t NUMBER_0 = 48;  // to NUMBER_9 = 57
    static constexpr std::uint32_t A = 65;         // to Z = 90
    static constexpr std::uint32_t Z = 90;
    static constexpr std::uint32_t NUMPAD_0 = 96;  // to NUMPAD_9 = 105
    static constexpr std::uint32_t F1 = 112;       // to F12 = 123

    // Where a key sits when the keyboard has it twice.
    static constexpr std::uint32_t LOCATION_STANDARD = 0;
    static constexpr std::uint32_t LOCATION_LEFT = 1;
    static constexpr std::uint32_t LOCATION_RIGHT = 2;
    static constexpr std::uint32_t LOCATION_NUM_PAD = 3;

    // The character a key types on a plain keyboard layout, 0 for keys that type none.
    static constexpr std::uint32_t charCode(std::uint32_t keyCode, bool shift) {
        if (keyCode >= A && keyCode <= Z) return shift ? keyCode : keyCode + ('a' - 'A');
        if (keyCode >= NUMBER_0 && keyCode <= NUMBER_0 + 9) return keyCode;
        if (keyCode >= NUMPAD_0 && keyCode <= NUMPAD_0 + 9) return keyCode - NUMPAD_0 + '0';
        if (keyCode == SPACE || keyCode == ENTER || keyCode == TAB || keyCode == BACKSPACE || keyCode == ESCAPE)
            return keyCode;
        if (keyCode == DELETE) return 127;
        return 0;
    }
};

}  // namespace host
