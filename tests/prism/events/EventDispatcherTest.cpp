/*
 * Checks the rules of event dispatch: which listeners run, in what order, and who owns what while
 * they run. The first group adds and removes listeners during a dispatch and compares a log of
 * names, where a bar separates the running dispatch from the next. The second group sends bubbling
 * events up a path of three nodes. Spare events and bubble chains are kept in pools that outlast a
 * single test, so the tests compare pool sizes before and after instead of expecting fixed
 * numbers, or give back what they took.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "prism/events/Event.h"
#include "prism/events/EventDispatcher.h"
#include "prism/events/Listener.h"
#include "support/InternalKey.h"
#include "support/TestNode.h"

using namespace prism::events;
using host::make;
using host::Ref;
using test_support::internalKey;
using test_support::TestNode;

namespace {

// Records which listeners ran, by name.
class DispatchLog : public testing::Test {
protected:
    // Makes a listener that logs its name first and then runs the optional action, so whatever the
    // action triggers is logged after it. It captures the fixture and must not be called once the
    // fixture is gone.
    Listener logging(std::string name, std::function<void(Event&)> also = {}) {
        return listener([this, name = std::move(name), also = std::move(also)](Event& e) {
            calls.push_back(name);
            // Calling an empty std::function throws, hence the check.
            if (also) also(e);
        });
    }
    // Everything before the bar was called by the first dispatch, everything after it by the
    // second. A change made by a listener in the first one therefore shows on which side it took
    // effect.
    std::vector<std::string> dispatchTwice(EventDispatcher& target, const char* type) {
        calls.clear();
        target.dispatchEventWith(type);
        calls.push_back("|");
        target.dispatchEventWith(type);
        return calls;
    }

    std::vector<std::string> calls;
    Ref<EventDispatcher> dispatcher = make<EventDispatcher>();
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(DispatchLog, ListenerIsHeldOncePerTypeAndKeepsItsFirstPosition) {
    const Listener a = logging("a");
    dispatcher->addEventListener("t", a);
    dispatcher->addEventListener("t", logging("b"));
    // A second add of the same listener to the same type is ignored and does not move it behind
    // "b". The type "u" has a list of its own, so the same listener can be added there.
    dispatcher->addEventListener("t", a);
    dispatcher->addEventListener("u", a);
    dispatcher->dispatchEventWith("t");
    dispatcher->dispatchEventWith("u");
    EXPECT_EQ(calls, (Strings{"a", "b", "a"}));
}

TEST_F(DispatchLog, ChangesDuringDispatchTakeEffectInTheNextOne) {
    struct Case {
        const char* name;
        // Runs inside the first listener, while the dispatch still has the later one ahead of it.
        std::function<void(EventDispatcher&, const Listener& later)> change;
        Strings calls;
    };
    const Listener extra = logging("extra");
    const Case cases[] = {
        {"remove a later listener",
         [](EventDispatcher& d, const Listener& later) { d.removeEventListener("t", later); },
         {"first", "later", "|", "first"}},
        {"add a listener",
         [&](EventDispatcher& d, const Listener&) { d.addEventListener("t", extra); },
         {"first", "later", "|", "first", "later", "extra"}},
        {"forget all listeners",
         [](EventDispatcher& d, const Listener&) { d.removeEventListeners(); },
         {"first", "later", "|"}},
        {"forget the type",
         [](EventDispatcher& d, const Listener&) { d.removeEventListeners("t"); },
         {"first", "later", "|"}},
    };
    for (const auto& c : cases) {
        auto target = make<EventDispatcher>();
        const Listener later = logging("later");
        bool changed = false;
        target->addEventListener("t", logging("first", [&](Event&) {
                                     // std::exchange returns the old value, so the change is made
                                     // in the first dispatch only. Without this the second
                                     // dispatch would make it again.
                                     if (!std::exchange(changed, true)) c.change(*target, later);
                                 }));
        target->addEventListener("t", later);
        // Every case expects "first" and "later" before the bar, whatever was changed: the running
        // dispatch keeps the list it began with.
        EXPECT_EQ(dispatchTwice(*target, "t"), c.calls) << c.name;
    }
}

TEST_F(DispatchLog, RemovalByFormingTheListenerAgainAndForgettingAllTypes) {
    struct Receiver : host::RefCounted {
        int count = 0;
        void onEvent() { ++count; }
    };
    auto receiver = make<Receiver>();
    dispatcher->addEventListener("t", listener(receiver.get(), &Receiver::onEvent));
    // This listener is a new object, but one formed from the same receiver and the same method
    // counts as equal. The caller need not keep the first one in order to remove it.
    dispatcher->removeEventListener("t", listener(receiver.get(), &Receiver::onEvent));
    dispatcher->dispatchEventWith("t");
    EXPECT_EQ(receiver->count, 0);
    EXPECT_FALSE(dispatcher->hasEventListener("t"));

    for (bool emptyType : {true, false}) {
        dispatcher->addEventListener("t", logging("t"));
        dispatcher->addEventListener("u", logging("u"));
        if (emptyType)
            dispatcher->removeEventListeners("");
        else
            dispatcher->removeEventListeners();
        // Both ways of calling must forget both types, so each round adds them again.
        EXPECT_FALSE(dispatcher->hasEventListener("t") || dispatcher->hasEventListener("u"));
    }
}

TEST_F(DispatchLog, EmptiedTypeStillTakesTheTargetButMakesNoPooledEvent) {
    const Listener only = logging("only");
    dispatcher->addEventListener("t", only);
    // Removes the only listener but not the type itself, whose entry stays behind with an empty
    // list.
    dispatcher->removeEventListener("t", only);
    EXPECT_FALSE(dispatcher->hasEventListener("t"));

    // Hold every spare event: a pooled dispatch would now have to make one, which would stay in the pool.
    std::vector<Ref<Event>> held;
    while (Event::poolSize(internalKey()) > 0) held.push_back(Event::fromPool(internalKey(), "x"));
    dispatcher->dispatchEventWith("t");
    EXPECT_EQ(Event::poolSize(internalKey()), 0u);
    // The pool is shared, so the events go back for whatever runs next.
    for (auto& event : held) Event::toPool(internalKey(), std::move(event));

    Event event("t");
    dispatcher->dispatchEvent(event);
    EXPECT_EQ(event.target(), dispatcher.get());  // the empty entry still counts as present
}

TEST_F(DispatchLog, RemovalDuringNestedDispatchesOfOneType) {
    // The outer dispatch's first listener dispatches the type again. "later" is removed inside that
    // nested dispatch, or by the outer one after the nested one has returned: both dispatches began with
    // "later", so both call it, and the next dispatch does not.
    for (const bool insideNested : {true, false}) {
        auto target = make<EventDispatcher>();
        const Listener later = logging("later");
        int firstCalls = 0;
        target->addEventListener("t", logging("first", [&](Event&) {
                                     ++firstCalls;
                                     // Only the first call dispatches again. In the nested
                                     // dispatch the count is already 2, which ends the recursion.
                                     if (firstCalls == 1) {
                                         target->dispatchEventWith("t");
                                         if (!insideNested) target->removeEventListener("t", later);
                                     } else if (firstCalls == 2 && insideNested) {
                                         target->removeEventListener("t", later);
                                     }
                                 }));
        target->addEventListener("t", later);
        // The outer dispatch logs "first", the nested one "first" and "later", and then the outer
        // one goes on to its own "later". After the bar the count is 3, so neither branch runs and
        // only "first" is left.
        EXPECT_EQ(dispatchTwice(*target, "t"), (Strings{"first", "first", "later", "later", "|", "first"}))
            << (insideNested ? "removed inside the nested dispatch" : "removed after it");
    }
}

TEST_F(DispatchLog, SeveralChangesInOneDispatchAllWaitForTheNext) {
    struct Case {
        const char* name;
        std::function<void(EventDispatcher&, const Listener& later, const Listener& extra)> change;
        Strings calls;
    };
    const Case cases[] = {
        {"add, then remove a later listener",
         [](EventDispatcher& d, const Listener& later, const Listener& extra) {
             // The first change of a dispatch has to leave the running list alone, and the second
             // has to build on the result of the first. The next case makes both changes in the
             // opposite order and expects the same outcome.
             d.addEventListener("t", extra);
             d.removeEventListener("t", later);
         },
         {"first", "later", "|", "first", "extra"}},
        {"remove a later listener, then add",
         [](EventDispatcher& d, const Listener& later, const Listener& extra) {
             d.removeEventListener("t", later);
             d.addEventListener("t", extra);
         },
         {"first", "later", "|", "first", "extra"}},
        {"forget all listeners, then add",
         [](EventDispatcher& d, const Listener&, const Listener& extra) {
             d.removeEventListeners();
             // The type starts again with an empty list, so the next dispatch finds only "extra"
             // and neither of the two old listeners.
             d.addEventListener("t", extra);
         },
         {"first", "later", "|", "extra"}},
        {"forget the type, add, and remove what was added",
         [](EventDispatcher& d, const Listener&, const Listener& extra) {
             d.removeEventListeners("t");
             d.addEventListener("t", extra);
             // The removal must act on the new list that holds "extra" and not on the old one
             // still being read. That leaves nothing for the second dispatch.
             d.removeEventListener("t", extra);
         },
         {"first", "later", "|"}},
    };
    for (const auto& c : cases) {
        auto target = make<EventDispatcher>();
        const Listener later = logging("later");
        const Listener extra = logging("extra");
        bool changed = false;
        target->addEventListener("t", logging("first", [&](Event&) {
                                     // The change is made once only, so the part after the bar
                                     // shows its result undisturbed.
                                     if (!std::exchange(changed, true)) c.change(*target, later, extra);
                                 }));
        target->addEventListener("t", later);
        EXPECT_EQ(dispatchTwice(*target, "t"), c.calls) << c.name;
    }
}

// Removing the last listener and forgetting the type both leave nobody to call, but they are not
// the same. An emptied type is still known and the dispatcher sets itself as target; a forgotten
// one leaves the event untouched.
TEST(EventDispatcher, ForgottenTypeIsUnknownToDispatchAgainUntilHeardAgain) {
    struct Case {
        const char* name;
        std::function<void(EventDispatcher&, const Listener&)> change;
        // Whether the dispatcher is expected to set itself as the event's target.
        bool reached;
    };
    const auto forgetWhileDispatching = [](EventDispatcher& d, const Listener&) {
        // Holds the dispatcher by reference, which is enough because the listener runs only in the
        // dispatch two lines below and removes itself there.
        const Listener forgetting = listener([&d] { d.removeEventListeners(); });
        d.addEventListener("t", forgetting);
        d.dispatchEventWith("t");
    };
    const Case cases[] = {
        {"emptied by removal", [](EventDispatcher& d, const Listener& l) { d.removeEventListener("t", l); },
         true},
        {"type forgotten", [](EventDispatcher& d, const Listener&) { d.removeEventListeners("t"); }, false},
        {"all forgotten", [](EventDispatcher& d, const Listener&) { d.removeEventListeners(); }, false},
        {"all forgotten during a dispatch", forgetWhileDispatching, false},
        {"forgotten, then heard again",
         [](EventDispatcher& d, const Listener& l) {
             d.removeEventListeners();
             d.addEventListener("t", l);
         },
         true},
    };
    for (const auto& c : cases) {
        auto dispatcher = make<EventDispatcher>();
        // An empty listener will do, as the test looks at the target and not at calls.
        const Listener only = listener([] {});
        dispatcher->addEventListener("t", only);
        c.change(*dispatcher, only);
        Event event("t");
        dispatcher->dispatchEvent(event);
        EXPECT_EQ(event.target(), c.reached ? dispatcher.get() : nullptr) << c.name;
    }
}

TEST(EventDispatcher, ListLeftToARunningDispatchLetsGoOfItsListenersWhenItEnds) {
    // Once the dispatcher no longer has the list a dispatch iterates, the list is that dispatch's alone:
    // it still calls the listeners, and must release them, and what they hold, when it ends.
    struct Case {
        const char* name;
        std::function<void(Ref<EventDispatcher>&, const Listener& holding)> change;
    };
    const Case cases[] = {
        {"holding listener removed",
         [](Ref<EventDispatcher>& d, const Listener& holding) { d->removeEventListener("t", holding); }},
        {"type forgotten", [](Ref<EventDispatcher>& d, const Listener&) { d->removeEventListeners("t"); }},
        {"dispatcher let go", [](Ref<EventDispatcher>& d, const Listener&) { d.reset(); }},
    };
    for (const auto& c : cases) {
        auto dispatcher = make<EventDispatcher>();
        // One case resets the owning reference from inside a listener. The dispatch is therefore
        // started through a plain pointer that the listener does not touch.
        EventDispatcher* const target = dispatcher.get();
        int calls = 0;
        auto token = std::make_shared<int>();
        // Expires as soon as the last copy of the listener holding the token is destroyed, which
        // makes the release visible from outside.
        const std::weak_ptr<int> watch = token;
        // Moving the token in leaves the listener as its only owner. It sits in an optional so
        // that the test can give up its own copy during the dispatch.
        std::optional<Listener> holding = listener([token = std::move(token), &calls] { ++calls; });
        target->addEventListener("t", listener([&] {
                                     // Has to come before the reset, because the change may need
                                     // the listener in order to remove it.
                                     c.change(dispatcher, *holding);
                                     // After this only the list of the running dispatch still
                                     // holds the listener.
                                     holding.reset();
                                 }));
        target->addEventListener("t", *holding);
        target->dispatchEventWith("t");
        // The dispatch began with this listener in its list, so it is called once even though it
        // has been removed by then.
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_TRUE(watch.expired()) << c.name;
    }
}

// The dispatcher steps in as target only if it knows the type, and it keeps the change only if the
// event had no target before. Otherwise the event leaves with the target it came with.
TEST(EventDispatcher, TargetRules) {
    auto heard = make<EventDispatcher>();
    heard->addEventListener("t", listener([] {}));
    auto deaf = make<EventDispatcher>();
    auto earlier = make<EventDispatcher>();
    struct Case {
        EventDispatcher* on;
        EventDispatcher* before;
        EventDispatcher* after;
        const char* what;
    };
    for (auto [on, before, after, what] :
         {Case{heard.get(), nullptr, heard.get(), "null target becomes the dispatcher"},
          {heard.get(), earlier.get(), earlier.get(), "an earlier target is restored"},
          {deaf.get(), nullptr, nullptr, "nobody listens: untouched"},
          {deaf.get(), earlier.get(), earlier.get(), "nobody listens: untouched"}}) {
        Event event("t");
        // Puts the event into the state it would have if another object had dispatched it before.
        event.setTarget(internalKey(), before);
        on->dispatchEvent(event);
        EXPECT_EQ(event.target(), after) << what;
    }
}

TEST(EventDispatcher, StopFlagsSetBeforeADispatchStayInForce) {
    auto dispatcher = make<EventDispatcher>();
    int calls = 0;
    dispatcher->addEventListener("t", listener([&] { ++calls; }));
    dispatcher->addEventListener("t", listener([&] { ++calls; }));
    Event event("t");
    event.stopImmediatePropagation();
    dispatcher->dispatchEvent(event);
    // The flag is looked at after a listener has run and not before the first one. The result is
    // therefore one call, neither none nor two.
    EXPECT_EQ(calls, 1);
}

namespace {

// A path of nodes root -> middle -> leaf, with named listeners logging "<node>.<name>".
class Bubbling : public testing::Test {
protected:
    // makePath() fills in root and returns the lowest of the three nodes. The middle node is a
    // plain pointer that stays valid because the tree below root holds it. StopFlagsAcrossLevels
    // calls this again to get a new tree.
    void SetUp() override {
        leaf = TestNode::makePath(3, root);
        middle = leaf->parent();
    }
    void listen(TestNode& node, const char* nodeName, const char* name,
                std::function<void(Event&)> also = {}) {
        node.addEventListener("b",
                              listener([this, label = std::string(nodeName) + "." + name, also](Event& e) {
                                  // The label was joined into a string of its own when the
                                  // listener was made, so it does not depend on the two names
                                  // still being there.
                                  calls.push_back(label);
                                  if (also) also(e);
                              }));
    }

    Ref<TestNode> root;
    TestNode* middle = nullptr;
    Ref<TestNode> leaf;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(Bubbling, StopFlagsAcrossLevels) {
    struct Case {
        std::function<void(Event&)> onLeaf;
        Strings calls;
        const char* what;
    };
    const Case cases[] = {
        {{}, {"leaf.1", "leaf.2", "middle.1", "root.1"}, "no stop"},
        {[](Event& e) { e.stopPropagation(); },
         {"leaf.1", "leaf.2"},
         "stopPropagation ends after this level"},
        {[](Event& e) { e.stopImmediatePropagation(); }, {"leaf.1"}, "stopImmediatePropagation ends at once"},
    };
    for (const auto& c : cases) {
        // Each case needs a new path, since the listeners of the case before would otherwise log
        // as well.
        SetUp();
        calls.clear();
        listen(*leaf, "leaf", "1", c.onLeaf);
        listen(*leaf, "leaf", "2");
        listen(*middle, "middle", "1");
        listen(*root, "root", "1");
        // The second argument makes the event bubble; the other tests of this fixture pass it too.
        leaf->dispatchEventWith("b", true);
        EXPECT_EQ(calls, c.calls) << c.what;
    }
}

TEST_F(Bubbling, ReachesEveryAncestorEvenWithoutListenersBelow) {
    EventDispatcher* currentTarget = nullptr;
    // Only root listens. The event still has to take the leaf as its target and climb past two
    // nodes without listeners.
    root->addEventListener("b", listener([&](Event& e) { currentTarget = e.currentTarget(); }));
    Event event("b", true);
    leaf->dispatchEvent(event);
    EXPECT_EQ(currentTarget, root.get());
    EXPECT_EQ(event.target(), leaf.get());
    EXPECT_EQ(event.currentTarget(), root.get());  // the last object whose listeners ran
}

TEST_F(Bubbling, ChainIsFixedBeforeListenersRunAndHoldsRemovedObjects) {
    // The listener below resets the fixture's reference, so the dispatch is started through a
    // plain pointer.
    TestNode* const target = leaf.get();
    const host::WeakRef<TestNode> watch(leaf);
    listen(*leaf, "leaf", "1", [this](Event&) {
        leaf->removeFromParent();
        leaf.reset();  // the chain now holds the only reference
    });
    // By now the leaf has left the tree and the fixture has let go of it. It is still alive, and
    // the event still climbs the path that was fixed at the start.
    listen(*middle, "middle", "1", [&](Event&) { EXPECT_FALSE(watch.expired()); });
    listen(*root, "root", "1");
    target->dispatchEventWith("b", true);
    EXPECT_EQ(calls, (Strings{"leaf.1", "middle.1", "root.1"}));
    EXPECT_TRUE(watch.expired());  // released when the dispatch ended
}

TEST_F(Bubbling, NonDisplayDispatcherDoesNotBubble) {
    auto plain = make<EventDispatcher>();
    int calls = 0;
    plain->addEventListener("b", listener([&] { ++calls; }));
    const auto chainsBefore = EventDispatcher::spareBubbleChains(internalKey());
    plain->dispatchEventWith("b", true);
    EXPECT_EQ(calls, 1);
    // A plain dispatcher has no ancestors, so even a bubbling event calls its own listeners
    // directly and needs no chain.
    EXPECT_EQ(EventDispatcher::spareBubbleChains(internalKey()), chainsBefore);
}

TEST_F(Bubbling, NestedDispatchesBorrowOneChainEachAndGiveThemBack) {
    const auto before = EventDispatcher::spareBubbleChains(internalKey());
    listen(*middle, "middle", "outer", [&](Event&) {
        // Dispatches again only when the log has its first entry; without this condition the
        // listener would call itself without end.
        if (calls.size() == 1) middle->dispatchEventWith("b", true);
    });
    listen(*root, "root", "inner");
    leaf->dispatchEventWith("b", true);
    // The outer dispatch reaches the middle node and starts the nested one, which runs through
    // middle and root. Only then does the outer one go on to root.
    EXPECT_EQ(calls, (Strings{"middle.outer", "middle.outer", "root.inner", "root.inner"}));
    const auto after = EventDispatcher::spareBubbleChains(internalKey());
    // Two chains were in use at the same time, so at least two are spare now. If more were spare
    // before, their number has not changed.
    EXPECT_EQ(after, std::max<std::size_t>(before, 2));
    leaf->dispatchEventWith("b", true);
    EXPECT_EQ(EventDispatcher::spareBubbleChains(internalKey()), after);  // reused, not grown
}

TEST_F(Bubbling, ThrowingListenerPropagatesAndGivesBackChainAndEvent) {
    leaf->dispatchEventWith("b", true);  // make sure a spare chain and a spare event exist
    // Both counts are taken after the first dispatch, so that a chain or event created for lack of
    // a spare one does not look like a difference later.
    const auto chains = EventDispatcher::spareBubbleChains(internalKey());
    const auto events = Event::poolSize(internalKey());
    TestNode* const target = leaf.get();
    const host::WeakRef<TestNode> watch(leaf);
    listen(*leaf, "leaf", "1");
    listen(*middle, "middle", "1", [this](Event&) {
        leaf->removeFromParent();
        leaf.reset();
        // Leaves the dispatch in the middle of the path, at a moment when only the chain still
        // holds the leaf.
        throw std::runtime_error("boom");
    });
    listen(*root, "root", "1");
    EXPECT_THROW(target->dispatchEventWith("b", true), std::runtime_error);
    // The exception ends the dispatch at once, so root is not reached.
    EXPECT_EQ(calls, (Strings{"leaf.1", "middle.1"}));
    // The chain and the event go back to their pools on the way out of a throwing dispatch too;
    // without that, each exception would cost one of each.
    EXPECT_EQ(EventDispatcher::spareBubbleChains(internalKey()), chains);
    EXPECT_EQ(Event::poolSize(internalKey()), events);
    EXPECT_TRUE(watch.expired());  // no strong reference left behind
}
