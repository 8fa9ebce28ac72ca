/*
 * Checks tweens from creation to release: how vars become values on a target, when callbacks fire,
 * which tweens overwrite or kill others, and when the engine lets go of finished ones. A tween
 * made here is registered in the shared engine under its target. Passes at chosen clock times then
 * move it, so results follow from arithmetic and not from waiting. Tests that need a known start
 * time call startAt first, because a new tween takes its start from the last pass. Cases that
 * reuse the engine in a loop either reset and attach it again or rely on overwriting to clear the
 * previous row.
 */
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "motion/MotionFixture.h"
#include "motion/MotionTween.h"
#include "motion/easing/Circ.h"

using host::Ref;
using motion::MotionTween;
using motion::Vars;
using motion::easing::Circ;
using motion::test::Box;

namespace {

// Adds a view of the engine's master list, which keeps finished tweens until a sweep, so its
// counts can differ from the number of tweens still moving.
class MotionTweenTest : public motion::test::MotionFixture {
protected:
    // The tweens listed under `target`.
    std::size_t listed(const host::RefCounted* target) {
        auto& table = engine().masterList();
        const auto it = table.find(target);
        // A target with no entry and a target with an empty list both give 0. Tests that must tell
        // them apart ask masterList().count instead.
        return it == table.end() ? 0 : it->second->size();
    }
};

// Ignores its arguments and gives 0.5 even at the end of the tween, so a final value of 100 cannot
// have come from the ease.
double halfwayEase(double, double, double, double) {
    return 0.5;
}

// (t / d) to the power of its first parameter (1 without one).
double powerEase(double t, double b, double c, double d, std::span<const double> params) {
    // With one parameter of 3, halfway through, 0.5 cubed is 0.125, which puts a 0 to 100 slide at
    // 12.5. Without parameters the power is 1 and the slide is linear.
    return c * std::pow(t / d, params.empty() ? 1 : params[0]) + b;
}

// A record wrapped in another, as a typed record builder hands it over.
Vars wrapped(Vars inner) {
    // Both keys matter: the flag marks the record as a wrapper, and the real settings are looked
    // up under "vars".
    return Vars().set("isGSVars", true).set("vars", inner);
}

}  // namespace

TEST_F(MotionTweenTest, TimingsAgainstTheClock) {
    struct Row {
        const char* name;
        std::function<Vars()> vars;
        std::vector<std::pair<double, double>> msAndX;  // pass time after the creation at 5000 ms, x after it
    };
    // The default ease is 1 - (1 - t)², so a quarter of the way gives 1 - 0.5625, or 43.75. The
    // circular eases give sqrt(1 - 0.25) = 0.86603 halfway out and 1 minus that, 0.13397, halfway
    // in. With the 0.4 s delay, +900 ms is local time 0.5, hence 75 again.
    const Row rows[] = {
        {"default ease",
         [] { return Vars().set("x", 100); },
         {{250, 43.75}, {500, 75}, {1000, 100}, {2000, 100}}},
        {"circular out",
         [] { return Vars().set("x", 100).ease(Circ::easeOut); },
         {{500, 86.60254}, {1000, 100}}},
        {"circular in",
         [] { return Vars().set("x", 100).ease(Circ::easeIn); },
         {{500, 13.39746}, {1000, 100}}},
        {"delay",
         [] { return Vars().set("x", 100).delay(0.4); },
         {{300, 0}, {400, 0}, {900, 75}, {1400, 100}}},
        {"end value whatever the ease gives",
         [] { return Vars().set("x", 100).ease(halfwayEase); },
         {{100, 50}, {999, 50}, {1000, 100}}},
        {"non-number ease ignored", [] { return Vars().set("x", 100).set("ease", "fast"); }, {{500, 75}}},
        {"ease parameters as one number",
         [] { return Vars().set("x", 100).set("ease", powerEase).set("easeParams", 3); },
         {{500, 12.5}, {1000, 100}}},
        {"ease parameters as an array",
         [] { return Vars().set("x", 100).set("ease", powerEase).set("easeParams", host::Arguments{2.0}); },
         {{500, 25}}},
        {"parameterised ease without parameters",
         [] { return Vars().set("x", 100).set("ease", powerEase); },
         {{500, 50}}},
        {"ease of four ignores parameters",
         [] { return Vars().set("x", 100).ease(Circ::easeIn).set("easeParams", 7); },
         {{500, 13.39746}}},
        {"wrapped record",
         [] { return wrapped(Vars().set("x", 100).ease(Circ::easeOut)); },
         {{500, 86.60254}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The engine is one shared instance, so every row repeats the fixture's set-up. The box
        // goes back to 0 as well, because the slide begins from whatever x holds.
        engine().reset();
        engine().attach(stage);
        box->setX(0);
        startAt(5000);
        MotionTween::to(box, 1, r.vars());
        for (const auto& [ms, x] : r.msAndX) {
            // The tween starts at 5 s, the time of the pass in startAt, so the offsets in a row
            // count from there and have to rise from one to the next.
            passAt(5000 + ms);
            EXPECT_NEAR(box->x(), x, 1e-5) << "at +" << ms << " ms";
        }
    }
}

TEST_F(MotionTweenTest, FramesTweensCountPasses) {
    // The duration of 10 counts passes here. After five of them half the tween is done, and the
    // default ease gives 75.
    MotionTween::to(box, 10, Vars().set("x", 100).useFrames());
    passes(5, 1000);  // wall time is irrelevant
    EXPECT_DOUBLE_EQ(box->x(), 75);
    // The clock stands still for these four passes, yet the tween moves on to frame 9 of 10, where
    // the ease gives 99. The tenth pass lands on exactly 100.
    passes(4, 0);
    EXPECT_LT(box->x(), 100);
    passes(1, 0);
    EXPECT_EQ(box->x(), 100);
}

TEST_F(MotionTweenTest, CallbacksRunInOrderAndStartValuesAreReadAfterTheDelay) {
    // The last pass is at 1 s and the delay is 0.5 s, so the tween starts at 1.5 s and the pass at
    // 1200 ms is still inside the delay.
    startAt(1000);
    Ref<Box> target = box;
    auto logged = [this](const char* what) { return note(what); };
    MotionTween::to(
        box, 1,
        Vars()
            .set("x", 100)
            .delay(0.5)
            .set("onInit", logged("init"))
            .onStart(logged("start"))
            .onUpdate([this, target] { log.push_back("update x=" + std::to_string(int(target->x()))); })
            .onComplete(logged("complete")));
    passAt(1200);
    box->setX(50);  // moved during the delay: the tween starts from here
    passAt(1500);   // local time exactly 0 changes nothing
    EXPECT_TRUE(log.empty());
    // Local time 0.5: x has gone three quarters of the way from 50 to 100, which is 87.5, and the
    // int cast logs 87. Init, start and the first update all happen in this one pass.
    passAt(2000);
    passAt(2500);
    EXPECT_EQ(log, (std::vector<std::string>{"init", "start", "update x=87", "update x=100", "complete"}));
}

TEST_F(MotionTweenTest, TextValuesAreChangesRelativeToTheStart) {
    struct Row {
        motion::core::Value value;
        double end;
    };
    // Only a number is an end value. Text is parsed, with spaces and hex allowed, and added to the
    // start of 200, so " 0x10 " gives 216; true counts as a change of 1.
    const Row rows[] = {{"-50", 150}, {"+20", 220}, {" 0x10 ", 216}, {true, 201}, {100.0, 100}};
    for (const Row& r : rows) {
        box->setX(200);
        // Duration 0 renders inside the call, so the rows need neither a pass nor a clock time.
        MotionTween::to(box, 0, Vars().set("x", r.value));
        EXPECT_EQ(box->x(), r.end);
    }
}

TEST_F(MotionTweenTest, ZeroDurationCompletesInsideTo) {
    bool completed = false;
    // x is written through a setter and alpha straight into its field, so the immediate render
    // covers both kinds of property.
    auto tween = MotionTween::to(box, 0, Vars().set("x", 50).set("alpha", 0).onComplete([&] {
        completed = true;
        EXPECT_EQ(box->x(), 50);  // values are written before the callback
    }));
    EXPECT_TRUE(completed);
    EXPECT_EQ(box->alpha(), 0);
    // The tween is already finished when the caller gets it, and the returned reference is what
    // keeps it readable.
    EXPECT_TRUE(tween->gc);
}

TEST_F(MotionTweenTest, ImmediateRenderFalseHoldsAZeroDurationTweenUntilTheNextPass) {
    startAt(0);
    // A zero duration would normally render inside the call. The number 0 counts as false here, so
    // the write waits for the pass at 16 ms.
    MotionTween::to(box, 0, Vars().set("x", 50).set("immediateRender", 0));
    EXPECT_EQ(box->x(), 0);
    passAt(16);
    EXPECT_EQ(box->x(), 50);
}

TEST_F(MotionTweenTest, OverwriteRule) {
    // Each case starts a 1 s slide of x at 0 ms and, at 500 ms, does `second`; then runs to 3000 ms.
    struct Row {
        const char* name;
        std::function<void()> second;
        // Without interference the slide is at 1 - 0.4² = 84 at 600 ms. A value of 75 means it
        // stopped where the pass at 500 ms had left it.
        double xAt600;  // where the slide has got to one pass after `second`
        std::vector<std::string> log;
    };
    // Overwriting goes by target and not by property: a tween of y, or one with no properties,
    // still stops the slide of x. It also happens at creation, so a delay does not postpone it.
    const Row rows[] = {
        {"a pure timer stops the slide and its onComplete",
         [this] { MotionTween::to(box, 1, Vars().onComplete(note("timer"))); },
         75,
         {"timer"}},
        {"a new tween still in its delay stops the slide at once",
         [this] { MotionTween::to(box, 0.1, Vars().set("y", 10).delay(2).onComplete(note("delayed"))); },
         75,
         {"delayed"}},
        {"overwrite 0 lets the slide run on",
         [this] { MotionTween::to(box, 1, Vars().set("y", 10).overwrite(0).onComplete(note("second"))); },
         84,
         {"slide", "second"}},
        {"another object's tween does not touch the slide",
         [this] { MotionTween::to(host::make<Box>(), 1, Vars().set("x", 10).onComplete(note("other"))); },
         84,
         {"slide", "other"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine().reset();
        engine().attach(stage);
        log.clear();
        box->setX(0);
        startAt(0);
        MotionTween::to(box, 1, Vars().set("x", 100).onComplete(note("slide")));
        // Renders the slide at 75 and also sets the time from which `second` starts its tween.
        passAt(500);
        r.second();
        passAt(600);
        EXPECT_NEAR(box->x(), r.xAt600, 0.01);
        // Late enough for the longest case, which starts at 0.5 s, waits 2 s and runs 0.1 s. Where
        // both tweens finish in this pass, their callbacks come in creation order.
        passAt(3000);
        EXPECT_EQ(log, r.log);
    }
}

TEST_F(MotionTweenTest, OverwriteValuesOtherThanZeroMeanOverwriteAll) {
    struct Row {
        motion::core::Value overwrite;
        bool firstSurvives;
    };
    // The value is cut to a whole number before it is compared with 0, so -0.5 and 0.9 both keep
    // the first tween while -1 and 2 do not. Text is converted first, and a missing value
    // overwrites.
    const Row rows[] = {{motion::core::Value(), false},
                        {-1, false},
                        {-0.5, true},
                        {0, true},
                        {0.9, true},
                        {"0", true},
                        {1, false},
                        {2, false}};
    for (const Row& r : rows) {
        // This tween has no overwrite setting, so it also clears whatever the previous row left on
        // the box, and each row counts from one.
        auto first = MotionTween::to(box, 1, Vars().set("x", 1));
        auto second = MotionTween::to(box, 1, Vars().set("y", 1).set("overwrite", r.overwrite));
        EXPECT_EQ(!first->gc, r.firstSurvives) << r.overwrite.toNumber();
        EXPECT_EQ(listed(box.get()), r.firstSurvives ? 2u : 1u);
    }
}

TEST_F(MotionTweenTest, ATweenMadeByACompletionCallbackSurvives) {
    startAt(0);
    // The inner tween has the same target and overwrites by default, while the outer one is still
    // in its completion callback. Neither may undo the other: x reaches 100, then the new tween
    // runs from 1 s to 2 s.
    MotionTween::to(box, 1, Vars().set("x", 100).onComplete([this] {
        MotionTween::to(box, 1, Vars().set("x", 0).onComplete(note("back")));
    }));
    passAt(1000);
    EXPECT_EQ(box->x(), 100);
    passAt(2000);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"back"}));
}

TEST_F(MotionTweenTest, FromSetsTheGivenValuesAtOnceAndTweensBack) {
    startAt(0);
    box->setX(300);
    // The handle is kept so that the keys written by from can be read back; the record is shared
    // with the tween and not copied.
    Vars vars = Vars().set("x", 0).set("alpha", 0);
    MotionTween::from(box, 1, vars);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_TRUE(vars["runBackwards"].isTruthy());  // the caller's record is written
    EXPECT_TRUE(vars["immediateRender"].isTruthy());
    passAt(500);
    // Halfway, the default ease has covered three quarters of the way from 0 back to 300.
    EXPECT_DOUBLE_EQ(box->x(), 225);
    passAt(1000);
    EXPECT_EQ(box->x(), 300);
    EXPECT_EQ(box->alpha(), 1);

    // An explicit immediateRender false is kept: nothing moves before the first pass.
    box->setX(300);
    MotionTween::from(box, 1, Vars().set("x", 0).set("immediateRender", false));
    EXPECT_EQ(box->x(), 300);
}

TEST_F(MotionTweenTest, WrappedRecordsAreUnwrappedAndFromWritesIntoTheInnerOne) {
    startAt(0);
    box->setX(300);
    // Kept apart from the wrapper to show that the flags of from land in the record that holds the
    // properties.
    Vars inner = Vars().set("x", 0);
    MotionTween::from(box, 1, wrapped(inner));
    EXPECT_EQ(box->x(), 0);
    EXPECT_TRUE(inner["runBackwards"].isTruthy());
    passAt(1000);
    EXPECT_EQ(box->x(), 300);

    // A wrapper that carries no record is an empty one: a wait.
    const Ref<MotionTween> wait =
        MotionTween::to(box, 1, Vars().set("isGSVars", true).onComplete(note("done")));
    // The callback was set on the wrapper itself, and a wrapper's own keys are not carried over.
    EXPECT_FALSE(wait->vars.has("onComplete"));
    // Keys of a wrapped record are checked like any others.
    EXPECT_THROW(MotionTween::to(box, 1, wrapped(Vars().set("z", 1))), host::ArgumentError);
}

TEST_F(MotionTweenTest, EaseParametersNameTheEaseTheyGoTo) {
    startAt(0);
    Vars vars = Vars().set("x", 100).set("ease", powerEase).set("easeParams", 2);
    MotionTween::to(box, 1, vars);
    passAt(100);
    // The ease that will receive the parameters is stored in the record under "proxiedEase", here
    // in its five-argument form.
    EXPECT_EQ(vars["proxiedEase"].paramEase(), &powerEase);
    // Assigning inside the call makes vars refer to the new record before the tween gets it, so
    // the next check reads the record this tween uses. With no ease named, the engine's default is
    // the one stored.
    MotionTween::to(box, 1, vars = Vars().set("x", 0).set("easeParams", 2));
    passAt(200);
    EXPECT_EQ(vars["proxiedEase"].ease(), engine().defaultEase);
}

TEST_F(MotionTweenTest, DelayedCallsAndKillingThem) {
    startAt(0);
    std::vector<double> got;
    // The argument list arrives as untyped values, so each call must pass a double for the cast to
    // succeed.
    host::Callback record(
        [&](std::span<const std::any> args) { got.push_back(std::any_cast<double>(args[0])); });
    MotionTween::delayedCall(0.5, record, {1.0});
    MotionTween::delayedCall(0.7, record,
                             {2.0});  // a second call of one function does not overwrite the first
    passAt(499);
    EXPECT_TRUE(got.empty());
    passAt(500);
    EXPECT_EQ(got, (std::vector<double>{1}));
    passAt(700);
    EXPECT_EQ(got, (std::vector<double>{1, 2}));

    MotionTween::delayedCall(0.5, record, {3.0});
    // Matches by callback, so the pending call with 3 is dropped and the list stays as it was
    // after 700 ms.
    MotionTween::killDelayedCallsTo(record);
    passAt(2000);
    EXPECT_EQ(got, (std::vector<double>{1, 2}));

    // Frames: after three passes.
    MotionTween::delayedCall(3, record, {4.0}, true);
    // The delay of 3 is a number of passes here, so two of them are not enough, whatever time they
    // cover.
    passes(2, 16);
    EXPECT_EQ(got.size(), 2u);
    passes(1, 16);
    EXPECT_EQ(got, (std::vector<double>{1, 2, 4}));
}

TEST_F(MotionTweenTest, KillTweensOfWithCompleteFinishesThemAndKeepsATweenItsCallbackMade) {
    startAt(0);
    auto other = host::make<Box>();
    // The callback runs in the middle of the kill and adds a tween to the very target being
    // cleared. That tween must stay registered, or y would not reach 50 later.
    MotionTween::to(box, 1, Vars().set("x", 100).onComplete([this] {
        log.push_back("done");
        MotionTween::to(box, 1, Vars().set("y", 50));
    }));
    // Lasts 10 s so that it is still under way when it is killed, and x stays below 100.
    MotionTween::to(other, 10, Vars().set("x", 100).onComplete(note("other")));
    passAt(500);
    // Completing writes the end value and runs the callback inside this call, without a pass. The
    // new tween therefore starts at 0.5 s and ends at 1.5 s.
    MotionTween::killTweensOf(box.get(), true);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_EQ(listed(box.get()), 1u);  // the new tween's entry
    passAt(1500);
    EXPECT_EQ(box->y(), 50);

    MotionTween::killTweensOf(other.get());  // without complete: stops where it is, no callback
    EXPECT_EQ(listed(other.get()), 0u);
    passAt(3000);
    EXPECT_LT(other->x(), 100);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(MotionTweenTest, KillTweensOfWithVarsTakesOnlyThoseProperties) {
    startAt(0);
    auto both = MotionTween::to(box, 1, Vars().set("x", 100).set("y", 100));
    // Overwrite 0 keeps the first tween alive, so two tweens drive y and the kill has to reach
    // both.
    auto onlyY = MotionTween::to(box, 1, Vars().set("y", 100).overwrite(0));
    passAt(500);
    // Only the key names count: y is given as 0 here although the tweens head for 100. The
    // temporary record lives until the call returns.
    MotionTween::killTweensOf(box.get(), false, &Vars().set("y", 0));
    EXPECT_FALSE(both->gc);
    EXPECT_TRUE(onlyY->gc);  // left with nothing
    const double y = box->y();
    passAt(1000);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(box->y(), y);

    // Killed before the first render: the property is never built.
    auto waiting = MotionTween::to(box, 1, Vars().set("x", 0).set("alpha", 0).delay(1));
    // The tween starts at 2 s, so its start values have not been read yet. Dropping alpha now must
    // still hold when x and alpha would be set up, and alpha stays 1.
    MotionTween::killTweensOf(box.get(), false, &Vars().set("alpha", 0));
    passAt(3000);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->alpha(), 1);
}

TEST_F(MotionTweenTest, SweepDropsFinishedTweensAndEmptyTargets) {
    startAt(0);
    auto other = host::make<Box>();
    MotionTween::to(box, 0.1, Vars().set("x", 1));
    auto lasting = MotionTween::to(other, 100, Vars().set("x", 1));
    // The sweep comes with every 60th pass and startAt made the first one. The box's tween ended
    // after 100 ms but stays listed until then.
    passes(58, 16);  // 59 passes so far
    EXPECT_EQ(listed(box.get()), 1u);
    passes(1, 16);
    EXPECT_EQ(engine().masterList().count(box.get()), 0u);
    EXPECT_EQ(listed(other.get()), 1u);

    // Unlike killTweensOf, which removes the entry at once, kill leaves it for the sweep.
    lasting->kill();  // disabled after a sweep: the next one drops it
    passes(59, 16);
    EXPECT_EQ(listed(other.get()), 1u);
    passes(1, 16);
    EXPECT_EQ(engine().masterList().count(other.get()), 0u);
}

TEST_F(MotionTweenTest, BadTargetsAndKeysAreRefusedBeforeAnythingIsRegistered) {
    try {
        MotionTween::to(nullptr, 1, Vars().set("x", 1));
        FAIL();
    } catch (const host::Error& e) {
        EXPECT_STREQ(e.what(), "Cannot tween a null object.");
    }
    try {
        MotionTween::to(box, 1, Vars().set("x", 1).set("wobble", 2));
        FAIL();
    } catch (const host::ArgumentError& e) {
        // One unknown key refuses the whole record, even though x is a valid property.
        EXPECT_STREQ(e.what(), "Invalid property: wobble");
    }
    // Checking comes before registering, so neither refused call leaves an entry for its target.
    EXPECT_TRUE(engine().masterList().empty());
    EXPECT_THROW(MotionTween::delayedCall(1, nullptr), host::Error);
}

TEST_F(MotionTweenTest, TimeScaleOfATweenTargetIsTweenedNotUsed) {
    startAt(0);
    auto slow = MotionTween::to(
        box, 10, Vars().set("x", 100).ease([](double t, double, double, double d) { return t / d; }));
    // On an ordinary target this key would set the new tween's own speed. Since the target is
    // itself a tween, it is treated as a property to animate, and the scaler keeps running at 1.
    auto scaler = MotionTween::to(slow, 1, Vars().set("timeScale", 3));
    EXPECT_EQ(scaler->timeScale(), 1);
    passAt(1000);
    EXPECT_EQ(slow->timeScale(), 3);
}

TEST_F(MotionTweenTest, PassRunsBeforeTheFramesOwnListenersOnTheStage) {
    double seen = -1;
    auto frame = stage.addEventListener("enterFrame", [&](host::Event&) { seen = box->x(); });
    // Order of attachment would put the engine second. That the listener still sees 100 in the
    // same turn shows that the pass goes first.
    engine().attach(stage);  // attached after the frame's listener
    startAt(0);
    MotionTween::to(box, 1, Vars().set("x", 100));
    passAt(1000);
    EXPECT_EQ(seen, 100);
    engine().detach();
    MotionTween::to(box, 1, Vars().set("x", 0));
    // Once detached, the engine gets no pass from the stage's event, so x stays where the first
    // tween left it.
    passAt(2000);
    EXPECT_EQ(box->x(), 100);
}

TEST_F(MotionTweenTest, CompletionReceiverLivesUntilTheTweenIsDropped) {
    struct Receiver : host::RefCounted {
        explicit Receiver(bool& gone) : gone(gone) {}
        ~Receiver() override { gone = true; }
        void done() { called = true; }
        bool& gone;
        bool called = false;
    };
    bool gone = false;
    bool called = false;
    startAt(0);
    {
        auto receiver = host::make<Receiver>(gone);
        MotionTween::to(box, 0.5,
                        Vars().set("x", 1).onComplete(host::Callback(receiver.get(), &Receiver::done)));
        // Overwrite 0 lets the first tween live to call done at 0.5 s. This one ends at 1 s and
        // reads the flag while it still holds the receiver.
        MotionTween::to(box, 1, Vars().set("y", 1).overwrite(0).onComplete([&called, r = receiver] {
            called = r->called;
        }));
    }
    EXPECT_FALSE(gone);
    // Covers 2040 ms, enough for both tweens to end and for a sweep to follow.
    passes(120, 17);
    EXPECT_TRUE(called);
    EXPECT_TRUE(gone);  // both tweens swept: nothing holds the receiver any more
}

// A completion holds its receiver until the sweep drops its finished tween, so it may be the last hold,
// and a receiver that goes stops its parts' tweens in this same engine (a screen ending its scope). A
// reset, as at the end of a run, is done, not halfway through its tables, when the receivers reach it.
TEST_F(MotionTweenTest, AResetIsDoneBeforeTheReceiversOfCompletionsGo) {
    struct Screen : host::RefCounted {
        explicit Screen(int& gone) : gone(gone) {}
        // Runs inside reset and calls back into the same engine, so the tables have to be empty
        // and usable by then. Killing the tweens of a target that has no entry must do no harm.
        ~Screen() override {
            motion::core::MotionEngine& running = motion::core::MotionEngine::instance();
            EXPECT_FALSE(running.started()) << "the engine was still running when a receiver went";
            EXPECT_TRUE(running.masterList().empty());
            MotionTween::killTweensOf(part.get());
            ++gone;
        }
        void done() {}
        int& gone;
        Ref<Box> part = host::make<Box>();
    };
    int gone = 0;
    startAt(0);
    // After each turn of the loop only the completion callback holds that screen. Several screens
    // make reset release many receivers, each of which calls back in.
    for (int i = 0; i < 20; ++i) {
        auto screen = host::make<Screen>(gone);
        MotionTween::to(screen->part, 1, Vars().set("x", 1));
        MotionTween::to(host::make<Box>(), 0.25,
                        Vars().set("x", 1).onComplete(host::Callback(screen.get(), &Screen::done)));
    }
    passAt(500);  // the completions have run; their tweens wait for the sweep
    // Only two passes have run, so no sweep has released anything and the reset below has to do
    // it.
    ASSERT_EQ(gone, 0);
    engine().reset();
    EXPECT_EQ(gone, 20);
    EXPECT_FALSE(engine().started());
    EXPECT_TRUE(engine().masterList().empty());
}

TEST_F(MotionTweenTest, ManyTweensFinishingInOnePassAreReleasedWithoutDeepRecursion) {
    startAt(0);
    // If releasing one tween released the next from within it, this many would nest deeply enough
    // to exhaust the stack.
    std::vector<Ref<Box>> boxes(50000);
    for (auto& b : boxes) {
        b = host::make<Box>();
        MotionTween::to(b, 0.01, Vars().set("x", 1));
    }
    passAt(16);
    // Drops the test's own holds, so the sweep in the passes below is what releases the boxes
    // along with their tweens.
    boxes.clear();
    passes(59, 16);
    EXPECT_TRUE(engine().masterList().empty());
}
