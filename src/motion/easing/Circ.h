#pragma once
// Quarter-circle easing curves, as (elapsed time, start, total change, duration) -> value.
// Defined for 0 <= t <= d; the engine never calls an ease outside that range.
namespace motion::easing {

struct Circ {
    Circ() = delete;

    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

}  // namespace motion::easing
