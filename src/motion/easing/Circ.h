#pragma once
// Quarter-circle easing curves, as (elapsed time, start, total change, duration) -> value.
// Defined for 0 <= t <= d; the engine never calls an ease outside that range.
//
// Defined here so that a tween's render computes them inline; their addresses stay the same in every
// translation unit, which is how the tween recognises them (core::TweenEase).
#include <cmath>

namespace motion::easing {

struct Circ {
    Circ() = delete;

    static double easeIn(double t, double b, double c, double d) {
        const double f = t / d;
        return -c * (std::sqrt(1 - f * f) - 1) + b;
    }

    static double easeOut(double t, double b, double c, double d) {
        const double f = t / d - 1;
        return c * std::sqrt(1 - f * f) + b;
    }

    static double easeInOut(double t, double b, double c, double d) {
        double u = t / (d / 2);
        if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
        u -= 2;
        return c / 2 * (std::sqrt(1 - u * u) + 1) + b;
    }
};

}  // namespace motion::easing
