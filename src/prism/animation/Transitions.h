#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "host/core/ScopeGuard.h"
#include "prism/events/Internal.h"

namespace prism::animation {

// An easing function: the linear progress of a tween cycle (0 to 1) to the progress applied.
using TransitionFunc = std::function<double(double)>;

// The registry of named easing functions: the built-in ones below, and any registered later.
struct Transitions {
    Transitions() = delete;

    static constexpr std::string_view LINEAR = "linear";
    static constexpr std::string_view EASE_IN = "easeIn";
    static constexpr std::string_view EASE_OUT = "easeOut";
    static constexpr std::string_view EASE_IN_OUT = "easeInOut";
    static constexpr std::string_view EASE_OUT_IN = "easeOutIn";
    static constexpr std::string_view EASE_IN_BACK = "easeInBack";
    static constexpr std::string_view EASE_OUT_BACK = "easeOutBack";
    static constexpr std::string_view EASE_IN_OUT_BACK = "easeInOutBack";
    static constexpr std::string_view EASE_OUT_IN_BACK = "easeOutInBack";
    static constexpr std::string_view EASE_IN_ELASTIC = "easeInElastic";
    static constexpr std::string_view EASE_OUT_ELASTIC = "easeOutElastic";
    static constexpr std::string_view EASE_IN_OUT_ELASTIC = "easeInOutElastic";
    static constexpr std::string_view EASE_OUT_IN_ELASTIC = "easeOutInElastic";
    static constexpr std::string_view EASE_IN_BOUNCE = "easeInBounce";
    static constexpr std::string_view EASE_OUT_BOUNCE = "easeOutBounce";
    static constexpr std::string_view EASE_IN_OUT_BOUNCE = "easeInOutBounce";
    static constexpr std::string_view EASE_OUT_IN_BOUNCE = "easeOutInBounce";

    // The function registered under exactly that name (letter case counts), or an empty one.
    static TransitionFunc getTransition(std::string_view name);
    // Adds the name, or replaces its function; tweens that looked the name up before keep the old one.
    static void registerTransition(std::string_view name, TransitionFunc func);
    // The registry as it is now comes back when the guard goes: a test registers freely inside it.
    [[nodiscard]] static host::ScopeGuard<> keepRegistry(internal::Key);

    static double linear(double ratio);
    static double easeIn(double ratio);
    static double easeOut(double ratio);
    static double easeInOut(double ratio);
    static double easeOutIn(double ratio);
    static double easeInBack(double ratio);
    static double easeOutBack(double ratio);
    static double easeInOutBack(double ratio);
    static double easeOutInBack(double ratio);
    static double easeInElastic(double ratio);
    static double easeOutElastic(double ratio);
    static double easeInOutElastic(double ratio);
    static double easeOutInElastic(double ratio);
    static double easeInBounce(double ratio);
    static double easeOutBounce(double ratio);
    static double easeInOutBounce(double ratio);
    static double easeOutInBounce(double ratio);

    // The first half of the cycle eased by `startFunc`, the second by `endFunc`, each squeezed into half
    // the time and half the progress. Any easing function works, registered ones included.
    template <class StartFunc, class EndFunc>
    static double easeCombined(const StartFunc& startFunc, const EndFunc& endFunc, double ratio) {
        if (ratio < 0.5) return 0.5 * startFunc(2 * ratio);
        return 0.5 * endFunc(2 * (ratio - 0.5)) + 0.5;
    }
};

}  // namespace prism::animation
