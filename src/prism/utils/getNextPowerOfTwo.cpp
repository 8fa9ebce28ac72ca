/*
 * Doubles from 1 until the number is reached, so 5 gives 8 and 8 stays 8, then checks the range
 * before narrowing.
 */
#include "prism/utils/getNextPowerOfTwo.h"

#include <limits>
#include <string>

#include "host/core/Error.h"
#include "prism/utils/Messages.h"

namespace prism::utils {

std::int32_t getNextPowerOfTwo(std::int32_t number) {
    std::int64_t result = 1;  // 64 bits: doubling past 2^30 must not overflow
    while (result < number) result <<= 1;
    // 2^30 + 1 leads to 2^31, one past the maximum.
    if (result > std::numeric_limits<std::int32_t>::max())
        throw host::RangeError(std::string(messages::POWER_OF_TWO_OUT_OF_RANGE) + std::to_string(number));
    return static_cast<std::int32_t>(result);
}

}  // namespace prism::utils
