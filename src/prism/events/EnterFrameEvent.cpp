/*
 * Keeps the frame time as a double in the base event's data; a value of another type, even int or
 * float, reads back as 0.
 */
#include "prism/events/EnterFrameEvent.h"

namespace prism::events {

EnterFrameEvent::EnterFrameEvent(std::string_view type, double passedTime, bool bubbles)
    : Event(type, bubbles, passedTime) {}

double EnterFrameEvent::passedTime() const noexcept {
    const double* time = std::any_cast<double>(&data());
    return time ? *time : 0;
}

}  // namespace prism::events
