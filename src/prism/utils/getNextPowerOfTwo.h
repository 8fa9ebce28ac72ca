#pragma once
#include <cstdint>

namespace prism::utils {

// The smallest power of two that is at least `number` (1 for 0 and negative numbers).
// Raises RangeError when that power does not fit a 32-bit signed integer (numbers above 2^30).
std::int32_t getNextPowerOfTwo(std::int32_t number);

}  // namespace prism::utils
