#include <gtest/gtest.h>

#include "motion/easing/Circ.h"

using motion::easing::Circ;

TEST(Circ, FractionsFollowTheQuarterCircle) {
    struct Row {
        double f, in, out, inOut;
    };
    const Row rows[] = {{0, 0, 0, 0},
                        {0.25, 0.0317542, 0.6614378, 0.0669873},
                        {0.5, 0.1339746, 0.8660254, 0.5},
                        {0.75, 0.3385622, 0.9682458, 0.9330127},
                        {1, 1, 1, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.f);
        // Durations other than 1 must give the same fractions.
        EXPECT_NEAR(Circ::easeIn(r.f * 0.4, 0, 1, 0.4), r.in, 1e-7);
        EXPECT_NEAR(Circ::easeOut(r.f * 0.4, 0, 1, 0.4), r.out, 1e-7);
        EXPECT_NEAR(Circ::easeInOut(r.f * 0.4, 0, 1, 0.4), r.inOut, 1e-7);
    }
}

TEST(Circ, StartAndChangeScaleTheCurve) {
    EXPECT_NEAR(Circ::easeOut(0.2, 100, 50, 0.4), 143.3012702, 1e-7);
    EXPECT_NEAR(Circ::easeIn(0.2, 100, -50, 0.4), 100 - 50 * 0.1339746, 1e-6);
    // Exactly half way takes the second branch and lands on b + c / 2.
    EXPECT_DOUBLE_EQ(Circ::easeInOut(1, 10, 30, 2), 25);
}
