#pragma once
#include <cstdint>
#include <string_view>

#include "prism/events/Event.h"

namespace prism::events {

// Raised when the view changes size; the data is a host::geom::Point holding the new width and height.
class ResizeEvent : public Event {
public:
    static constexpr std::string_view RESIZE = Event::RESIZE;

    ResizeEvent(std::string_view type, std::int32_t width, std::int32_t height, bool bubbles = false);

    // 0 when the data holds no size.
    std::int32_t width() const noexcept;
    std::int32_t height() const noexcept;
};

}  // namespace prism::events
