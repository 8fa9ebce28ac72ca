#pragma once
// A stored function value: called with an array of arguments, its result ignored.
//
// Engines keep callbacks in parameter records and call them later (a tween's completion, a delayed call),
// and some engines look callbacks up again by identity (killing the delayed calls of a function). So a
// Callback is a SharedFunction: copies share one identity, and its body is an ordinary RefCounted object
// that can stand where an engine expects an object (a delayed call's target).
//
// A bound member callback holds its receiver strongly, as a closure over the receiver would: a one-shot
// completion keeps the object it will call alive until the engine drops the callback after it has run.
#include <any>
#include <concepts>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/Ref.h"
#include "host/core/SharedFunction.h"

namespace host {

using Arguments = std::vector<std::any>;

class Callback {
public:
    using Function = SharedFunction<std::span<const std::any>>;
    // The shared body; its address is the callback's identity.
    using Body = Function::Body;

    Callback() = default;
    Callback(std::nullptr_t) {}

    // From any callable taking the argument array, or taking nothing (it then ignores the arguments).
    template <class F>
    requires(!std::same_as<std::decay_t<F>, Callback> &&
             (std::invocable<std::decay_t<F>&, std::span<const std::any>> ||
              std::invocable<std::decay_t<F>&>)) Callback(F&& function)
        : mFunction(takingArguments(std::forward<F>(function))) {}

    // Bound to a member function of `receiver`, which the callback keeps alive.
    template <class T, class Method>
    requires std::derived_from<T, RefCounted> &&
        (std::invocable<Method, T&, std::span<const std::any>> ||
         std::invocable<Method, T&>)Callback(T* receiver, Method method)
        : Callback([receiver = Ref<T>(receiver), method](std::span<const std::any> args) {
              if constexpr (std::invocable<Method, T&, std::span<const std::any>>)
                  std::invoke(method, *receiver, args);
              else
                  std::invoke(method, *receiver);
          }) {}

    // Calls the function; a null callback does nothing. The body stays alive for the whole call even if
    // the call drops the last other copy.
    void operator()(std::span<const std::any> args = {}) const { mFunction(args); }

    explicit operator bool() const noexcept { return static_cast<bool>(mFunction); }
    // The object that stands for this function wherever an identity is needed; null for a null callback.
    Body* identity() const noexcept { return mFunction.identity(); }

    friend bool operator==(const Callback& a, const Callback& b) noexcept { return a.mFunction == b.mFunction; }

private:
    template <class F>
    static Function takingArguments(F&& function) {
        if constexpr (std::invocable<std::decay_t<F>&, std::span<const std::any>>)
            return Function(std::forward<F>(function));
        else
            return Function([function = std::decay_t<F>(std::forward<F>(function))](std::span<const std::any>) mutable {
                function();
            });
    }

    Function mFunction;
};

}  // namespace host
