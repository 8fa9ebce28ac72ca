/*
 * Checks that one seed gives the same 1000 values twice, each at least 0 and below 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/stage/Random.h"

namespace {

TEST(RandomTest, ASeedRepeatsTheSequenceInsideTheUnitInterval) {
    auto draw = [] {
        host::Random::seed(42);
        std::vector<double> values;
        for (int i = 0; i < 1000; ++i) values.push_back(host::Random::next());
        return values;
    };
    const std::vector<double> first = draw();
    // draw seeds again on every call, so the second run starts from the same state.
    EXPECT_EQ(first, draw());
    for (double v : first) {
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
}

}  // namespace
