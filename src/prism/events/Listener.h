#pragma once
// Listener: a callback kept by an EventDispatcher, with an identity and an arity.
//
//   dispatcher->addEventListener(Event::ADDED, listener(this, &View::onAdded));
//   dispatcher->removeEventListener(Event::ADDED, listener(this, &View::onAdded));  // equal: removes it
//
// The arity comes from the callback's signature: no parameter, the event (Event& or a subclass), or the
// event and its data (const std::any&, or the exact type stored in the data). A subclass or typed data
// parameter is checked at each call; a mismatch raises host::TypeError.
//
// A listener is a host::SharedFunction. A member listener holds its object weakly (listeners must not
// keep alive what they listen to) and is skipped once the object is gone; two member listeners are equal
// when they name the same live object and member function. A listener made from any other callable has
// an identity of its own that its copies share: keep the Listener to remove it.
#include <any>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "host/core/Ref.h"
#include "host/core/SharedFunction.h"
#include "prism/events/Event.h"

namespace prism::events {

namespace detail {

[[noreturn]] void throwEventClassMismatch(const Event& event, const std::type_info& expected);
[[noreturn]] void throwDataTypeMismatch(const std::any& data, const std::type_info& expected);

template <class Param>
decltype(auto) eventAs(Event& event) {
    using Target = std::remove_cvref_t<Param>;
    static_assert(std::is_base_of_v<Event, Target> && std::is_lvalue_reference_v<Param>,
                  "a listener's first parameter is a reference to Event or to a subclass of Event");
    if constexpr (std::is_same_v<Target, Event>) {
        return (event);
    } else {
        auto* typed = dynamic_cast<Target*>(&event);
        if (!typed) throwEventClassMismatch(event, typeid(Target));
        return (*typed);
    }
}

template <class Param>
decltype(auto) dataAs(const std::any& data) {
    using Target = std::remove_cvref_t<Param>;
    static_assert(!std::is_lvalue_reference_v<Param> || std::is_const_v<std::remove_reference_t<Param>>,
                  "a listener takes the event's data by value or by const reference");
    if constexpr (std::is_same_v<Target, std::any>) {
        return (data);
    } else {
        const Target* typed = std::any_cast<Target>(&data);
        if (!typed) throwDataTypeMismatch(data, typeid(Target));
        return (*typed);
    }
}

// Calls a callback with as many of (event, data) as its parameter list asks for.
template <class... Params>
struct Invocation {
    static_assert(sizeof...(Params) <= 2,
                  "a listener takes no parameter, the event, or the event and its data");
};
template <>
struct Invocation<> {
    static constexpr int arity = 0;
    template <class Fn>
    static void call(Fn&& fn, Event&) {
        fn();
    }
};
template <class E>
struct Invocation<E> {
    static constexpr int arity = 1;
    template <class Fn>
    static void call(Fn&& fn, Event& event) {
        fn(eventAs<E>(event));
    }
};
template <class E, class D>
struct Invocation<E, D> {
    static constexpr int arity = 2;
    template <class Fn>
    static void call(Fn&& fn, Event& event) {
        fn(eventAs<E>(event), dataAs<D>(event.data()));
    }
};

// The Invocation and the class of a callback type: a member function, a function pointer or a
// class with one (non-template) call operator.
template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Call = Invocation<A...>;
};
template <class R, class... A>
struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};
#define PRISM_LISTENER_MEMBER_SIGNATURE(QUALIFIERS) \
    template <class R, class C, class... A>         \
    struct Signature<R (C::*)(A...) QUALIFIERS> {   \
        using Class = C;                            \
        using Call = Invocation<A...>;              \
    };
PRISM_LISTENER_MEMBER_SIGNATURE()
PRISM_LISTENER_MEMBER_SIGNATURE(const)
PRISM_LISTENER_MEMBER_SIGNATURE(noexcept)
PRISM_LISTENER_MEMBER_SIGNATURE(const noexcept)
#undef PRISM_LISTENER_MEMBER_SIGNATURE

}  // namespace detail

class Listener {
public:
    int arity() const noexcept { return mArity; }
    // True for a member listener whose object is gone.
    bool expired() const noexcept { return mFunction.expired(); }

    // Calls the callback with the arguments its arity asks for; does nothing once expired.
    void operator()(Event& event) const { mFunction(event); }

    friend bool operator==(const Listener& a, const Listener& b) noexcept { return a.mFunction == b.mFunction; }

    template <class T, class Method>
    static Listener member(T* object, Method method) {
        using Class = typename detail::Signature<Method>::Class;
        using Call = typename detail::Signature<Method>::Call;
        static_assert(std::is_base_of_v<host::RefCounted, Class>,
                      "member listeners belong to RefCounted objects");
        static_assert(std::is_convertible_v<T*, Class*>,
                      "the member function must belong to the object's class");
        return Listener(Function::weakMember(static_cast<Class*>(object), method,
                                             [](Class& receiver, Method member, Event& event) {
                                                 Call::call([&](auto&&... args) {
                                                     (receiver.*member)(std::forward<decltype(args)>(args)...);
                                                 },
                                                            event);
                                             }),
                        Call::arity);
    }

    template <class F>
    static Listener callable(F&& function) {
        using Fn = std::decay_t<F>;
        using Call = typename detail::Signature<Fn>::Call;
        return Listener(Function([function = Fn(std::forward<F>(function))](Event& event) mutable {
                            Call::call(function, event);
                        }),
                        Call::arity);
    }

private:
    using Function = host::SharedFunction<Event&>;

    Listener(Function function, int arity) : mFunction(std::move(function)), mArity(arity) {}

    Function mFunction;
    int mArity;
};

// listener(this, &View::onTouch): a member listener (see above).
template <class T, class Method>
requires std::is_member_function_pointer_v<Method> Listener listener(T* object, Method method) {
    return Listener::member(object, method);
}

// listener([&](Event& e) { ... }): a listener with an identity of its own.
template <class F>
Listener listener(F&& function) {
    return Listener::callable(std::forward<F>(function));
}

}  // namespace prism::events
