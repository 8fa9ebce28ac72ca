/*
 * Steps tweens by hand and compares what they did to a target with an expected log or with exact
 * values. Callbacks write their name and the target's position, which shows both their order and
 * whether the properties had already been set when they ran. The other tests cover when start
 * values are read, how delay and transition may change midway, and what happens when a tween is
 * reset or pooled from within its own callbacks.
 */
#include <any>
#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Target.h"
#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "host/core/Ref.h"
#include "prism/animation/Transitions.h"
#include "prism/animation/Tween.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"
#include "support/ExpectError.h"
#include "support/InternalKey.h"

using namespace prism::animation;
using host::make;
using host::Ref;
using prism::events::Event;
using test_support::internalKey;
using test_support::Target;
using test_support::expectError;

namespace {

using Log = std::vector<std::string>;

class TweenTest : public testing::Test {
protected:
    // A callback that logs its name, its arguments and where the target stands: "name(args):x,y".
    host::Callback logged(std::string name) {
        // Captures the fixture rather than the target, so the callback reads whichever target is
        // current when it runs.
        return host::Callback([this, name](std::span<const std::any> args) {
            std::string entry = name;
            if (!args.empty()) {
                entry += "(";
                // The address tells the last argument, which closes the bracket, from the others,
                // which are followed by a comma.
                for (const std::any& arg : args) entry += std::any_cast<std::string>(arg) + (&arg == &args.back() ? ")" : ",");
            }
            log.push_back(entry + ":" + host::formatNumber(target->x()) + "," + host::formatNumber(target->y()));
        });
    }
    void logAll(Tween& tween) {
        tween.setOnStart(logged("start"));
        tween.setOnUpdate(logged("update"));
        tween.setOnRepeat(logged("repeat"));
        tween.setOnComplete(logged("complete"));
    }

    Log log;
    Ref<Target> target = make<Target>();
};

}  // namespace

TEST_F(TweenTest, TimingOfCyclesAndCallbacks) {
    // Each case tweens the target's properties to `ends` over `time` seconds, configured further by
    // `setUp`, and steps through `steps`; "|" in the log marks the end of a step.
    using Ends = std::vector<std::pair<std::string_view, double>>;
    // Holds one scenario. The expected log also decides whether the tween should be complete at
    // the end.
    struct Case {
        const char* name;
        double time;
        Ends ends;
        std::function<void(Tween&)> setUp;
        std::vector<double> steps;
        Log log;
    };
    const Ends toX100{{"x", 100}};
    // With three cycles of 1 s, a step of 2.5 finishes two cycles, each with its own update and
    // repeat, and stops at 50 in the third; start is logged once. A zero time is raised to a very
    // short one, so a step of 1/60 s already completes it. Rounding sends 2.5 to 3 and -2.5 to -2.
    const Case cases[] = {
        {"a delay holds everything back; callbacks get their arguments", 1, toX100,
         [](Tween& t) {
             // Two steps of 0.25 use up the delay exactly, and reaching its end is not yet a
             // start: nothing is logged until time goes beyond it.
             t.setDelay(0.5);
             // The arguments must be std::string objects, because logged casts to exactly that
             // type; a bare literal would be stored as a pointer and the cast would throw.
             t.setOnStartArgs({std::string("s")});
             t.setOnCompleteArgs({std::string("a"), std::string("b")});
         },
         {0.25, 0.25, 0.5, 0.5, 0.5},
         {"|", "|", "start(s):0,0", "update:50,0", "|", "update:100,0", "complete(a,b):100,0", "|", "|"}},
        {"reversed odd cycles with a pause between cycles", 1, toX100,
         [](Tween& t) {
             t.setRepeatCount(3);
             // The pause lies between cycles: after the first second a step of 0.25 passes in
             // silence, then the second cycle runs from 100 back to 0. The third goes forward
             // again, so the tween ends at 100.
             t.setRepeatDelay(0.25);
             t.setReverse(true);
         },
         {0.5, 0.5, 0.25, 0.5, 0.5, 0.25, 1, 0.5},
         {"start:0,0", "update:50,0", "|", "update:100,0", "repeat:100,0", "|", "|", "update:50,0", "|",
          "update:0,0", "repeat:0,0", "|", "|", "update:100,0", "complete:100,0", "|", "|"}},
        {"one long step runs through several cycles", 1, toX100, [](Tween& t) { t.setRepeatCount(3); },
         {2.5, 0.5},
         {"start:0,0", "update:100,0", "repeat:100,0", "update:100,0", "repeat:100,0", "update:50,0", "|",
          "update:100,0", "complete:100,0", "|"}},
        {"a zero time completes in the first step", 0, toX100, [](Tween&) {}, {1.0 / 60, 1.0 / 60},
         {"start:0,0", "update:100,0", "complete:100,0", "|", "|"}},
        {"a repeat count of 0 never completes", 0.5, toX100, [](Tween& t) { t.setRepeatCount(0); },
         {0.5, 0.5, 0.5},
         {"start:0,0", "update:100,0", "repeat:100,0", "|", "update:100,0", "repeat:100,0", "|", "update:100,0",
          "repeat:100,0", "|"}},
        {"rounding sends halves up", 1, {{"x", 5}, {"y", -5}}, [](Tween& t) { t.setRoundToInt(true); }, {0.5},
         {"start:0,0", "update:3,-2", "|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // A new target puts every property back to its start, as the case before has moved the old
        // one.
        target = make<Target>();
        auto tween = make<Tween>(target.get(), c.time);
        for (const auto& [property, end] : c.ends) tween->animate(property, end);
        c.setUp(*tween);
        logAll(*tween);
        for (double step : c.steps) {
            tween->advanceTime(step);
            log.push_back("|");
        }
        EXPECT_EQ(log, c.log);
        // Completion is expected exactly when the case's log contains a "complete" entry.
        EXPECT_EQ(tween->isComplete(), c.log.end() != std::find_if(c.log.begin(), c.log.end(), [](const std::string& e) {
                                           return e.starts_with("complete");
                                       }));
    }
}

TEST_F(TweenTest, StartValuesAreReadAtTheFirstStep) {
    auto tween = make<Tween>(target.get(), 1);
    tween->moveTo(100, 10);
    // Changed after moveTo but before the first step. The tween must start from 50, so half way is
    // 50 + (100 - 50) / 2 = 75; reading the start in moveTo would give 50.
    target->setX(50);
    tween->advanceTime(0.5);
    EXPECT_EQ(target->x(), 75);
    EXPECT_EQ(target->y(), 5);
}

TEST_F(TweenTest, ShortcutsAndTransitions) {
    auto tween = make<Tween>(target.get(), 1, Transitions::EASE_IN);
    tween->scaleTo(3);
    tween->fadeTo(0);
    tween->advanceTime(0.5);
    // Ease-in at half time gives 0.125. The scales go from 1 to 3, so 1 + 2 * 0.125 = 1.25, and
    // alpha falls from 1 to 0.875.
    EXPECT_EQ(target->scaleX(), 1.25);
    EXPECT_EQ(target->scaleY(), 1.25);
    EXPECT_EQ(target->alpha(), 0.875);

    tween->setTransition(Transitions::EASE_OUT_BOUNCE);
    EXPECT_EQ(tween->transition(), "easeOutBounce");
    tween->setTransitionFunc([](double r) { return r * r; });
    // A function set directly has no registered name, so a fixed word is reported for it.
    EXPECT_EQ(tween->transition(), "custom");
    EXPECT_EQ(tween->transitionFunc()(0.5), 0.25);
    // The next step eases with the function now held, not with the one registered before it.
    tween->advanceTime(0.25);
    // Three quarters of the time squared is 0.5625. The start values stay those of the first step,
    // so the change of curve applies to the whole range from 1.
    EXPECT_EQ(target->scaleX(), 1 + 2 * 0.5625);
    EXPECT_EQ(target->alpha(), 1 - 0.5625);
}

TEST_F(TweenTest, ErrorsNameWhatIsWrong) {
    auto tween = make<Tween>(target.get(), 1);
    expectError<host::ArgumentError>([&] { tween->setTransition("EaseIn"); },
                                     "Invalid transiton: EaseIn");
    // The name is kept although the call threw.
    EXPECT_EQ(tween->transition(), "EaseIn");
    // An empty function is refused by the constructor itself, so no such tween comes into being.
    expectError<host::ArgumentError>([&] { static_cast<void>(make<Tween>(target.get(), 1, TransitionFunc())); },
                                     "Transition must be either a string or a function");
    // Unknown properties are refused at once, not at the first step.
    expectError<host::ArgumentError>([&] { tween->animate("bogus", 1); }, "Invalid property: bogus");
    // Without a target there is nothing to animate and nothing to refuse.
    auto targetless = make<Tween>(nullptr, 1);
    targetless->animate("bogus", 1);
    targetless->advanceTime(1);
    // Time still runs without a target, so the tween finishes as usual.
    EXPECT_TRUE(targetless->isComplete());
}

TEST_F(TweenTest, DelayMovesTheCurrentTime) {
    auto tween = make<Tween>(target.get(), 1);
    tween->setDelay(0.5);
    // The delay is held as negative time: the tween itself begins when the current time passes 0.
    EXPECT_EQ(tween->currentTime(), -0.5);
    tween->advanceTime(0.25);
    tween->setDelay(0.125);
    // The step brought the time to -0.25. Shortening the delay from 0.5 to 0.125 moves it forward
    // by the difference: -0.25 + 0.375 = 0.125.
    EXPECT_EQ(tween->currentTime(), 0.125);
}

TEST_F(TweenTest, CompletionCallbackIsTakenBeforeTheRemovalRequest) {
    auto tween = make<Tween>(target.get(), 1);
    tween->animate("x", 100);
    tween->setOnComplete(logged("complete"));
    tween->setOnCompleteArgs({std::string("first")});
    tween->addEventListener(Event::REMOVE_FROM_JUGGLER, prism::events::listener([&] {
                                log.push_back("removal request");
                                // Does what a pool might do on a removal request: it resets the
                                // tween while its completion is still being handled.
                                tween->reset(target.get(), 1);
                            }));
    tween->advanceTime(1);
    // The callback and its argument were taken before the event was sent, so the reset cannot lose
    // them. The request comes first, the callback second.
    EXPECT_EQ(log, (Log{"removal request", "complete(first):100,0"}));
}

TEST_F(TweenTest, TimeLeftAfterARecyclingCompletionIsDropped) {
    auto tween = make<Tween>(target.get(), 1);
    tween->animate("x", 100);
    // The callback turns the finished tween into a new one that runs back to 0.
    tween->setOnComplete(host::Callback([&] {
        tween->reset(target.get(), 1);
        tween->animate("x", 0);
    }));
    tween->advanceTime(1.5);
    // Half a second of the step was left. Spent on the new animation it would have moved x from
    // 100 to 50; instead the new run begins at the next step.
    EXPECT_EQ(tween->currentTime(), 0);
    EXPECT_EQ(target->x(), 100);
}

TEST_F(TweenTest, ManyCyclesInOneStepDoNotGrowTheStack) {
    // A time of 0 is raised to the shortest permitted one. Without that an endless tween would
    // make no progress within a step and never return.
    auto tween = make<Tween>(target.get(), 0);
    tween->animate("x", 1);
    tween->setRepeatCount(0);
    int repeats = 0;
    tween->setOnRepeat(host::Callback([&] { ++repeats; }));
    tween->advanceTime(20);  // 200,000 cycles of 0.0001 s
    // Rounding in the repeated sums may shift the count by one.
    EXPECT_NEAR(repeats, 200000, 1);
}

TEST_F(TweenTest, PooledTweenComesBackClean) {
    auto successor = make<Tween>(target.get(), 1);
    auto tween = Tween::fromPool(internalKey(), target.get(), 1);
    tween->animate("x", 100);
    logAll(*tween);
    tween->setNextTween(successor);
    tween->addEventListener(Event::REMOVE_FROM_JUGGLER, prism::events::listener([] {}));

    // reset keeps the successor; the pool keeps it too, but hands the tween out without it.
    tween->reset(target.get(), 1);
    EXPECT_EQ(tween->nextTween(), successor);
    // Set again after reset, so that the checks below judge what the pool clears and not what
    // reset already did.
    logAll(*tween);
    // A plain pointer, since the Ref is moved away below. It stays valid because the pool now
    // holds the tween.
    Tween* const pooled = tween.get();
    Tween::toPool(internalKey(), std::move(tween));
    // The pool lets go of the target, so an idle tween does not keep it alive.
    EXPECT_EQ(pooled->target(), nullptr);
    EXPECT_EQ(pooled->nextTween(), successor);
    EXPECT_FALSE(pooled->hasEventListener(Event::REMOVE_FROM_JUGGLER));
    EXPECT_FALSE(pooled->onComplete());

    auto other = make<Target>();
    auto again = Tween::fromPool(internalKey(), other.get(), 2, Transitions::EASE_IN);
    // The very same object comes back, which makes the following checks a test of reuse and not of
    // a newly made tween.
    EXPECT_EQ(again.get(), pooled);
    EXPECT_EQ(again->target(), other.get());
    EXPECT_EQ(again->nextTween(), nullptr);
    EXPECT_EQ(again->totalTime(), 2);
    EXPECT_EQ(again->transition(), "easeIn");
    again->advanceTime(2);
    // Running the tween to its end would have called any callback left from its first use.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(target->x(), 0);
}
