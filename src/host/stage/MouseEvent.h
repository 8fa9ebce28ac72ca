#pragma once
// A native mouse event, positioned in native stage pixels.
#include <string>
#include <string_view>

#include "host/core/EventSource.h"
#include "host/stage/KeyModifiers.h"

namespace host {

// The modifier flags (ctrlKey, altKey, shiftKey, commandKey) come from KeyModifiers.
class MouseEvent final : public Event, public KeyModifiers {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_UP = "mouseUp";

    MouseEvent(std::string_view type, double stageX, double stageY, bool buttonDown, KeyModifiers modifiers)
        : Event(std::string(type)),
          KeyModifiers(modifiers),
          stageX(stageX),
          stageY(stageY),
          buttonDown(buttonDown) {}

    double stageX;
    double stageY;
    bool buttonDown;
};

}  // namespace host
