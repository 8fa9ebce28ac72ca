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
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "host/core/Ref.h"

namespace appbus::control {

class AppEvent;

class AppEventListener {
public:
    AppEventListener() = default;

    template <class F>
    requires(!std::same_as<std::decay_t<F>, AppEventListener> && std::invocable<std::decay_t<F>&, AppEvent&>)
    AppEventListener(F&& function) : mBody(std::make_shared<FunctionBody<std::decay_t<F>>>(std::forward<F>(function))) {}

    template <class T>
    requires std::derived_from<T, host::RefCounted>
    AppEventListener(T* receiver, void (T::*method)(AppEvent&))
        : mBody(std::make_shared<MemberBody<T>>(receiver, method)) {}

    explicit operator bool() const noexcept { return static_cast<bool>(mBody); }

    // False once a member listener's object is gone (and for the empty listener).
    bool alive() const { return mBody && mBody->alive(); }
    // The object a member listener calls, while it lives; null for function listeners.
    host::Ref<host::RefCounted> receiver() const { return mBody ? mBody->receiver() : nullptr; }
    // Calls the listener unless its object is gone.
    void operator()(AppEvent& event) const {
        if (mBody) mBody->invoke(event);
    }

    friend bool operator==(const AppEventListener& a, const AppEventListener& b) {
        if (a.mBody == b.mBody) return true;
        return a.mBody && b.mBody && a.mBody->sameAs(*b.mBody);
    }

private:
    class Body {
    public:
        virtual ~Body() = default;
        virtual void invoke(AppEvent& event) = 0;
        virtual bool alive() const { return true; }
        virtual host::Ref<host::RefCounted> receiver() const { return nullptr; }
        // Identity beyond the shared body; only member listeners have one.
        virtual bool sameAs(const Body&) const { return false; }
    };

    template <class F>
    class FunctionBody final : public Body {
    public:
        template <class G>
        explicit FunctionBody(G&& function) : mFunction(std::forward<G>(function)) {}
        void invoke(AppEvent& event) override { mFunction(event); }

    private:
        F mFunction;
    };

    template <class T>
    class MemberBody final : public Body {
    public:
        using Method = void (T::*)(AppEvent&);
        MemberBody(T* receiver, Method method) : mReceiver(receiver), mMethod(method) {}

        void invoke(AppEvent& event) override {
            // Held for the call: the listener may drop the last other reference to its own object.
            if (host::Ref<T> receiver = mReceiver.lock()) ((*receiver).*mMethod)(event);
        }
        bool alive() const override { return !mReceiver.expired(); }
        host::Ref<host::RefCounted> receiver() const override { return mReceiver.lock(); }
        bool sameAs(const Body& other) const override {
            auto* member = dynamic_cast<const MemberBody*>(&other);
            // A dead object's address may be reused by a new one, so only live receivers compare.
            return member && member->mMethod == mMethod && member->mReceiver.address() == mReceiver.address() &&
                   alive() && member->alive();
        }

    private:
        host::WeakRef<T> mReceiver;
        Method mMethod;
    };

    std::shared_ptr<Body> mBody;
};

}  // namespace appbus::control
