/*
 * Turns a touch phase into its lowercase name, as used in Touch's text form.
 */
#include "prism/events/TouchPhase.h"

namespace prism::events {

std::string_view toString(TouchPhase phase) noexcept {
    switch (phase) {
        case TouchPhase::HOVER: return "hover";
        case TouchPhase::BEGAN: return "began";
        case TouchPhase::MOVED: return "moved";
        case TouchPhase::STATIONARY: return "stationary";
        case TouchPhase::ENDED: return "ended";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

}  // namespace prism::events
