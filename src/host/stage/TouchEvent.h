#pragma once
// A native touch event: one finger, positioned in native stage pixels, with its contact size.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/EventSource.h"
#include "host/stage/KeyModifiers.h"

namespace host {

// The modifier flags (ctrlKey, altKey, shiftKey, commandKey) come from KeyModifiers.
class TouchEvent final : public Event, public KeyModifiers {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_END = "touchEnd";

    struct Contact {
        std::int32_t touchPointID = 0;
        bool isPrimaryTouchPoint = true;
        double stageX = 0;
        double stageY = 0;
        double pressure = 1;
        double sizeX = 1;
        double sizeY = 1;
    };

    TouchEvent(std::string_view type, const Contact& contact, KeyModifiers modifiers = {})
        : Event(std::string(type)),
          KeyModifiers(modifiers),
          touchPointID(contact.touchPointID),
          isPrimaryTouchPoint(contact.isPrimaryTouchPoint),
          stageX(contact.stageX),
          stageY(contact.stageY),
          pressure(contact.pressure),
          sizeX(contact.sizeX),
          sizeY(contact.sizeY) {}

    std::int32_t touchPointID;
    bool isPrimaryTouchPoint;
    double stageX;
    double stageY;
    double pressure;
    double sizeX;
    double sizeY;
};

}  // namespace host
