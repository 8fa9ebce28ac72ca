#pragma once
// The texts of the errors this module raises, shared by the code and its tests.
#include <string_view>

namespace prism::utils::messages {

inline constexpr std::string_view INVALID_SCALE_MODE = "Invalid scaleMode: ";
inline constexpr std::string_view POWER_OF_TWO_OUT_OF_RANGE = "No 32-bit power of two is at least ";

}  // namespace prism::utils::messages
