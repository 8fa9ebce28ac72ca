/*
 * Holds the three vertical alignment words as compile-time strings; isValid compares exactly and
 * case-sensitively, so "top" passes and "Top" does not.
 */
#pragma once
#include <string_view>

namespace prism::utils {

// Vertical alignment names.
struct VAlign {
    VAlign() = delete;

    static constexpr std::string_view TOP = "top";
    static constexpr std::string_view CENTER = "center";
    static constexpr std::string_view BOTTOM = "bottom";

    static constexpr bool isValid(std::string_view vAlign) noexcept {
        return vAlign == TOP || vAlign == CENTER || vAlign == BOTTOM;
    }
};

}  // namespace prism::utils
