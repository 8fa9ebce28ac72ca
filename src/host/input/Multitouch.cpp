/*
 * Keeps one process-wide input mode, "gesture" until changed; a name outside the three constants
 * throws before the stored mode is touched.
 */
#include "host/input/Multitouch.h"

#include "host/core/Error.h"

namespace host {

namespace {
std::string gInputMode{Multitouch::GESTURE};
}

const std::string& Multitouch::inputMode() { return gInputMode; }

void Multitouch::setInputMode(std::string_view value) {
    if (value != GESTURE && value != NONE && value != TOUCH_POINT)
        throw ArgumentError("Invalid input mode: " + std::string(value));
    gInputMode = value;
}

}  // namespace host
