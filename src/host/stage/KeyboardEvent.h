#pragma once
// A native key event: the key's code as the platform numbers it (Keyboard.h), the character it types
// (0 for keys that type none) and where the key sits.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/EventSource.h"
#include "host/stage/KeyModifiers.h"

namespace host {

class KeyboardEvent final : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    KeyboardEvent(std::string_view type, std::uint32_t charCode, std::uint32_t keyCode, std::uint32_t keyLocation,
                  KeyModifiers modifiers)
        : Event(std::string(type)),
          charCode(charCode),
          keyCode(keyCode),
          keyLocation(keyLocation),
          ctrlKey(modifiers.ctrlKey),
          altKey(modifiers.altKey),
          shiftKey(modifiers.shiftKey),
          commandKey(modifiers.commandKey) {}

    std::uint32_t charCode;
    std::uint32_t keyCode;
    std::uint32_t keyLocation;
    bool ctrlKey;
    bool altKey;
    bool shiftKey;
    bool commandKey;
};

}  // namespace host
