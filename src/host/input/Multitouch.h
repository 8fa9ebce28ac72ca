#pragma once
// How the platform reports touch input: as touch events ("touchPoint") or as mouse events only.
#include <string>
#include <string_view>

namespace host {

struct Multitouch {
    Multitouch() = delete;

    static constexpr std::string_view GESTURE = "gesture";
    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view TOUCH_POINT = "touchPoint";

    static const std::string& inputMode();
    // One of the names above; ArgumentError otherwise.
    static void setInputMode(std::string_view value);
};

}  // namespace host
