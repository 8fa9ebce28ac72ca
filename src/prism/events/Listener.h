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
// A member listener holds its object weakly (listeners must not keep alive what they listen to) and
// is skipped once the object is gone; two member listeners are equal when they name the same object
// and member function. A listener made from any other callable has an identity of its own that its
// copies share: keep the Listener to remove it.
#include <any>
#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "host/core/Ref.h"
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
    bool expired() const noexcept { return !mCallable && mObject.expired(); }

    // Calls the callback with the arguments its arity asks for; does nothing once expired.
    void operator()(Event& event) const { mThunk(*this, event); }

    friend bool operator==(const Listener& a, const Listener& b) noexcept {
        return a.mThunk == b.mThunk && a.mCallable == b.mCallable &&
               a.mObject.address() == b.mObject.address() && a.mMethod == b.mMethod;
    }

    template <class T, class Method>
    static Listener member(T* object, Method method) {
        using Class = typename detail::Signature<Method>::Class;
        static_assert(std::is_base_of_v<host::RefCounted, Class>,
                      "member listeners belong to RefCounted objects");
        static_assert(std::is_convertible_v<T*, Class*>,
                      "the member function must belong to the object's class");
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "unsupported member function pointer");
        MethodBytes bytes{};
        std::memcpy(bytes.data(), &method, sizeof(Method));
        return Listener(&callMember<Method>, detail::Signature<Method>::Call::arity,
                        host::WeakRef<host::RefCounted>(static_cast<Class*>(object)), bytes, nullptr);
    }

    template <class F>
    static Listener callable(F&& function) {
        using Fn = std::decay_t<F>;
        return Listener(&callCallable<Fn>, detail::Signature<Fn>::Call::arity, nullptr, MethodBytes{},
                        std::make_shared<Fn>(std::forward<F>(function)));
    }

private:
    using Thunk = void (*)(const Listener&, Event&);
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    Listener(Thunk thunk, int arity, host::WeakRef<host::RefCounted> object, MethodBytes method,
             std::shared_ptr<void> callable)
        : mThunk(thunk),
          mArity(arity),
          mObject(std::move(object)),
          mMethod(method),
          mCallable(std::move(callable)) {}

    template <class Method>
    static void callMember(const Listener& self, Event& event) {
        using Class = typename detail::Signature<Method>::Class;
        // Held strongly for the call, so a listener that drops the last reference to its own object
        // finishes first.
        const host::Ref<host::RefCounted> object = self.mObject.lock();
        if (!object) return;
        Method method;
        std::memcpy(&method, self.mMethod.data(), sizeof(Method));
        auto* receiver = static_cast<Class*>(object.get());
        detail::Signature<Method>::Call::call(
            [&](auto&&... args) { (receiver->*method)(std::forward<decltype(args)>(args)...); }, event);
    }

    template <class Fn>
    static void callCallable(const Listener& self, Event& event) {
        detail::Signature<Fn>::Call::call(*static_cast<Fn*>(self.mCallable.get()), event);
    }

    Thunk mThunk;
    int mArity;
    host::WeakRef<host::RefCounted> mObject;  // member listeners
    MethodBytes mMethod;                      // member listeners: the member function pointer's bytes
    std::shared_ptr<void> mCallable;          // other callables: shared by copies, and their identity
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
