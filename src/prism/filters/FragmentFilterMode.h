#pragma once
#include <string_view>

namespace prism::filters {

// Where a filter's output goes relative to the unfiltered object. Any other mode acts as REPLACE.
struct FragmentFilterMode {
    FragmentFilterMode() = delete;

    // The output, then the object on top of it.
    static constexpr std::string_view BELOW = "below";
    // The output alone.
    static constexpr std::string_view REPLACE = "replace";
    // The object, then the output on top of it.
    static constexpr std::string_view ABOVE = "above";
};

}  // namespace prism::filters
