/*
 * Holds the three horizontal alignment words as compile-time strings; isValid compares exactly and
 * case-sensitively, so "left" passes and "Left" does not.
 */
#pragma once
#include <string_view>

namespace prism::utils {

// Horizontal alignment names.
struct HAlign {
    HAlign() = delete;

    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view CENTER = "center";
    static constexpr std::string_view RIGHT = "right";

    static constexpr bool isValid(std::string_view hAlign) noexcept {
        return hAlign == LEFT || hAlign == CENTER || hAlign == RIGHT;
    }
};

}  // namespace prism::utils
