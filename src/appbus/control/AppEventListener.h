#pragma once
// A listener of the application bus: a value with identity, so it can be removed, and re-adding it is
// recognised as the same listener.
//
// A function listener gets a unique identity that its copies share: keep the listener to remove it.
// A member listener, `AppEventListener(this, &Shell::onScreenReady)`, is equal to every listener formed
// from the same object and method, so it can be removed by forming it again. It holds its object weakly;
// the bus decides whether to keep the object alive (strong references unless the subscriber asks for a
// weak one), and a listener whose object is gone is never called.
#include <concepts>
#include <type_traits>
#include <utility>

#include "host/core/Ref.h"
#include "host/core/SharedFunction.h"

namespace appbus::control {

class AppEvent;

class AppEventListener {
public:
    AppEventListener() = default;

    template <class F>
    requires(!std::same_as<std::decay_t<F>, AppEventListener> && std::invocable<std::decay_t<F>&, AppEvent&>)
    AppEventListener(F&& function) : mFunction(std::forward<F>(function)) {}

    template <class T>
    requires std::derived_from<T, host::RefCounted>
    AppEventListener(T* receiver, void (T::*method)(AppEvent&))
        : mFunction(Function::weakMember(receiver, method, [](T& object, void (T::*member)(AppEvent&),
                                                               AppEvent& event) { (object.*member)(event); })) {}

    explicit operator bool() const noexcept { return static_cast<bool>(mFunction); }

    // False once a member listener's object is gone (and for the empty listener).
    bool alive() const { return mFunction && !mFunction.expired(); }
    // The object a member listener calls, while it lives; null for function listeners.
    host::Ref<host::RefCounted> receiver() const { return mFunction.receiver(); }
    // Calls the listener unless its object is gone.
    void operator()(AppEvent& event) const { mFunction(event); }

    friend bool operator==(const AppEventListener& a, const AppEventListener& b) noexcept {
        return a.mFunction == b.mFunction;
    }

private:
    using Function = host::SharedFunction<AppEvent&>;

    Function mFunction;
};

}  // namespace appbus::control
