#pragma once
// A native mouse event, positioned in native stage pixels.
#include <string>
#include <string_view>

#include "host/core/EventSource.h"
#include "host/stage/KeyModifiers.h"

namespace host {

class MouseEvent final : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_UP = "mouseUp";

    MouseEvent(std::string_view type, double stageX, double stageY, bool buttonDown, KeyModifiers modifiers)
        : Event(std::string(type)),
          stageX(stageX),
          stageY(stageY),
          buttonDown(buttonDown),
          ctrlKey(modifiers.ctrlKey),
          altKey(modifiers.altKey),
          shiftKey(modifiers.shiftKey),
          commandKey(modifiers.commandKey) {}

    double stageX;
    double stageY;
    bool buttonDown;
    bool ctrlKey;
    bool altKey;
    bool shiftKey;
    bool commandKey;
};

}  // namespace host
