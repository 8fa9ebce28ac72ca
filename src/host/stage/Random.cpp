#include "host/stage/Random.h"

#include <random>

namespace host {

namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
}  // namespace

// The top 53 bits scaled: every value is exact and 1.0 is never reached.
double Random::next() { return static_cast<double>(engine()() >> 11) * 0x1.0p-53; }

void Random::seed(std::uint64_t value) { engine().seed(value); }

}  // namespace host
