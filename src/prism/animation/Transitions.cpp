/*
 * Maps transition names to easing functions and computes the built-in curves, which turn a
 * progress ratio into an eased ratio. Lookup, registration and the restoring guard all work on one
 * process-wide table, created with the built-in entries when first needed. The in-out and out-in
 * curves hand two simpler functions to a shared combiner, in the order their names give.
 */
#include "prism/animation/Transitions.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <unordered_map>

namespace prism::animation {

namespace {

// The transparent tag, here and in std::equal_to<>, lets find search with a string_view without
// building a std::string. That needs equal hashes for both key types, so both are hashed as a
// string_view.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};
using Registry = std::unordered_map<std::string, TransitionFunc, NameHash, std::equal_to<>>;

// Filled on first use, so registering a custom transition from a static initialiser is safe.
Registry& registry() {
    static Registry transitions{
        {std::string(Transitions::LINEAR), &Transitions::linear},
        {std::string(Transitions::EASE_IN), &Transitions::easeIn},
        {std::string(Transitions::EASE_OUT), &Transitions::easeOut},
        {std::string(Transitions::EASE_IN_OUT), &Transitions::easeInOut},
        {std::string(Transitions::EASE_OUT_IN), &Transitions::easeOutIn},
        {std::string(Transitions::EASE_IN_BACK), &Transitions::easeInBack},
        {std::string(Transitions::EASE_OUT_BACK), &Transitions::easeOutBack},
        {std::string(Transitions::EASE_IN_OUT_BACK), &Transitions::easeInOutBack},
        {std::string(Transitions::EASE_OUT_IN_BACK), &Transitions::easeOutInBack},
        {std::string(Transitions::EASE_IN_ELASTIC), &Transitions::easeInElastic},
        {std::string(Transitions::EASE_OUT_ELASTIC), &Transitions::easeOutElastic},
        {std::string(Transitions::EASE_IN_OUT_ELASTIC), &Transitions::easeInOutElastic},
        {std::string(Transitions::EASE_OUT_IN_ELASTIC), &Transitions::easeOutInElastic},
        {std::string(Transitions::EASE_IN_BOUNCE), &Transitions::easeInBounce},
        {std::string(Transitions::EASE_OUT_BOUNCE), &Transitions::easeOutBounce},
        {std::string(Transitions::EASE_IN_OUT_BOUNCE), &Transitions::easeInOutBounce},
        {std::string(Transitions::EASE_OUT_IN_BOUNCE), &Transitions::easeOutInBounce},
    };
    return transitions;
}

// The back functions' overshoot, with its successor spelt out so that no rounded sum creeps in; the
// elastic functions' period, and the quarter-period shift that makes them start and end at rest.
constexpr double kOvershoot = 1.70158;
constexpr double kOvershootPlusOne = 2.70158;
constexpr double kPeriod = 0.3;
// A quarter of the period is 0.075, which puts the sine at -1 where an elastic curve meets its
// full-strength end.
constexpr double kShift = kPeriod / 4;

}  // namespace

TransitionFunc Transitions::getTransition(std::string_view name) {
    const Registry& transitions = registry();
    const auto entry = transitions.find(name);
    // An unknown name gives an empty function, so a caller has to test the result before calling
    // it.
    return entry == transitions.end() ? TransitionFunc() : entry->second;
}

void Transitions::registerTransition(std::string_view name, TransitionFunc func) {
    // An existing name is replaced, built-in ones included; later lookups get the new function.
    registry().insert_or_assign(std::string(name), std::move(func));
}

host::ScopeGuard<> Transitions::keepRegistry(internal::Key) {
    // The whole table is copied now, and running the guard's function puts that copy back,
    // dropping names added since and undoing replacements.
    return host::ScopeGuard<>([saved = registry()] { registry() = saved; });
}

double Transitions::linear(double ratio) {
    return ratio;
}

double Transitions::easeIn(double ratio) {
    return ratio * ratio * ratio;
}

double Transitions::easeOut(double ratio) {
    // The shift to -1..0 turns the cubic round: ratio 0.5 gives (-0.5)^3 + 1 = 0.875.
    const double invRatio = ratio - 1.0;
    return invRatio * invRatio * invRatio + 1;
}

double Transitions::easeInOut(double ratio) {
    return easeCombined(easeIn, easeOut, ratio);
}

double Transitions::easeOutIn(double ratio) {
    return easeCombined(easeOut, easeIn, ratio);
}

double Transitions::easeInBack(double ratio) {
    // Negative until the ratio passes about 0.63, so the value first moves backwards: ratio 0.5
    // gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return std::pow(ratio, 2) * (kOvershootPlusOne * ratio - kOvershoot);
}

double Transitions::easeOutBack(double ratio) {
    const double invRatio = ratio - 1.0;
    // Mirrors easeInBack, so it passes the goal before settling: ratio 0.5 gives about 1.088.
    return std::pow(invRatio, 2) * (kOvershootPlusOne * invRatio + kOvershoot) + 1.0;
}

double Transitions::easeInOutBack(double ratio) {
    return easeCombined(easeInBack, easeOutBack, ratio);
}

double Transitions::easeOutInBack(double ratio) {
    return easeCombined(easeOutBack, easeInBack, ratio);
}

double Transitions::easeInElastic(double ratio) {
    // The formula misses 0 slightly at the start, giving about -0.0005, so the ends are returned
    // exactly.
    if (ratio == 0 || ratio == 1) return ratio;
    const double invRatio = ratio - 1.0;
    return -std::pow(2.0, 10.0 * invRatio) * std::sin((invRatio - kShift) * (2.0 * std::numbers::pi) / kPeriod);
}

double Transitions::easeOutElastic(double ratio) {
    // Here the miss would be at the finish: ratio 1 would give about 1.0005.
    if (ratio == 0 || ratio == 1) return ratio;
    return std::pow(2.0, -10.0 * ratio) * std::sin((ratio - kShift) * (2.0 * std::numbers::pi) / kPeriod) + 1;
}

double Transitions::easeInOutElastic(double ratio) {
    return easeCombined(easeInElastic, easeOutElastic, ratio);
}

double Transitions::easeOutInElastic(double ratio) {
    return easeCombined(easeOutElastic, easeInElastic, ratio);
}

double Transitions::easeInBounce(double ratio) {
    // The bounce-out curve turned round in both time and value: ratio 0.25 gives 1 -
    // easeOutBounce(0.75), about 0.027.
    return 1.0 - easeOutBounce(1.0 - ratio);
}

double Transitions::easeOutBounce(double ratio) {
    // This is 2.75 squared, so the first arc reaches exactly 1 at ratio 1/p. The lifts 0.75,
    // 0.9375 and 0.984375 make the later arcs meet at 1 too; changing one constant alone would
    // break the joins.
    constexpr double s = 7.5625;
    constexpr double p = 2.75;
    // Written as comparisons that hold, so that NaN falls through to the last arc.
    if (ratio < 1.0 / p) return s * std::pow(ratio, 2);
    // Ratio 0.5 lands here, near the bottom of the second arc, and gives about 0.766.
    if (ratio < 2.0 / p) return s * std::pow(ratio - 1.5 / p, 2) + 0.75;
    if (ratio < 2.5 / p) return s * std::pow(ratio - 2.25 / p, 2) + 0.9375;
    return s * std::pow(ratio - 2.625 / p, 2) + 0.984375;
}

double Transitions::easeInOutBounce(double ratio) {
    return easeCombined(easeInBounce, easeOutBounce, ratio);
}

double Transitions::easeOutInBounce(double ratio) {
    // Only the argument order differs from easeInOutBounce.
    return easeCombined(easeOutBounce, easeInBounce, ratio);
}

}  // namespace prism::animation
