/*
 * Checks how a Listener adapts a member function or callable to an event call, and how it treats
 * identity and lifetime. The listener() helper takes arity and argument types from the signature;
 * a call then passes nothing, the event, or the event and its data, and raises TypeError when the
 * types do not fit. Receiver logs its calls as text, so a test can see which method ran and with
 * which values. A member listener refers to its object weakly, yet holds it for the duration of a
 * call.
 */
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "host/geom/Point.h"
#include "prism/events/EnterFrameEvent.h"
#include "prism/events/EventDispatcher.h"
#include "prism/events/KeyboardEvent.h"
#include "prism/events/Listener.h"
#include "prism/events/ResizeEvent.h"

using namespace prism::events;
using host::make;
using host::Ref;

namespace {

struct Receiver : host::RefCounted {
    std::vector<std::string> calls;
    void onNothing() { calls.push_back("none"); }
    void onEvent(Event& e) { calls.push_back("event " + e.type()); }
    void onKey(KeyboardEvent& e, std::uint32_t keyCode) {
        calls.push_back("key " + std::to_string(e.charCode()) + " " + std::to_string(keyCode));
    }
    // Taking std::any itself accepts whatever the event carries: missing data arrives as an empty
    // any, where a typed parameter would raise TypeError.
    void onAny(const Event&, const std::any& data) { calls.push_back(data.has_value() ? "data" : "null"); }
    // std::to_string prints six decimals, so 0.5 is logged as "time 0.500000".
    void onTime(EnterFrameEvent&, double time) { calls.push_back("time " + std::to_string(time)); }
    // Logs nothing; it is there to show that a const member function can be wrapped too.
    void onConst(Event&) const {}
};

}  // namespace

TEST(Listener, ArityAndArgumentsComeFromTheSignature) {
    auto receiver = make<Receiver>();
    auto dispatcher = make<EventDispatcher>();
    struct Case {
        Listener listener;
        int arity;
        Ref<Event> event;
        const char* call;
    };
    const Case cases[] = {
        {listener(receiver.get(), &Receiver::onNothing), 0, make<Event>("a"), "none"},
        {listener(receiver.get(), &Receiver::onEvent), 1, make<Event>("a"), "event a"},
        {listener(receiver.get(), &Receiver::onKey), 2, make<KeyboardEvent>("keyDown", 65, 30), "key 65 30"},
        {listener(receiver.get(), &Receiver::onAny), 2, make<Event>("a", false, 5), "data"},
        {listener(receiver.get(), &Receiver::onAny), 2, make<Event>("a"), "null"},
        {listener(receiver.get(), &Receiver::onTime), 2, make<EnterFrameEvent>("enterFrame", 0.5),
         "time 0.500000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.listener.arity(), c.arity) << c.call;
        // Registering under the event's own type makes sure the dispatch reaches this listener,
        // whether the case uses "a", "keyDown" or "enterFrame".
        dispatcher->addEventListener(c.event->type(), c.listener);
        dispatcher->dispatchEvent(*c.event);
        // The dispatcher is shared by the cases and several use type "a", so listeners left in
        // place would run again in later cases.
        dispatcher->removeEventListeners();
        // Calling back() on an empty vector is undefined, so the test stops here if the listener
        // never ran.
        ASSERT_FALSE(receiver->calls.empty());
        EXPECT_EQ(receiver->calls.back(), c.call);
    }
    EXPECT_EQ(listener([] {}).arity(), 0);
    EXPECT_EQ(listener([](Event&) {}).arity(), 1);
    EXPECT_EQ(listener([](Event&, int) {}).arity(), 2);
    EXPECT_EQ(listener(receiver.get(), &Receiver::onConst).arity(), 1);
}

TEST(Listener, MismatchedEventClassOrDataTypeRaisesTypeError) {
    auto receiver = make<Receiver>();
    struct Case {
        Listener listener;
        Ref<Event> event;
        std::string message;
    };
    const Case cases[] = {
        {listener(receiver.get(), &Receiver::onKey), make<Event>("keyDown", false, std::uint32_t{1}),
         "Listener takes an event of class KeyboardEvent, not Event"},
        {listener([](Event&, double) {}), make<Event>("a", false, 1),
         "Listener takes data of type double, not int"},
        {listener([](Event&, const host::geom::Point&) {}), make<Event>("a"),
         "Listener takes data of type Point, not null"},
    };
    for (const auto& c : cases) {
        try {
            // Called directly rather than through a dispatcher. In the first case the data is
            // already a uint32_t, so only the event class is wrong; in the other two the class
            // fits and the data does not.
            c.listener(*c.event);
            ADD_FAILURE() << c.message;
        } catch (const host::TypeError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // The mismatch is found before the method is entered, so onKey has logged nothing.
    EXPECT_TRUE(receiver->calls.empty());
    // The typed data of a resize event is a Point.
    host::geom::Point size;
    // The temporary event lives until the end of this full expression, which covers the call.
    listener([&](ResizeEvent&, const host::geom::Point& p) { size = p; })(*make<ResizeEvent>("resize", 4, 3));
    EXPECT_EQ(size, (host::geom::Point{4, 3}));
}

TEST(Listener, IdentityOfMemberAndCallableListeners) {
    auto r1 = make<Receiver>();
    auto r2 = make<Receiver>();
    const Listener lambda = listener([](Event&) {});
    const Listener copy = lambda;
    struct Case {
        Listener a, b;
        bool equal;
        const char* what;
    };
    // Member listeners are equal when both object and method match, even if formed separately.
    // Callables have no such key: copies of one listener are equal, but two lambdas with the same
    // body are not.
    const Case cases[] = {
        {listener(r1.get(), &Receiver::onEvent), listener(r1.get(), &Receiver::onEvent), true,
         "formed twice"},
        {listener(r1.get(), &Receiver::onEvent), listener(r1.get(), &Receiver::onNothing), false,
         "other method"},
        {listener(r1.get(), &Receiver::onEvent), listener(r2.get(), &Receiver::onEvent), false,
         "other object"},
        {lambda, copy, true, "copies of a callable"},
        {lambda, listener([](Event&) {}), false, "two callables"},
        {listener(r1.get(), &Receiver::onEvent), lambda, false, "member and callable"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.what;
}

TEST(Listener, MemberListenerHoldsItsObjectWeakly) {
    auto dispatcher = make<EventDispatcher>();
    auto receiver = make<Receiver>();
    const host::WeakRef<Receiver> watch(receiver);
    const Listener onEvent = listener(receiver.get(), &Receiver::onEvent);
    dispatcher->addEventListener("a", onEvent);
    int later = 0;
    // Added after the member listener, so it shows that dispatch carries on past a dead entry.
    dispatcher->addEventListener("a", listener([&] { ++later; }));

    receiver.reset();  // the listener alone does not keep the receiver
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(onEvent.expired());
    dispatcher->dispatchEventWith("a");
    EXPECT_EQ(later, 1);  // the dead listener is skipped, the others still run
}

TEST(Listener, ObjectReleasedByItsOwnListenerLivesUntilTheCallReturns) {
    // The owner field points at the test's only strong reference, so resetting it inside onEvent
    // leaves the object alive only through the hold the running call has on it. The log lives
    // outside the object because the object is gone when the result is checked.
    struct SelfReleasing : host::RefCounted {
        Ref<SelfReleasing>* owner = nullptr;
        bool finished = false;
        std::vector<bool>* log = nullptr;
        void onEvent() {
            owner->reset();
            finished = true;  // still a live object here
            log->push_back(finished);
        }
    };
    std::vector<bool> log;
    auto object = make<SelfReleasing>();
    object->owner = &object;
    object->log = &log;
    const host::WeakRef<SelfReleasing> watch(object);
    auto dispatcher = make<EventDispatcher>();
    dispatcher->addEventListener("a", listener(object.get(), &SelfReleasing::onEvent));
    dispatcher->dispatchEventWith("a");
    // A single true means the method ran once and could still write and read its own field after
    // the release.
    EXPECT_EQ(log, std::vector<bool>{true});
    // The hold ends with the call: a listener that kept its object for longer would leave this
    // reference unexpired.
    EXPECT_TRUE(watch.expired());
}
