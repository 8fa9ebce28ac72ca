#pragma once
#include <string_view>

namespace prism::utils {

// How a rectangle is fitted into another (RectangleUtil::fit).
struct ScaleMode {
    ScaleMode() = delete;

    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view NO_BORDER = "noBorder";
    static constexpr std::string_view SHOW_ALL = "showAll";

    static constexpr bool isValid(std::string_view scaleMode) noexcept {
        return scaleMode == NONE || scaleMode == NO_BORDER || scaleMode == SHOW_ALL;
    }
};

}  // namespace prism::utils
