/*
 * Pins down how an event bus delivers: synchronously, by priority and then registration order, to
 * the listeners present when the dispatch began. Most tests use a fresh bus and a string log;
 * listeners append to the log, so one comparison shows who ran and in which order.
 * Reference-counted Shell objects subscribe with a member function, which lets call counts and a
 * "destroyed" entry reveal listener identity and lifetime. One test goes through the shared
 * instance instead and has to clean up after itself.
 */
#include "appbus/control/AppEventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appbus/control/AppEvent.h"
#include "host/core/Ref.h"

namespace appbus::control {
namespace {

using host::make;
using host::Ref;

// A subscriber like the application shell: a reference-counted object listening with a member function.
class Shell : public host::RefCounted {
public:
    // The log is borrowed, not owned, and must outlive the object because the destructor still
    // writes to it.
    explicit Shell(std::vector<std::string>* log = nullptr) : mLog(log) {}
    ~Shell() override {
        if (mLog) mLog->push_back("destroyed");
    }
    void onScreenReady(AppEvent& event) {
        ++calls;
        if (mLog) mLog->push_back(event.type());
    }
    int calls = 0;

private:
    std::vector<std::string>* mLog;
};

struct BusTest : ::testing::Test {
    AppEventDispatcher bus;
    // Declared after the bus, so destroyed before it: a Shell that logs must have left the bus
    // before the test ends.
    std::vector<std::string> log;

    // The tag is captured by value and the log through the fixture. A test that registers the same
    // listener twice or removes it keeps the returned object instead of calling this again.
    AppEventListener logging(std::string tag) {
        return [this, tag](AppEvent&) { log.push_back(tag); };
    }
    void post(const std::string& type) {
        AppEvent event(type);
        bus.dispatchEvent(event);
    }
};

TEST(AppEventDispatcherInstance, IsCreatedOnceAndCarriesPostsOfDispatch) {
    AppEventDispatcher& first = AppEventDispatcher::getInstance();
    EXPECT_EQ(&first, &AppEventDispatcher::getInstance());

    int heard = 0;
    AppEventListener listener = [&](AppEvent&) { ++heard; };
    first.addEventListener("appbusTestInstance", listener);
    AppEvent event("appbusTestInstance");
    // No bus is named here; the count of 1 below shows that the event went to the shared instance.
    EXPECT_TRUE(event.dispatch());
    // The instance outlives this test, and the listener refers to the local `heard`, so it must
    // not stay registered.
    first.removeEventListener("appbusTestInstance", listener);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(first.hasEventListener("appbusTestInstance"));
}

TEST_F(BusTest, DeliversSynchronouslyByPriorityThenRegistrationOrder) {
    bus.addEventListener("screenReady", logging("a0"));
    bus.addEventListener("screenReady", logging("b5"), false, 5);
    bus.addEventListener("screenReady", logging("c0"));
    bus.addEventListener("screenReady", logging("d-1"), false, -1);
    bus.addEventListener("screenReady", logging("e5"), false, 5);
    bus.addEventListener("addPreloader", logging("other type"));

    AppEvent event("screenReady");
    EXPECT_TRUE(bus.dispatchEvent(event));
    // The two at priority 5 lead in the order they were added, the default 0 comes next and -1
    // last. Checking the log straight after the dispatch also proves that delivery is synchronous.
    EXPECT_EQ(log, (std::vector<std::string>{"b5", "e5", "a0", "c0", "d-1"}));
}

TEST_F(BusTest, PostWithoutListenersChangesNothing) {
    bus.addEventListener("screenReady", logging("ready"));
    AppEvent event("addPreloader");
    // True means that no listener prevented the default, so a post nobody hears also returns true.
    EXPECT_TRUE(bus.dispatchEvent(event));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(bus.hasEventListener("addPreloader"));
    EXPECT_FALSE(bus.willTrigger("addPreloader"));
    EXPECT_TRUE(bus.willTrigger("screenReady"));
}

TEST_F(BusTest, SameListenerIsRegisteredOncePerPhaseAndKeepsItsFirstPriority) {
    AppEventListener once = logging("once");
    bus.addEventListener("screenReady", once);
    bus.addEventListener("screenReady", once, false, 10);  // ignored: already registered
    bus.addEventListener("screenReady", logging("high"), false, 5);
    post("screenReady");
    // "once" still has priority 0 and follows "high" at 5; had the second registration counted,
    // its 10 would have put it first.
    EXPECT_EQ(log, (std::vector<std::string>{"high", "once"}));

    bus.removeEventListener("screenReady", once);
    log.clear();
    post("screenReady");
    EXPECT_EQ(log, (std::vector<std::string>{"high"}));
}

// Identity comes from the object and the method, not from the listener value: two values formed
// for `shell` make one registration and one can remove it, while `other` with the same method
// stays separate.
TEST_F(BusTest, MemberListenerFormedAgainIsTheSameListener) {
    Ref<Shell> shell = make<Shell>();
    bus.addEventListener("screenReady", AppEventListener(shell.get(), &Shell::onScreenReady));
    bus.addEventListener("screenReady", AppEventListener(shell.get(), &Shell::onScreenReady));
    Ref<Shell> other = make<Shell>();
    bus.addEventListener("screenReady", AppEventListener(other.get(), &Shell::onScreenReady));
    post("screenReady");
    EXPECT_EQ(shell->calls, 1);
    EXPECT_EQ(other->calls, 1);

    bus.removeEventListener("screenReady", AppEventListener(shell.get(), &Shell::onScreenReady));
    post("screenReady");
    EXPECT_EQ(shell->calls, 1);
    EXPECT_EQ(other->calls, 2);
}

// The first listener edits the list in the middle of a dispatch. The removed "second" still runs
// in that round and the added "late" waits for the next one, where adding it again has no effect
// because it is already registered.
TEST_F(BusTest, DispatchRunsTheListenersItStartedWith) {
    AppEventListener second = logging("second");
    AppEventListener late = logging("late");
    bus.addEventListener("screenReady", [&](AppEvent&) {
        log.push_back("first");
        bus.removeEventListener("screenReady", second);
        bus.addEventListener("screenReady", late);
    });
    bus.addEventListener("screenReady", second);

    post("screenReady");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    post("screenReady");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(BusTest, CaptureListenersAreKeptButNeverCalled) {
    AppEventListener capture = logging("capture");
    bus.addEventListener("screenReady", capture, true);
    EXPECT_TRUE(bus.hasEventListener("screenReady"));
    post("screenReady");
    EXPECT_TRUE(log.empty());

    // The phase is part of a registration's identity, so removal must pass the same capture flag
    // as the registration did.
    bus.removeEventListener("screenReady", capture);  // the bubbling-phase registration: not this one
    EXPECT_TRUE(bus.hasEventListener("screenReady"));
    bus.removeEventListener("screenReady", capture, true);
    EXPECT_FALSE(bus.hasEventListener("screenReady"));
}

TEST_F(BusTest, StrongListenerKeepsItsObjectAliveAndWeakOneLetsItGo) {
    Shell* strong = nullptr;
    {
        Ref<Shell> shell = make<Shell>(&log);
        // A raw pointer adds no reference: it stays valid only while the bus holds the listener,
        // and must not be used after the removal below.
        strong = shell.get();
        bus.addEventListener("screenReady", AppEventListener(shell.get(), &Shell::onScreenReady));
    }
    {
        Ref<Shell> shell = make<Shell>(&log);
        // The last argument makes the hold weak, so the local Ref is the only owner and the
        // closing brace destroys the object.
        bus.addEventListener("addPreloader", AppEventListener(shell.get(), &Shell::onScreenReady), false, 0, true);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed"}));  // the weakly held one only
    EXPECT_FALSE(bus.hasEventListener("addPreloader"));
    EXPECT_EQ(bus.numListeners(), 1u) << "a weak listener whose object went is not counted";

    log.clear();
    post("screenReady");
    post("addPreloader");
    EXPECT_EQ(log, (std::vector<std::string>{"screenReady"}));
    EXPECT_EQ(strong->calls, 1);

    // Drops the last reference, so the object's "destroyed" entry appears during the removal, not
    // at the end of the test.
    bus.removeEventListener("screenReady", AppEventListener(strong, &Shell::onScreenReady));
    EXPECT_EQ(log, (std::vector<std::string>{"screenReady", "destroyed"}));
    EXPECT_EQ(bus.numListeners(), 0u);
}

TEST_F(BusTest, PreventDefaultAndStopImmediatePropagation) {
    bus.addEventListener("choice", [&](AppEvent& event) {
        log.push_back("first");
        event.preventDefault();
        event.stopImmediatePropagation();
    });
    bus.addEventListener("choice", logging("second"));

    AppEvent plain("choice");
    EXPECT_TRUE(bus.dispatchEvent(plain));  // not cancelable: preventDefault has no effect
    AppEvent cancelable("choice", false, true);
    EXPECT_FALSE(bus.dispatchEvent(cancelable));
    // One "first" per dispatch and no "second": stopping propagation works whether or not the
    // event is cancelable.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
}

// Three states are told apart: an empty optional when nothing was set, an optional holding an
// empty any for null, and an optional holding a value.
TEST(AppEvent, PayloadIsUndefinedUntilSetAndTellsNullFromValue) {
    AppEvent event("screenReady");
    EXPECT_EQ(event.type(), "screenReady");
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
    EXPECT_FALSE(event.data().has_value());

    event.setData(std::any{});
    ASSERT_TRUE(event.data().has_value());
    EXPECT_FALSE(event.data()->has_value());

    event.setData(42);
    EXPECT_EQ(std::any_cast<int>(*event.data()), 42);
}

TEST_F(BusTest, ReDispatchDeliversTheSameEventObject) {
    std::vector<const AppEvent*> seen;
    bus.addEventListener("screenReady", [&](AppEvent& event) { seen.push_back(&event); });
    AppEvent event("screenReady");
    event.setData(std::string("page 2"));
    bus.dispatchEvent(event);
    bus.dispatchEvent(event);
    // Asserted, not just expected, because the next lines index into `seen`.
    ASSERT_EQ(seen.size(), 2u);
    // Equal addresses show that listeners get the caller's own event and not a copy, on the second
    // dispatch too.
    EXPECT_EQ(seen[0], &event);
    EXPECT_EQ(seen[1], &event);
    EXPECT_EQ(std::any_cast<std::string>(*event.data()), "page 2");
}

}  // namespace
}  // namespace appbus::control
