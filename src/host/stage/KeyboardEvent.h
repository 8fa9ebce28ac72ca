#pragma once
// A native key event: the key's code as the platform numbers it (Keyboard.h), the character it types
// (0 for keys that type none) and where the key sits.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/EventSource.h"
#include "host/stage/KeyModifiers.h"

namespace host {

// The modifier flags (ctrlKey, altKey, shiftKey, commandKey) come from KeyModifiers.
class KeyboardEvent final : public Event, public KeyModifiers {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    KeyboardEvent(std::string_view type, std::uint32_t charCode, std::uint32_t keyCode, std::uint32_t keyLocation,
                  KeyModifiers modifiers)
        : Event(std::string(type)),
          KeyModifiers(modifiers),
          charCode(charCode),
          keyCode(keyCode),
          keyLocation(keyLocation) {}

    std::uint32_t charCode;
    std::uint32_t keyCode;
    std::uint32_t keyLocation;
};

}  // namespace host
