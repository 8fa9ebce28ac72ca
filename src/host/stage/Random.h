#pragma once
// The platform's uniform random numbers. Seeded from the system unless a driver fixes the seed, so a
// scripted run can be repeated exactly.
#include <cstdint>

namespace host {

struct Random {
    Random() = delete;

    // A number in [0, 1).
    static double next();
    static void seed(std::uint64_t value);
};

}  // namespace host
