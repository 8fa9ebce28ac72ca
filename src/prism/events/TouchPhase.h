#pragma once
#include <string_view>

namespace prism::events {

// The phases of a touch.
enum class TouchPhase {
    HOVER,       // a pointer over the stage, not pressed (mouse only)
    BEGAN,       // a finger or the mouse button went down
    MOVED,       // it moved while down
    STATIONARY,  // began or moved in an earlier pass and had no input since
    ENDED,       // lifted, or the application was interrupted
};

// "hover", "began", "moved", "stationary", "ended".
std::string_view toString(TouchPhase phase) noexcept;

}  // namespace prism::events
