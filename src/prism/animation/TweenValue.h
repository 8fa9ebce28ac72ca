#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "host/core/Callback.h"
#include "host/core/Ref.h"
#include "prism/animation/Transitions.h"

namespace prism::animation {

class Tween;

// A value named in Juggler::tween: the end value of a target property, or the value of one of the
// tween's own settings (a number, a flag, a transition name or function, a callback, its arguments, or
// the next tween).
class TweenValue {
public:
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) TweenValue(Number number)
        : mValue(static_cast<double>(number)) {}
    TweenValue(bool flag) : mValue(flag) {}
    TweenValue(const char* text) : mValue(std::string(text)) {}
    TweenValue(std::string_view text) : mValue(std::string(text)) {}
    TweenValue(TransitionFunc function) : mValue(std::move(function)) {}
    TweenValue(host::Callback callback) : mValue(std::move(callback)) {}
    TweenValue(host::Arguments arguments) : mValue(std::move(arguments)) {}
    TweenValue(host::Ref<Tween> tween) : mValue(std::move(tween)) {}

    // The number, or 0 for a value of any other kind: a target property animates towards it.
    double numberOrZero() const noexcept {
        const double* number = std::get_if<double>(&mValue);
        return number ? *number : 0.0;
    }

    // The value as the tween setting `setting` takes it; TypeError when it is of another kind.
    template <class T>
    const T& as(std::string_view setting) const {
        if (const T* value = std::get_if<T>(&mValue)) return *value;
        throwKindMismatch(setting);
    }

private:
    [[noreturn]] static void throwKindMismatch(std::string_view setting);

    std::variant<double, bool, std::string, TransitionFunc, host::Callback, host::Arguments, host::Ref<Tween>>
        mValue;
};

}  // namespace prism::animation
