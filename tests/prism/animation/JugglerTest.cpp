#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Probe.h"
#include "host/core/Ref.h"
#include "prism/animation/Juggler.h"
#include "prism/events/Event.h"

using namespace prism::animation;
using host::make;
using host::Ref;
using prism::events::Event;
using test_support::Probe;
using test_support::StepLog;

namespace {

class JugglerTest : public testing::Test {
protected:
    Ref<Probe> probe(const char* name) { return make<Probe>(name, log); }
    // The names stepped by each of `passes` calls, one "|" after each.
    StepLog run(int passes) {
        log.clear();
        for (int i = 0; i < passes; ++i) {
            juggler->advanceTime(0.5);
            log.push_back("|");
        }
        return log;
    }

    StepLog log;
    Ref<Juggler> juggler = make<Juggler>();
};

}  // namespace

TEST_F(JugglerTest, EmptyJugglerStillCountsTime) {
    juggler->advanceTime(0.25);
    juggler->advanceTime(0.5);
    EXPECT_EQ(juggler->elapsedTime(), 0.75);
}

TEST_F(JugglerTest, AddingTwiceKeepsOneSlotAndOneListener) {
    auto a = probe("a");
    juggler->add(a.get());
    juggler->add(a.get());
    juggler->add(nullptr);
    EXPECT_EQ(run(1), (StepLog{"a", "|"}));
    a->dispatchEventWith(Event::REMOVE_FROM_JUGGLER);
    EXPECT_FALSE(juggler->contains(a.get()));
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
        juggler = make<Juggler>();
        std::vector<Ref<Probe>> probes{probe("a"), probe("b"), probe("c"), probe("d")};
        for (int i = 0; i < 3; ++i) juggler->add(probes[i].get());
        bool done = false;
        probes[c.actor]->action = [&, j = juggler.get()] {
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
    a->dispatchEventWith(Event::REMOVE_FROM_JUGGLER);
    EXPECT_FALSE(juggler->contains(a.get()));
    EXPECT_FALSE(other->contains(a.get()));
}

TEST_F(JugglerTest, PlainAnimatableLeavesOnlyThroughTheJuggler) {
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
        a->action = [juggler = juggler.get(), a = a.get()] { juggler->remove(a); };
    }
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
    juggler->remove(a.get());
    bool thrown = false;
    b->action = [&] {
        if (!std::exchange(thrown, true)) throw std::runtime_error("step failed");
    };
    EXPECT_THROW(juggler->advanceTime(1), std::runtime_error);
    EXPECT_EQ(log, (StepLog{"b"}));
    EXPECT_EQ(run(1), (StepLog{"b", "c", "|"}));
}

TEST_F(JugglerTest, NestedJugglerMovesItsObjectsWithTheOuterTime) {
    auto inner = make<Juggler>();
    auto a = probe("a");
    inner->add(a.get());
    juggler->add(inner.get());
    juggler->advanceTime(0.25);
    juggler->advanceTime(0.5);
    EXPECT_EQ(inner->elapsedTime(), 0.75);
    EXPECT_EQ(a->time(), 0.75);
}
