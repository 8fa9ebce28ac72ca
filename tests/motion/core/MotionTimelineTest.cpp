/*
 * Checks how tweens and timelines keep time: where a start falls, how pausing, reversing,
 * restarting and changing the duration move it, and how a timeline walks its children while
 * callbacks change the list. Local time is the parent's time minus the start time, scaled by the
 * time scale, so most expectations can be worked out from the pass times alone. The linear ease
 * makes x on the usual slide equal to the percentage of the duration played. Order in the log
 * shows the order of the children in their timeline.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "motion/MotionFixture.h"
#include "motion/MotionTween.h"
#include "motion/core/MotionTimeline.h"

using host::Ref;
using motion::MotionTween;
using motion::Vars;
using motion::core::MotionTimeline;
using motion::test::Box;

namespace {

// Replaces the default ease so that a local time of 0.5 s in a 1 s slide reads as x = 50.
double linear(double t, double, double, double d) {
    return t / d;
}

class MotionTimelineTest : public motion::test::MotionFixture {
protected:
    // A linear 1 s slide of x from 0 to 100.
    Ref<MotionTween> slide(Vars vars = Vars()) {
        // The slide begins from the current x, so a second slide in the same test needs it back at
        // 0.
        box->setX(0);
        return MotionTween::to(box, 1, vars.set("x", 100).ease(linear));
    }
};

}  // namespace

TEST_F(MotionTimelineTest, StartsAtTheRootsLastPassPlusTheDelay) {
    auto early = MotionTween::to(box, 1, Vars().set("x", 1).delay(0.25));  // before any pass
    // No pass has run, so the root's time is still 0 and the start is the delay alone.
    EXPECT_EQ(early->startTime(), 0.25);
    passAt(10000);
    auto late = MotionTween::to(host::make<Box>(), 1, Vars().set("x", 1).delay(0.8));
    EXPECT_EQ(late->startTime(), 10.8);
    passAt(10799);
    // Local time is -0.001 here and is reported as 0, not as a negative time.
    EXPECT_EQ(late->currentTime(), 0);
    passAt(10900);
    EXPECT_NEAR(late->currentTime(), 0.1, 1e-9);
}

TEST_F(MotionTimelineTest, PauseAndResumeShiftTheStartByThePausedSpan) {
    startAt(0);
    auto tween = slide();
    passAt(5000 - 4500);  // half way
    tween->pause();
    passAt(3000);
    EXPECT_EQ(box->x(), 50);
    tween->resume();
    // The pause lasted from 0.5 s to 3 s, and those 2.5 s are added to the start of 0. At 3.25 s
    // the local time is then 0.75.
    EXPECT_EQ(tween->startTime(), 2.5);
    passAt(3250);
    EXPECT_EQ(box->x(), 75);
}

TEST_F(MotionTimelineTest, ReverseStaysReversedAndPlaysBackToTheStart) {
    startAt(0);
    auto tween = slide(Vars().set("onReverseComplete", note("back")));
    passAt(600);
    tween->reverse();
    // Calling it twice does not turn the tween forward again.
    tween->reverse();
    EXPECT_TRUE(tween->reversed());
    passAt(800);
    // The tween turned round at 0.6 s and has played back for 0.2 s, so it stands at 0.4.
    EXPECT_NEAR(box->x(), 40, 1e-9);
    passAt(1300);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"back"}));
    EXPECT_TRUE(tween->gc);
}

TEST_F(MotionTimelineTest, RestartPlaysAgainWithOrWithoutTheDelay) {
    startAt(0);
    auto tween = slide(Vars().delay(0.5));
    passAt(2000);
    EXPECT_EQ(box->x(), 100);
    tween->restart();
    // The start value is back at once, without waiting for a pass, even though the tween had
    // already finished at 1.5 s.
    EXPECT_EQ(box->x(), 0);
    passAt(2500);
    EXPECT_EQ(box->x(), 50);
    tween->restart(true);
    // The restart happens at 2.5 s, and the delay of 0.5 s is added to that.
    EXPECT_EQ(tween->startTime(), 3.0);  // local time -0.5: the delay is played again
    EXPECT_EQ(box->x(), 0);
    passAt(2900);
    EXPECT_EQ(box->x(), 0);
    passAt(3500);
    EXPECT_EQ(box->x(), 50);
}

TEST_F(MotionTimelineTest, DurationChangesKeepTheProgressFraction) {
    startAt(0);
    auto tween = slide();
    passAt(250);
    tween->setDuration(2);
    // A quarter had been played, and a quarter of 2 s is 0.5 s, so x does not jump. The start
    // moves back to -0.25 s, which makes the pass at 750 ms land halfway.
    EXPECT_EQ(tween->currentTime(), 0.5);
    EXPECT_EQ(box->x(), 25);
    passAt(750);
    EXPECT_EQ(box->x(), 50);

    // From a zero duration there is no fraction to keep: the times stay finite.
    auto timer = MotionTween::to(host::make<Box>(), 0, Vars().delay(1));
    // Keeping the fraction means dividing by the old duration, which is 0 here and would spoil the
    // start time.
    timer->setDuration(3);
    EXPECT_TRUE(std::isfinite(timer->startTime()));
    EXPECT_EQ(timer->duration(), 3);
}

TEST_F(MotionTimelineTest, CompleteRendersTheEndOnceOrOnlyFinishes) {
    startAt(0);
    int calls = 0;
    auto tween = slide(Vars().onComplete([&] { ++calls; }));
    passAt(300);
    // Renders the end and runs the callback inside the call, without a pass.
    tween->complete();
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tween->gc);

    // Starts at 0.3 s, the time of the last pass, so by 600 ms it has played 0.3 s and x is 30.
    auto other = slide(Vars().onComplete([&] { ++calls; }));
    passAt(600);
    other->complete(true);  // finishes where it is; the time has not reached the end, so no callback
    EXPECT_NEAR(box->x(), 30, 1e-9);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(other->gc);
}

TEST_F(MotionTimelineTest, TheWalkGoesOnWhenCallbacksRemoveTheCurrentOrTheNextChild) {
    startAt(0);
    auto a = host::make<Box>(), b = host::make<Box>(), c = host::make<Box>();
    // Declared before the first tween because that tween's callback refers to it; it is filled in
    // before the pass that runs the callback.
    Ref<MotionTween> second;
    MotionTween::to(a, 0.5, Vars().set("x", 1).onComplete([&] {
        log.push_back("a");
        second->kill();  // the tween the walk would visit next
    }));
    second = MotionTween::to(b, 0.5, Vars().set("x", 1).onComplete(note("b")));
    MotionTween::to(c, 0.5, Vars().set("x", 1).onComplete(note("c")));
    passAt(500);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(c->x(), 1);
    // The pass at 500 ms would have been this tween's first render, so a kill just before it
    // leaves x untouched.
    EXPECT_EQ(b->x(), 0);
}

TEST_F(MotionTimelineTest, InsertingALinkedTweenAgainMovesItToTheEnd) {
    startAt(0);
    auto first = MotionTween::to(host::make<Box>(), 1, Vars().onComplete(note("first")));
    auto second = MotionTween::to(host::make<Box>(), 1, Vars().onComplete(note("second")));
    auto& root = engine().rootTimeline();
    // The tween is already a child of the root. It must be unlinked and added again, not linked
    // twice, so it now completes after the second one.
    root.insert(*first, 0);
    passAt(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));

    // Removing what is not in the list does nothing.
    root.remove(*first);
    auto elsewhere = host::make<MotionTimeline>();
    auto third = MotionTween::to(host::make<Box>(), 1, Vars().onComplete(note("third")));
    // The tween belongs to the root, so another timeline must leave it alone; it still completes
    // at 2 s.
    elsewhere->remove(*third);
    passAt(2000);
    EXPECT_EQ(log.back(), "third");
}

TEST_F(MotionTimelineTest, ChildTimelinesScaleTheTimeOfTheirChildren) {
    startAt(0);
    auto fast = host::make<MotionTimeline>(Vars().set("timeScale", 2));
    box->setX(0);
    // The "timeline" key puts the tween under `fast` instead of the root. At scale 2, 250 ms of
    // root time is 0.5 s for the tween.
    MotionTween::to(box, 1, Vars().set("x", 100).ease(linear).set("timeline", fast));
    passAt(250);
    EXPECT_EQ(box->x(), 50);
    passAt(500);
    EXPECT_EQ(box->x(), 100);
}

TEST_F(MotionTimelineTest, PausedInVarsWaitsUntilResumed) {
    startAt(0);
    auto tween = slide(Vars().set("paused", true));
    passAt(2000);
    EXPECT_EQ(box->x(), 0);
    // Resuming at 2 s moves the start there, so 2500 ms is the halfway point.
    tween->play();
    passAt(2500);
    EXPECT_EQ(box->x(), 50);
}

TEST_F(MotionTimelineTest, TheChildrenLeftWhenMostHaveFinishedKeepTheirOrderAndCanStillBeRemoved) {
    startAt(0);
    std::vector<Ref<MotionTween>> lasting;
    for (const char* name : {"a", "b", "c"}) {
        lasting.push_back(MotionTween::to(host::make<Box>(), 1, Vars().set("x", 1).onComplete(note(name))));
        // Short tweens sit between the lasting ones, so the survivors are not neighbours and their
        // places shift once the short ones leave.
        for (int i = 0; i < 4; ++i) MotionTween::to(host::make<Box>(), 0.1, Vars().set("x", 1));
    }
    passAt(200);  // twelve of fifteen have finished and left
    // Removal must still find the right child after the list has shrunk.
    lasting[1]->kill();
    EXPECT_TRUE(lasting[1]->gc);
    auto late = MotionTween::to(host::make<Box>(), 1, Vars().set("x", 1).onComplete(note("late")));
    engine().rootTimeline().insert(*lasting[0], 0);  // to the end, same start
    passAt(1000);
    // The order is now c, late, a. The late tween started at 0.2 s and ends at 1.2 s, so this pass
    // completes only the other two.
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a"}));
    passAt(1500);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "late"}));
}
