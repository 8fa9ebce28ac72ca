/*
 * Drives a delayed call by hand through advanceTime, without a juggler, and watches when it fires,
 * when it asks to be removed and what it keeps alive. Time adds up over steps; each finished wait
 * makes one call, and the last permitted call is followed by a single REMOVE_FROM_JUGGLER event.
 * The tests count calls and events separately because a failing callback must produce the first
 * without the second.
 */
#include <any>
#include <span>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Ref.h"
#include "prism/animation/DelayedCall.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"
#include "support/InternalKey.h"

using namespace prism::animation;
using host::make;
using host::Ref;
using prism::events::Event;
using prism::events::listener;

TEST(DelayedCall, CallsAsManyTimesAsWaitsEnd) {
    struct Case {
        const char* name;
        double delay;
        int repeatCount;
        std::vector<double> steps;
        std::vector<int> callsAfterEachStep;
        bool removalRequested;
    };
    // A zero delay is raised to 0.0001 s, so the first half step of 0.00005 does not fire and the
    // second does. With a delay of 0.5 and three repeats, a step of 2.0 fires at 0.5, 1.0 and 1.5,
    // and the remaining 0.5 s is dropped.
    const Case cases[] = {
        {"a zero delay waits the shortest time", 0, 1, {0.00005, 0.00005}, {0, 1}, true},
        {"fires in the step that ends the wait", 1, 1, {0.4, 0.4, 0.4, 0.4}, {0, 0, 1, 1}, true},
        {"one long step makes every repeat and drops the rest", 0.5, 3, {2.0, 1.0}, {3, 3}, true},
        {"a repeat count of 0 goes on for ever", 0.25, 0, {1.0, 0.25}, {4, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        int removals = 0;
        auto call = make<DelayedCall>(host::Callback([&] { ++calls; }), c.delay);
        call->setRepeatCount(c.repeatCount);
        call->addEventListener(Event::REMOVE_FROM_JUGGLER, listener([&] { ++removals; }));
        std::vector<int> callsAfterEachStep;
        for (double step : c.steps) {
            call->advanceTime(step);
            callsAfterEachStep.push_back(calls);
        }
        EXPECT_EQ(callsAfterEachStep, c.callsAfterEachStep);
        // The request is sent once, even in the cases that keep stepping after the last call.
        EXPECT_EQ(removals, c.removalRequested ? 1 : 0);
        EXPECT_EQ(call->isComplete(), c.removalRequested);
    }
}

TEST(DelayedCall, PassesItsArguments) {
    std::vector<int> received;
    auto call = make<DelayedCall>(host::Callback([&](std::span<const std::any> args) {
                                      for (const std::any& arg : args) received.push_back(std::any_cast<int>(arg));
                                  }),
                                  1, host::Arguments{1, 2});
    call->advanceTime(1);
    EXPECT_EQ(received, (std::vector<int>{1, 2}));
}

TEST(DelayedCall, AFailingCallIsNotRepeatedNorReported) {
    int calls = 0;
    int removals = 0;
    auto call = make<DelayedCall>(host::Callback([&] {
                                      ++calls;
                                      throw std::runtime_error("call failed");
                                  }),
                                  1);
    call->addEventListener(Event::REMOVE_FROM_JUGGLER, listener([&] { ++removals; }));
    // The exception passes out through advanceTime. The call counts as spent all the same: the
    // next step neither runs it again nor sends the removal event.
    EXPECT_THROW(call->advanceTime(1), std::runtime_error);
    call->advanceTime(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(removals, 0);
}

TEST(DelayedCall, ManyWaitsInOneStepDoNotGrowTheStack) {
    int calls = 0;
    auto call = make<DelayedCall>(host::Callback([&] { ++calls; }), 0);
    call->setRepeatCount(0);
    call->advanceTime(20);  // 200,000 waits of 0.0001 s
    // Adding up 0.0001 many times gathers rounding error, so one call more or less is accepted.
    EXPECT_NEAR(calls, 200000, 1);
}

TEST(DelayedCall, HoldsItsReceiverUntilTheLastCall) {
    struct Receiver : host::RefCounted {
        int calls = 0;
        void onCall() { ++calls; }
    };
    host::WeakRef<Receiver> watched;
    Ref<DelayedCall> call;
    {
        // The Ref in this block is the only one the test owns, so after the block just the
        // callback can keep the receiver alive.
        auto receiver = make<Receiver>();
        watched = receiver;
        call = make<DelayedCall>(host::Callback(receiver.get(), &Receiver::onCall), 1);
    }
    call->advanceTime(0.5);
    ASSERT_FALSE(watched.expired());
    call->advanceTime(0.5);
    // The receiver is released although the test still holds the call itself.
    EXPECT_TRUE(watched.expired());
}

TEST(DelayedCall, ResetStartsAFreshWait) {
    int first = 0;
    int second = 0;
    auto call = make<DelayedCall>(host::Callback([&] { ++first; }), 1);
    call->setRepeatCount(3);
    // One call is made and the second wait is half over. The reset must discard that half second
    // and the two calls still due.
    call->advanceTime(1.5);
    call->reset(host::Callback([&] { ++second; }), 2);
    EXPECT_EQ(call->currentTime(), 0);
    EXPECT_EQ(call->totalTime(), 2);
    EXPECT_EQ(call->repeatCount(), 1);
    // Four seconds would cover two waits of 2 s, but the reset put the repeat count back to 1, so
    // second runs once.
    call->advanceTime(4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}
