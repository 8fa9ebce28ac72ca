#pragma once
// SharedFunction<Args...>: a callable value with an identity, the one way this code base builds
// callbacks that can be found again (framework listeners, bus listeners, engine callbacks, native
// event handlers).
//
// - A function body is made once and shared by every copy: copies are equal, and the body's address is
//   the identity (an engine may use it as the object that stands for the function).
// - A member body calls a member function of a reference-counted object. Two member functions formed
//   apart from the same live object and member function are equal, so a listener can be removed by
//   forming it again. A weak member body holds its object weakly (a listener must not keep alive what it
//   listens to) and does nothing once the object is gone; dead objects compare unequal, because a new
//   object may take the old one's address.
//
// Calls keep the body alive for their whole length, so a function may drop the last other copy of
// itself. Bodies are counted like every other object here (Ref), on one thread.
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "host/core/Ref.h"

namespace host {

template <class... Args>
class SharedFunction {
public:
    class Body : public RefCounted {
    public:
        virtual void invoke(Args... args) = 0;
        // Identity beyond the shared body: only member bodies have one.
        virtual bool sameAs(const Body&) const noexcept { return false; }
        // True for a weak member body whose object is gone.
        virtual bool expired() const noexcept { return false; }
        // The object a member body calls, while it lives.
        virtual Ref<RefCounted> receiver() const { return nullptr; }
    };

    SharedFunction() = default;
    SharedFunction(std::nullptr_t) {}

    template <class F>
    requires(!std::derived_from<std::decay_t<F>, SharedFunction> && std::invocable<std::decay_t<F>&, Args...>)
    SharedFunction(F&& function) : mBody(make<FunctionBody<std::decay_t<F>>>(std::forward<F>(function))) {}

    // A member function of `object`, held weakly. `call(object, method, args...)` runs it, so the caller
    // decides how the arguments reach the member function's parameters.
    template <class T, class Method, class Call>
    requires std::derived_from<T, RefCounted>
    [[nodiscard]] static SharedFunction weakMember(T* object, Method method, Call call) {
        return SharedFunction(make<WeakMemberBody<T, Method, Call>>(object, method, std::move(call)));
    }

    // Does nothing for a null function and for a weak member whose object is gone.
    void operator()(Args... args) const {
        if (const Ref<Body> body = mBody) body->invoke(std::forward<Args>(args)...);
    }

    explicit operator bool() const noexcept { return static_cast<bool>(mBody); }
    [[nodiscard]] bool expired() const noexcept { return mBody && mBody->expired(); }
    // The object that stands for this function wherever an identity is needed; null for a null function.
    [[nodiscard]] Body* identity() const noexcept { return mBody.get(); }
    // The object of a member function while it lives; null otherwise.
    [[nodiscard]] Ref<RefCounted> receiver() const { return mBody ? mBody->receiver() : nullptr; }

    friend bool operator==(const SharedFunction& a, const SharedFunction& b) noexcept {
        return a.mBody == b.mBody || (a.mBody && b.mBody && a.mBody->sameAs(*b.mBody));
    }

private:
    explicit SharedFunction(Ref<Body> body) : mBody(std::move(body)) {}

    template <class F>
    class FunctionBody final : public Body {
    public:
        template <class G>
        explicit FunctionBody(G&& function) : mFunction(std::forward<G>(function)) {}
        void invoke(Args... args) override { mFunction(std::forward<Args>(args)...); }

    private:
        F mFunction;
    };

    template <class T, class Method, class Call>
    class WeakMemberBody final : public Body {
    public:
        WeakMemberBody(T* object, Method method, Call call)
            : mObject(object), mMethod(method), mCall(std::move(call)) {}

        void invoke(Args... args) override {
            // Held for the call: the member function may drop the last other reference to its object.
            if (const Ref<T> object = mObject.lock()) mCall(*object, mMethod, std::forward<Args>(args)...);
        }
        bool sameAs(const Body& other) const noexcept override {
            const auto* member = dynamic_cast<const WeakMemberBody*>(&other);
            return member && member->mMethod == mMethod && member->mObject.address() == mObject.address() &&
                   !expired() && !member->expired();
        }
        bool expired() const noexcept override { return mObject.expired(); }
        Ref<RefCounted> receiver() const override { return mObject.lock(); }

    private:
        WeakRef<T> mObject;
        Method mMethod;
        Call mCall;
    };

    Ref<Body> mBody;
};

}  // namespace host
