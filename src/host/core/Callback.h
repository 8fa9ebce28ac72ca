#pragma once
// A stored function value: called with an array of arguments, its result ignored.
//
// Engines keep callbacks in parameter records and call them later (a tween's completion, a delayed call),
// and some engines look callbacks up again by identity (killing the delayed calls of a function). So a
// Callback is a shared, reference-counted body: copies share one identity, and that body is an ordinary
// RefCounted object that can stand where an engine expects an object (a delayed call's target).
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

namespace host {

using Arguments = std::vector<std::any>;

class Callback {
public:
    // The shared body; its address is the callback's identity.
    class Body : public RefCounted {
    public:
        virtual void invoke(std::span<const std::any> args) = 0;
    };

    Callback() = default;
    Callback(std::nullptr_t) {}

    // From any callable taking the argument array, or taking nothing (it then ignores the arguments).
    template <class F>
    requires(!std::same_as<std::decay_t<F>, Callback> &&
             (std::invocable<std::decay_t<F>&, std::span<const std::any>> ||
              std::invocable<std::decay_t<F>&>)) Callback(F&& function)
        : mBody(make<FunctionBody<std::decay_t<F>>>(std::forward<F>(function))) {}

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
    void operator()(std::span<const std::any> args = {}) const {
        if (Ref<Body> body = mBody) body->invoke(args);
    }

    explicit operator bool() const noexcept { return static_cast<bool>(mBody); }
    // The object that stands for this function wherever an identity is needed; null for a null callback.
    Body* identity() const noexcept { return mBody.get(); }

    friend bool operator==(const Callback& a, const Callback& b) noexcept { return a.mBody == b.mBody; }

private:
    template <class F>
    class FunctionBody final : public Body {
    public:
        template <class G>
        explicit FunctionBody(G&& function) : mFunction(std::forward<G>(function)) {}
        void invoke(std::span<const std::any> args) override {
            if constexpr (std::invocable<F&, std::span<const std::any>>)
                mFunction(args);
            else
                mFunction();
        }

    private:
        F mFunction;
    };

    Ref<Body> mBody;
};

}  // namespace host
