#pragma once
// The texts of the errors this module raises, shared by the code and its tests.
#include <string_view>

namespace prism::filters::messages {

inline constexpr std::string_view NO_PASSES = "At least one pass is required.";
inline constexpr std::string_view INVALID_RESOLUTION = "Resolution must be > 0";
inline constexpr std::string_view NOT_ON_STAGE = "Filtered object must be on the stage.";
inline constexpr std::string_view STACKED_FILTERS =
    "It's currently not possible to stack filters! This limitation will be removed in a future GpuSurface version.";

}  // namespace prism::filters::messages
