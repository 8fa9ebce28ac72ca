#pragma once
// The texts of the errors this module raises, shared by the code and its tests.
#include <string_view>

namespace prism::core::messages {

inline constexpr std::string_view MATRIX_STACK_EMPTY = "popMatrix without a matching pushMatrix";

}  // namespace prism::core::messages
