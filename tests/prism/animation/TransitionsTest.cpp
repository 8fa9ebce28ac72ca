/*
 * Compares the built-in easing curves with known values and checks the registry that finds them by
 * name. Lookup returns a function that maps a ratio to an eased ratio, or an empty one for an
 * unknown name. The registry is shared by the whole program, so the test that changes it does so
 * under a guard. The last test checks how two curves are joined at the middle.
 */
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "prism/animation/Transitions.h"
#include "support/InternalKey.h"

using prism::animation::TransitionFunc;
using prism::animation::Transitions;

TEST(Transitions, BuiltInsFollowTheirFormulas) {
    // The curves' values at ratios 0, 0.25, 0.5, 0.75 and 1; rounding in the last bits is no fault.
    struct Case {
        std::string_view name;
        std::array<double, 5> values;
    };
    // Ease-in cubes the ratio: 0.25 gives 0.015625. Ease-out mirrors it: 1 - 0.75^3 = 0.578125.
    // The paired curves run one half after the other at half height, so ease-in-out at 0.25 is
    // 0.5^3 / 2 = 0.0625. The back and elastic curves leave the range from 0 to 1 on purpose.
    const Case cases[] = {
        {Transitions::LINEAR, {0, 0.25, 0.5, 0.75, 1}},
        {Transitions::EASE_IN, {0, 0.015625, 0.125, 0.421875, 1}},
        {Transitions::EASE_OUT, {0, 0.578125, 0.875, 0.984375, 1}},
        {Transitions::EASE_IN_OUT, {0, 0.0625, 0.5, 0.9375, 1}},
        {Transitions::EASE_OUT_IN, {0, 0.4375, 0.5, 0.5625, 1}},
        {Transitions::EASE_IN_BACK, {0, -0.0641365625, -0.0876975, 0.1825903125, 1}},
        {Transitions::EASE_OUT_BACK, {0, 0.8174096875, 1.0876975, 1.0641365625, 1}},
        {Transitions::EASE_IN_OUT_BACK, {0, -0.04384875, 0.5, 1.04384875, 1}},
        {Transitions::EASE_OUT_IN_BACK, {0, 0.54384875, 0.5, 0.45615125, 1}},
        {Transitions::EASE_IN_ELASTIC, {0, -0.0055242717280199, -0.015625, 0.0883883476483184, 1}},
        {Transitions::EASE_OUT_ELASTIC, {0, 0.9116116523516816, 1.015625, 1.0055242717280199, 1}},
        {Transitions::EASE_IN_OUT_ELASTIC, {0, -0.0078125, 0.5, 1.0078125, 1}},
        {Transitions::EASE_OUT_IN_ELASTIC, {0, 0.5078125, 0.5, 0.4921875, 1}},
        {Transitions::EASE_IN_BOUNCE, {0, 0.02734375, 0.234375, 0.52734375, 1}},
        {Transitions::EASE_OUT_BOUNCE, {0, 0.47265625, 0.765625, 0.97265625, 1}},
        {Transitions::EASE_IN_OUT_BOUNCE, {0, 0.1171875, 0.5, 0.8828125, 1}},
        {Transitions::EASE_OUT_IN_BOUNCE, {0, 0.3828125, 0.5, 0.6171875, 1}},
    };
    const double ratios[] = {0, 0.25, 0.5, 0.75, 1};
    for (const Case& c : cases) {
        const TransitionFunc transition = Transitions::getTransition(c.name);
        // Stops the test here, before an empty function could be called below.
        ASSERT_TRUE(transition) << c.name;
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(transition(ratios[i]), c.values[i], 1e-12) << c.name << " at " << ratios[i];
    }
}

TEST(Transitions, NaNTakesTheLastBounce) {
    // Every comparison with NaN is false, so no bound catches it; the result must still be NaN and
    // not an ordinary number.
    EXPECT_TRUE(std::isnan(Transitions::easeOutBounce(std::nan(""))));
}

TEST(Transitions, RegistryMatchesNamesExactlyAndReplacesEntries) {
    {
        // The guard needs a name: an unnamed one would be destroyed at the end of this statement
        // and restore the registry before the changes are made.
        const auto keep = Transitions::keepRegistry(test_support::internalKey());
        // Differs from the built-in "easeIn" by its capital letter alone, which is enough to find
        // nothing.
        EXPECT_FALSE(Transitions::getTransition("EaseIn"));
        Transitions::registerTransition("EaseIn", [](double r) { return 2 * r; });
        EXPECT_EQ(Transitions::getTransition("EaseIn")(0.25), 0.5);
        // Registering the similar name left the built-in as it was: 0.5^3 = 0.125.
        EXPECT_EQ(Transitions::getTransition(Transitions::EASE_IN)(0.5), 0.125);

        // A function looked up before a replacement stays what it was.
        const TransitionFunc before = Transitions::getTransition(Transitions::LINEAR);
        Transitions::registerTransition(Transitions::LINEAR, [](double) { return 7.0; });
        const TransitionFunc after = Transitions::getTransition(Transitions::LINEAR);
        EXPECT_EQ(before(0.5), 0.5);
        EXPECT_EQ(after(0.5), 7.0);
    }
    // Leaving the scope put the registry back: nothing leaks into the tests that run next.
    EXPECT_FALSE(Transitions::getTransition("EaseIn"));
    EXPECT_EQ(Transitions::getTransition(Transitions::LINEAR)(0.5), 0.5);
}

TEST(Transitions, CombinedEasingTakesAnyFunctions) {
    const auto half = [](double r) { return r / 2; };
    // Below 0.5 the first function gets twice the ratio and its result is halved: half(0.5) / 2 =
    // 0.125.
    EXPECT_EQ(Transitions::easeCombined(half, Transitions::easeIn, 0.25), 0.125);
    // From 0.5 on the second function covers the upper half: easeIn(2 * 0.75 - 1) / 2 + 0.5 =
    // 0.5625.
    EXPECT_EQ(Transitions::easeCombined(half, Transitions::easeIn, 0.75), 0.5625);
}
