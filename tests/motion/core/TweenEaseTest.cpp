/*
 * Checks that the ease wrapper stands in for an ordinary ease function without changing a result.
 * One test compares it bit for bit with the engine's own eases and with a custom one. The other
 * switches a single wrapper from plain to shaped and back, because the form it calls depends on
 * what was set last.
 */
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "motion/core/MotionEngine.h"
#include "motion/core/TweenEase.h"
#include "motion/easing/Circ.h"

using motion::core::Ease;
using motion::core::MotionEngine;
using motion::core::TweenEase;
using motion::easing::Circ;

namespace {

double cubicIn(double t, double b, double c, double d) {
    const double f = t / d;
    return c * f * f * f + b;
}

double scaled(double t, double b, double c, double d, std::span<const double> params) {
    return (params.empty() ? 1 : params[0]) * (c * t / d + b);
}

}  // namespace

// The inline forms must give the very bits the functions give: a render may not move a pixel because
// its ease was recognised.
TEST(TweenEase, EveryEaseGivesExactlyWhatItsFunctionGives) {
    struct Row {
        const char* name;
        Ease ease;
    };
    const Row rows[] = {{"default", &MotionEngine::easeOut},
                        {"circ in", &Circ::easeIn},
                        {"circ out", &Circ::easeOut},
                        {"circ in-out", &Circ::easeInOut},
                        {"custom", &cubicIn}};
    const double duration = 0.7;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TweenEase ease(row.ease);
        for (int step = 0; step <= 70; ++step) {
            const double time = step * 0.01;
            // Comparing bits rather than doubles also tells 0 from -0 and lets a NaN match the
            // same NaN.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(ease(time, duration)),
                      std::bit_cast<std::uint64_t>(row.ease(time, 0, 1, duration)))
                << "at " << time;
        }
    }
}

TEST(TweenEase, AShapedEaseGetsTheParametersUntilAPlainOneReplacesIt) {
    TweenEase ease(&Circ::easeOut);
    ease.setShaped(&scaled);
    // No parameters are set yet, so scaled falls back to a factor of 1: 1 * (1 * 1 / 2 + 0) = 0.5.
    // With {3} the same time gives 1.5.
    EXPECT_DOUBLE_EQ(ease(1, 2), 0.5);
    ease.setParams({3});
    EXPECT_DOUBLE_EQ(ease(1, 2), 1.5);
    EXPECT_EQ(ease.proxied().paramEase(), &scaled);

    ease.setPlain(&cubicIn);
    // The parameter 3 no longer counts: (1 / 2)^3 = 0.125.
    EXPECT_DOUBLE_EQ(ease(1, 2), 0.125);
    EXPECT_EQ(ease.proxied().ease(), &cubicIn);
}
