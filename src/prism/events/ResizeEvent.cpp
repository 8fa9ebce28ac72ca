/*
 * Stores the integer size as a Point of doubles in the event's data and converts it back on each
 * read, with no fields of its own.
 */
#include "prism/events/ResizeEvent.h"

#include "host/core/Numbers.h"
#include "host/geom/Point.h"

namespace prism::events {

using host::geom::Point;

ResizeEvent::ResizeEvent(std::string_view type, std::int32_t width, std::int32_t height, bool bubbles)
    : Event(type, bubbles, Point{static_cast<double>(width), static_cast<double>(height)}) {}

std::int32_t ResizeEvent::width() const noexcept {
    // The pointer form of any_cast gives null on another type instead of throwing.
    const Point* size = std::any_cast<Point>(&data());
    return size ? host::toInt32(size->x) : 0;
}

std::int32_t ResizeEvent::height() const noexcept {
    const Point* size = std::any_cast<Point>(&data());
    return size ? host::toInt32(size->y) : 0;
}

}  // namespace prism::events
