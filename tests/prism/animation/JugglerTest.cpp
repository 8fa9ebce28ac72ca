/*
 * Exercises the juggler as the owner of a list of animated objects that may change while it is
 * being walked. Probes write their names to a shared log, so a whole pass can be compared as a
 * sequence, and their actions alter the juggler from inside a step. Later tests run real tweens
 * and delayed calls through it, covering creation by property name, reuse from the pool, hand-over
 * to a successor and the lifetime of callback receivers.
 */
#include <any>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Probe.h"
#include "Target.h"
#include "host/core/Error.h"
#include "host/core/Ref.h"
#include "prism/animation/Juggler.h"
#include "prism/events/Event.h"
#include "support/InternalKey.h"

using namespace prism::animation;
using host::make;
using host::Ref;
using prism::events::Event;
using test_support::Probe;
using test_support::StepLog;
using test_support::Target;

namespace {

class JugglerTest : public testing::Test {
protected:
    Ref<Probe> probe(const char* name) { return make<Probe>(name, log); }
    // The names stepped by each of `passes` calls, one "|" after each.
    StepLog run(int passes) {
        // Cleared first, so that the result holds the steps of this call alone.
        log.clear();
        for (int i = 0; i < passes; ++i) {
            juggler->advanceTime(0.5);
            log.push_back("|");
        }
        return log;
    }

    // Declared before the juggler and so destroyed after it: the probes in its slots keep a
    // reference to this log.
    StepLog log;
    Ref<Juggler> juggler = make<Juggler>();
};

}  // namespace

TEST_F(JugglerTest, EmptyJugglerStillCountsTime) {
    juggler->advanceTime(0.25);
    juggler->advanceTime(0.5);
    // 0.25 and 0.5 are exact in binary, so the sum can be compared without a tolerance.
    EXPECT_EQ(juggler->elapsedTime(), 0.75);
}

TEST_F(JugglerTest, AddingTwiceKeepsOneSlotAndOneListener) {
    auto a = probe("a");
    juggler->add(a.get());
    juggler->add(a.get());
    juggler->add(nullptr);
    // Neither the second add nor the null one made a slot, or "a" would appear twice or the pass
    // would fail.
    EXPECT_EQ(run(1), (StepLog{"a", "|"}));
    a->dispatchEventWith(Event::REMOVE_FROM_JUGGLER);
    EXPECT_FALSE(juggler->contains(a.get()));
    // The juggler has to take its listener off again when the object leaves; a second listener
    // from the repeated add would still show here.
    EXPECT_FALSE(a->hasEventListener(Event::REMOVE_FROM_JUGGLER));
    EXPECT_EQ(run(1), (StepLog{"|"}));
}

TEST_F(JugglerTest, ChangesDuringAPassFollowTheSlotRules) {
    // Three objects a, b, c; during the step of `actor`, `change` runs once.
    struct Case {
        const char* name;
        int actor;
        std::function<void(Juggler&, std::vector<Ref<Probe>>&)> change;
        StepLog twoPasses;
    };
    // Each pass walks the slots that existed when it began. A removed object is skipped if its
    // turn has not come, and an added one goes behind the rest and waits. So in the last case a
    // removes b and adds it again: the first pass gives a, c and the second a, c, b.
    const Case cases[] = {
        {"an object removes itself", 0, [](Juggler& j, auto& p) { j.remove(p[0].get()); },
         {"a", "b", "c", "|", "b", "c", "|"}},
        {"an object removes a later one", 0, [](Juggler& j, auto& p) { j.remove(p[1].get()); },
         {"a", "c", "|", "a", "c", "|"}},
        {"an object removes an earlier one", 2, [](Juggler& j, auto& p) { j.remove(p[0].get()); },
         {"a", "b", "c", "|", "b", "c", "|"}},
        {"an object asks to be let go", 1,
         [](Juggler&, auto& p) { p[1]->dispatchEventWith(Event::REMOVE_FROM_JUGGLER); },
         {"a", "b", "c", "|", "a", "c", "|"}},
        {"an added object waits for the next pass", 0, [](Juggler& j, auto& p) { j.add(p[3].get()); },
         {"a", "b", "c", "|", "a", "b", "c", "d", "|"}},
        {"a purge stops the pass and keeps only what follows it", 1,
         [](Juggler& j, auto& p) {
             // Purging in b's step keeps c from being stepped in the same pass. Since d is added
             // after the purge it stays, but it first steps in the second pass.
             j.purge();
             j.add(p[3].get());
         },
         {"a", "b", "|", "d", "|"}},
        {"removed and added again goes to the end", 0,
         [](Juggler& j, auto& p) {
             j.remove(p[1].get());
             j.add(p[1].get());
         },
         {"a", "c", "|", "a", "c", "b", "|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new juggler, because the objects of the case before are still in the
        // old one.
        juggler = make<Juggler>();
        std::vector<Ref<Probe>> probes{probe("a"), probe("b"), probe("c"), probe("d")};
        // The fourth probe, d, is left out; it is there for the changes that add something.
        for (int i = 0; i < 3; ++i) juggler->add(probes[i].get());
        bool done = false;
        // The action refers to locals of this iteration, so this juggler must not be advanced
        // after the iteration ends. It takes the juggler as a plain pointer because a Ref would
        // close a ring: juggler, probe, action, juggler.
        probes[c.actor]->action = [&, j = juggler.get()] {
            // The actor may step in both passes; done limits the change to the first.
            if (!std::exchange(done, true)) c.change(*j, probes);
        };
        EXPECT_EQ(run(2), c.twoPasses);
    }
}

TEST_F(JugglerTest, AnObjectHeldByTwoJugglersIsLetGoByBoth) {
    auto other = make<Juggler>();
    auto a = probe("a");
    juggler->add(a.get());
    other->add(a.get());
    // Both jugglers listen to the same object, so one event is enough to make each of them drop
    // it.
    a->dispatchEventWith(Event::REMOVE_FROM_JUGGLER);
    EXPECT_FALSE(juggler->contains(a.get()));
    EXPECT_FALSE(other->contains(a.get()));
}

TEST_F(JugglerTest, PlainAnimatableLeavesOnlyThroughTheJuggler) {
    // Has no event dispatcher and no reference count, so it cannot ask to be let go and the
    // juggler cannot keep it alive. An explicit remove is the way out.
    struct Plain : IAnimatable {
        int steps = 0;
        void advanceTime(double) override { ++steps; }
    } plain;
    juggler->add(&plain);
    juggler->advanceTime(1);
    juggler->remove(&plain);
    juggler->advanceTime(1);
    EXPECT_EQ(plain.steps, 1);
    EXPECT_FALSE(juggler->contains(&plain));
}

TEST_F(JugglerTest, SlotsHoldObjectsUntilTheyLeave) {
    host::WeakRef<Probe> watched;
    {
        auto a = probe("a");
        watched = a;
        juggler->add(a.get());
        // Plain pointers again: a Ref to the probe inside its own action would keep the probe
        // alive for ever, and the last check would fail.
        a->action = [juggler = juggler.get(), a = a.get()] { juggler->remove(a); };
    }
    // The local Ref is gone, so the slot alone holds the probe.
    EXPECT_FALSE(watched.expired());
    // The object removes itself, dropping the slot's hold, and must survive until its step returns.
    EXPECT_EQ(run(1), (StepLog{"a", "|"}));
    EXPECT_TRUE(watched.expired());
}

TEST_F(JugglerTest, AFailingStepEndsThePassAndTheNextOneCompacts) {
    auto a = probe("a"), b = probe("b"), c = probe("c");
    juggler->add(a.get());
    juggler->add(b.get());
    juggler->add(c.get());
    // Leaves an empty slot at the front before the pass starts, so the failing step comes while
    // the list still has a gap to close.
    juggler->remove(a.get());
    bool thrown = false;
    b->action = [&] {
        if (!std::exchange(thrown, true)) throw std::runtime_error("step failed");
    };
    EXPECT_THROW(juggler->advanceTime(1), std::runtime_error);
    // The probe logs its name before it runs its action, so the failing step is recorded, and c is
    // not reached.
    EXPECT_EQ(log, (StepLog{"b"}));
    // After the interrupted pass b and c must each still have exactly one slot, in the old order.
    EXPECT_EQ(run(1), (StepLog{"b", "c", "|"}));
}

TEST_F(JugglerTest, NestedJugglerMovesItsObjectsWithTheOuterTime) {
    auto inner = make<Juggler>();
    auto a = probe("a");
    inner->add(a.get());
    // A juggler can be animated like any other object, so the outer one simply steps the inner
    // one.
    juggler->add(inner.get());
    juggler->advanceTime(0.25);
    juggler->advanceTime(0.5);
    EXPECT_EQ(inner->elapsedTime(), 0.75);
    EXPECT_EQ(a->time(), 0.75);
}

TEST_F(JugglerTest, TweenByNameAssignsSettingsAndAnimatesProperties) {
    auto target = make<Target>();
    target->setY(10);
    // One list mixes animated properties with settings of the tween: "delay" is assigned to the
    // tween, "x" and "y" are animated on the target.
    juggler->tween(target.get(), 1, {{"x", 100}, {"delay", 0.5}, {"y", "not a number"}});
    std::vector<double> xs;
    for (int i = 0; i < 4; ++i) {
        juggler->advanceTime(0.5);
        xs.push_back(target->x());
    }
    // The first step is used up by the delay of 0.5. The next two bring x to 50 and 100, and the
    // fourth finds the tween finished.
    EXPECT_EQ(xs, (std::vector<double>{0, 50, 100, 100}));
    // Text that is no number animates towards 0, so y leaves its start of 10 and does not become
    // NaN.
    EXPECT_EQ(target->y(), 0);
}

TEST_F(JugglerTest, TweenByNameRefusesWhatItCannotApply) {
    auto target = make<Target>();
    struct Case {
        const char* name;
        host::RefCounted* target;
        std::function<void(Juggler&, host::RefCounted*)> call;
        std::string message;
    };
    // Without a target even "x" is refused here, although Tween::animate accepts any name when
    // there is no target. Names that belong to the tween but cannot be set, and settings given the
    // wrong kind of value, have messages of their own.
    const Case cases[] = {
        {"an unknown name", target.get(),
         [](Juggler& j, host::RefCounted* t) { j.tween(t, 1, {{"x", 100}, {"bogus", 1}}); }, "Invalid property: bogus"},
        {"no target", nullptr, [](Juggler& j, host::RefCounted* t) { j.tween(t, 1, {{"x", 100}}); },
         "Invalid property: x"},
        {"an operation of the tween", target.get(), [](Juggler& j, host::RefCounted* t) { j.tween(t, 1, {{"animate", 1}}); },
         std::string("Cannot assign to Tween member: animate")},
        {"a value of the wrong kind", target.get(),
         [](Juggler& j, host::RefCounted* t) { j.tween(t, 1, {{"delay", "soon"}}); },
         std::string("Wrong kind of value for Tween setting: delay")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call(*juggler, c.target);
            // Reached only if the call returned normally, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const host::Error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        // In the first case "x" was valid and came before the bad name. Stepping on shows that no
        // half-configured tween was left running.
        juggler->advanceTime(1);
        EXPECT_EQ(target->x(), 0) << "nothing was added";
    }
}

TEST_F(JugglerTest, PooledTweensAreReusedWithoutStaleState) {
    auto first = make<Target>();
    auto second = make<Target>();
    int completions = 0;
    juggler->tween(first.get(), 1,
                   {{"x", 100},
                    {"delay", 0.5},
                    {"repeatCount", 2},
                    {"reverse", true},
                    {"onComplete", host::Callback([&] { ++completions; })}});
    // The delay of 0.5 and two cycles of 1 s add up to exactly 2.5. The second cycle runs
    // backwards, which is why x ends at 0.
    juggler->advanceTime(2.5);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(first->x(), 0);

    // The finished tween went back to the pool and serves again: no delay, no repeat, no callback.
    first->setX(7);
    juggler->tween(second.get(), 1, {{"y", 50}});
    juggler->advanceTime(0.5);
    // Half of 50 after half a second; a delay of 0.5 left over from the first use would give 0
    // here.
    EXPECT_EQ(second->y(), 25);
    juggler->advanceTime(1.5);
    // Two seconds have passed in all. With the old repeat count and reversal the tween would by
    // now have run back to 0.
    EXPECT_EQ(second->y(), 50);
    // If the reused tween still held the old target and its property, it would have overwritten
    // the 7.
    EXPECT_EQ(first->x(), 7);
    EXPECT_EQ(completions, 1);
}

TEST_F(JugglerTest, CompletedTweenHandsOverToItsSuccessor) {
    auto target = make<Target>();
    auto successor = make<Tween>(target.get(), 1);
    successor->animate("y", 50);
    auto first = make<Tween>(target.get(), 1);
    first->animate("x", 100);
    first->setNextTween(successor);
    auto later = probe("later");
    juggler->add(first.get());
    juggler->add(later.get());

    juggler->advanceTime(1);
    EXPECT_FALSE(juggler->contains(first.get()));
    EXPECT_TRUE(juggler->contains(successor.get()));
    // The successor is added in the middle of the pass that completed first, so it gets its first
    // step in the next one.
    EXPECT_EQ(target->y(), 0);
    juggler->advanceTime(0.5);
    EXPECT_EQ(target->y(), 25);

    // Through the juggler's own tweens too.
    auto third = make<Tween>(target.get(), 1);
    third->animate("x", 0);
    // The successor can also be given by name, as a setting whose value is a reference to a tween.
    juggler->tween(target.get(), 1, {{"alpha", 0}, {"nextTween", third}});
    juggler->advanceTime(1);
    EXPECT_TRUE(juggler->contains(third.get()));
}

TEST_F(JugglerTest, TweenRemovingItselfAndAnotherDuringItsStep) {
    auto target = make<Target>();
    auto self = make<Tween>(target.get(), 1);
    auto other = make<Tween>(target.get(), 1);
    self->animate("x", 100);
    other->animate("y", 100);
    // The tween owns this callback, so it captures plain pointers; a Ref to self would make the
    // tween hold itself.
    self->setOnUpdate(host::Callback([j = juggler.get(), s = self.get(), o = other.get()] {
        j->remove(s);
        j->remove(o);
    }));
    auto last = probe("last");
    juggler->add(self.get());
    juggler->add(other.get());
    juggler->add(last.get());

    // Two slots are emptied in the middle of the pass, yet the object behind them is stepped once
    // in each pass.
    EXPECT_EQ(run(2), (StepLog{"last", "|", "last", "|"}));
    // The update callback runs after the properties are set, so x shows the half step made before
    // the removal. The other tween had not had its turn, so y is untouched.
    EXPECT_EQ(target->x(), 50);
    EXPECT_EQ(target->y(), 0);
    EXPECT_FALSE(juggler->contains(self.get()));
    EXPECT_FALSE(other->hasEventListener(Event::REMOVE_FROM_JUGGLER));
}

TEST_F(JugglerTest, RemoveTweensTakesOnlyThatTargetsTweens) {
    auto mine = make<Target>();
    auto theirs = make<Target>();
    juggler->tween(mine.get(), 1, {{"x", 100}});
    juggler->tween(mine.get(), 1, {{"y", 100}});
    juggler->tween(theirs.get(), 1, {{"x", 100}});
    auto a = probe("a");
    juggler->add(a.get());
    juggler->removeTweens(mine.get());
    // Null matches no tween and must not be taken to mean all of them, as the steps of a and of
    // the other target show.
    juggler->removeTweens(nullptr);
    EXPECT_EQ(run(1), (StepLog{"a", "|"}));
    EXPECT_EQ(mine->x(), 0);
    EXPECT_EQ(mine->y(), 0);
    EXPECT_EQ(theirs->x(), 50);
}

TEST_F(JugglerTest, DelayedCallFiresOnceAndItsHandleNeverReachesALaterCall) {
    std::vector<int> received;
    struct Receiver : host::RefCounted {
        explicit Receiver(std::vector<int>& log) : received(log) {}
        // Refers to a list outside the receiver, so the result can still be read after the
        // receiver has been destroyed.
        std::vector<int>& received;
        void onCall(std::span<const std::any> args) { received.push_back(std::any_cast<int>(args[0])); }
    };
    // With nothing to call, no delayed call is made and the caller gets null.
    EXPECT_EQ(juggler->delayCall(nullptr, 1), nullptr);

    auto receiver = make<Receiver>(received);
    host::WeakRef<Receiver> watched = receiver;
    Ref<DelayedCall> call = juggler->delayCall(host::Callback(receiver.get(), &Receiver::onCall), 1, {42});
    receiver = nullptr;  // the call holds its receiver until it has run
    juggler->advanceTime(0.5);
    ASSERT_FALSE(watched.expired());
    EXPECT_TRUE(received.empty());
    juggler->advanceTime(0.5);
    EXPECT_EQ(received, (std::vector<int>{42}));
    // Running the call released the receiver, even though the test still holds the handle.
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(juggler->contains(call.get()));

    // The finished call's handle, kept by its maker, must stay inert while later calls come and go.
    int later = 0;
    Ref<DelayedCall> next = juggler->delayCall(host::Callback([&] { ++later; }), 1);
    // While someone keeps the handle, the finished object must not serve a new call, or both names
    // would mean the same one.
    EXPECT_NE(next.get(), call.get());
    // Removing by the old handle must not cancel the call that came later.
    juggler->remove(call.get());
    juggler->advanceTime(1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(received, (std::vector<int>{42}));
}
