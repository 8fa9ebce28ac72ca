#pragma once
#include <string_view>

#include "prism/events/Event.h"

namespace prism::events {

// Raised once per frame; the data is the time since the previous frame.
class EnterFrameEvent : public Event {
public:
    static constexpr std::string_view ENTER_FRAME = Event::ENTER_FRAME;

    EnterFrameEvent(std::string_view type, double passedTime, bool bubbles = false);

    // Seconds since the previous frame; 0 when the data holds no time (null reads as 0).
    double passedTime() const noexcept;
};

}  // namespace prism::events
