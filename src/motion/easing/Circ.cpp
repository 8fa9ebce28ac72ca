/*
 * Computes easing along circle arcs; the in-out form joins two half-size arcs at half the
 * duration.
 */
#include "motion/easing/Circ.h"

#include <cmath>

namespace motion::easing {

double Circ::easeIn(double t, double b, double c, double d) {
    const double f = t / d;
    return -c * (std::sqrt(1 - f * f) - 1) + b;
}

double Circ::easeOut(double t, double b, double c, double d) {
    const double f = t / d - 1;
    return c * std::sqrt(1 - f * f) + b;
}

double Circ::easeInOut(double t, double b, double c, double d) {
    double u = t / (d / 2);
    if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
    // At t = 0.75d, u goes from 1.5 to -0.5, giving about 0.933c + b.
    u -= 2;
    return c / 2 * (std::sqrt(1 - u * u) + 1) + b;
}

}  // namespace motion::easing
