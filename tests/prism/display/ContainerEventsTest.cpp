/*
 * Records which events containers send as children are added, removed, moved or broadcast to, and
 * compares the record with what is expected. Journal writes one line for each event a watched
 * object hears, while the other tests count or list calls in their own listeners. Many listeners
 * change the tree during a dispatch: adding and removing must then follow the changed tree, while
 * a broadcast keeps the receivers it started with. The journal is attached after the starting tree
 * is built and cleared between steps, so set-up events stay out of the comparison.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "host/core/Ref.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"
#include "support/TestLeaf.h"

using host::make;
using host::Ref;
using prism::display::DisplayObject;
using prism::display::Sprite;
using prism::display::Stage;
using prism::events::Event;
using prism::events::listener;
using test_support::TestLeaf;

namespace {

// Notes "<type> <object>" (with "@<current target>" when a bubbling event reached an ancestor).
struct Journal {
    std::vector<std::string> lines;

    // Each watched object and each event target must have a name, since name() is dereferenced
    // unchecked. The listeners hold references to the journal and the object, so both must outlive
    // the dispatches.
    template <class Types>
    void watch(DisplayObject& object, const Types& types) {
        for (const std::string_view type : types)
            object.addEventListener(type, listener([this, &object](Event& event) {
                                        // An event that bubbled from leaf up to inner reads "added
                                        // inner from leaf"; at its own target the last part is
                                        // left out.
                                        std::string line = event.type() + " " + *object.name();
                                        auto* target = dynamic_cast<DisplayObject*>(event.target());
                                        if (target != &object) line += " from " + *target->name();
                                        lines.push_back(line);
                                    }));
    }
};

template <class T>
Ref<T> named(const std::string& name, Ref<T> object) {
    object->setName(name);
    return object;
}

constexpr std::string_view kAllTypes[] = {"added", "addedToStage", "removed", "removedFromStage"};

}  // namespace

TEST(ContainerEvents, OrderOnAddRemoveAndReAdd) {
    auto stage = named("stage", make<Stage>(100, 100));
    auto box = named("box", make<Sprite>());
    auto inner = named("inner", make<Sprite>());
    auto leaf = named("leaf", make<TestLeaf>());
    stage->addChild(box);
    box->addChild(inner);
    Journal journal;
    for (DisplayObject* object : std::initializer_list<DisplayObject*>{stage.get(), box.get(), inner.get(), leaf.get()})
        journal.watch(*object, kAllTypes);

    inner->addChild(leaf);
    // "added" climbs from the leaf to the stage before "addedToStage" is sent, and the latter
    // reaches the leaf alone.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"added leaf", "added inner from leaf", "added box from leaf",
                                                        "added stage from leaf", "addedToStage leaf"}));
    journal.lines.clear();
    inner->addChild(leaf);  // already the last child: removed and appended again
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"removed leaf", "removed inner from leaf", "removed box from leaf",
                                        "removed stage from leaf", "removedFromStage leaf", "added leaf",
                                        "added inner from leaf", "added box from leaf", "added stage from leaf",
                                        "addedToStage leaf"}));
    journal.lines.clear();
    // A container leaving the stage hands the stage event to its subtree, in pre-order.
    stage->removeChild(box.get());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"removed box", "removed stage from box", "removedFromStage box",
                                                        "removedFromStage inner", "removedFromStage leaf"}));
    journal.lines.clear();
    // Off stage only "added" is sent.
    auto offStage = named("off", make<Sprite>());
    offStage->addChild(leaf);
    // The leaf's old branch is off the stage by now, so its "removed" climbs only to box and no
    // stage event follows. The new parent is not watched and leaves no line.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"removed leaf", "removed inner from leaf", "removed box from leaf",
                                                        "added leaf"}));
}

TEST(ContainerEvents, AChildMovedByARemovalListenerStaysWhereItWasPut) {
    auto stage = make<Stage>(100, 100);
    auto first = make<Sprite>(), second = make<Sprite>();
    stage->addChild(first);
    stage->addChild(second);
    auto child = make<TestLeaf>();
    first->addChild(child);
    bool moved = false;
    child->addEventListener("removedFromStage", listener([&] {
                                // The flag limits the move to the first call: addChild may itself
                                // take the child out of first and send "removedFromStage" again.
                                if (!std::exchange(moved, true)) second->addChild(child);
                            }));
    first->removeChildAt(0);
    // The outer removal resumes after the listener and must not clear the parent link that second
    // has just set, nor take the child out again.
    EXPECT_EQ(child->parent(), second.get());
    EXPECT_EQ(second->getChildIndex(child.get()), 0);
    EXPECT_EQ(first->numChildren(), 0);
}

TEST(ContainerEvents, AChildMovedByAnAddedListenerGetsNoStageEventFromUs) {
    auto stage = make<Stage>(100, 100);
    auto offStage = make<Sprite>();
    auto child = make<TestLeaf>();
    int addedToStage = 0;
    child->addEventListener("addedToStage", listener([&] { ++addedToStage; }));
    child->addEventListener("added", listener([&] {
                                // Adding to offStage sends "added" once more, now with another
                                // parent, so this condition also stops the recursion.
                                if (child->parent() == stage.get()) offStage->addChild(child);
                            }));
    stage->addChild(child);
    EXPECT_EQ(child->parent(), offStage.get());
    EXPECT_EQ(stage->numChildren(), 0);
    // The child is off the stage when the "added" dispatch returns, so the stage event must be
    // skipped.
    EXPECT_EQ(addedToStage, 0);
}

TEST(ContainerBroadcast, ReceiversAreFixedBeforeTheFirstListenerRuns) {
    auto root = make<Sprite>();
    auto a = make<TestLeaf>(), b = make<TestLeaf>();
    root->addChild(a);
    root->addChild(b);
    std::vector<std::string> calls;
    auto late = make<TestLeaf>();
    late->addEventListener("tick", listener([&] { calls.push_back("late"); }));
    // Runs first and changes the tree: b is still called although it has left, and late is not,
    // although it now sits in root.
    a->addEventListener("tick", listener([&] {
                            calls.push_back("a");
                            b->removeFromParent();
                            root->addChild(late);
                        }));
    b->addEventListener("tick", listener([&] { calls.push_back("b"); }));
    root->broadcastEventWith("tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

}

TEST(ContainerBroadcast, AReceiverDroppedDuringTheBroadcastLivesUntilItIsOver) {
    auto root = make<Sprite>();
    auto first = make<TestLeaf>();
    root->addChild(first);
    int heard = 0;
    {
        auto second = make<TestLeaf>();
        second->addEventListener("tick", listener([&] { ++heard; }));
        root->addChild(second);  // from here on only the container holds it
    }
    // Drops the container's reference, the last one the test leaves, while second is still due to
    // be called. The broadcast must hold its own.
    first->addEventListener("tick", listener([&] { root->removeChildAt(1); }));
    root->broadcastEventWith("tick");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(root->numChildren(), 1);
}

// The frame's broadcast passes over subtrees where nothing listens: the hearers must be found wherever
// listeners are added, removed (also from inside the dispatch) or carried along with their objects.
TEST(ContainerBroadcast, EnterFrameFindsItsHearersAsTheyComeGoAndMove) {
    using Heard = std::vector<std::string>;
    auto stage = named("stage", make<Stage>(10, 10));
    auto a = named("a", make<Sprite>()), b = named("b", make<Sprite>());
    auto leaf = named("leaf", make<TestLeaf>()), other = named("other", make<TestLeaf>());
    stage->addChild(a);
    stage->addChild(b);
    a->addChild(leaf);
    Heard heard;
    const auto hear = [&heard](DisplayObject& object) {
        return listener([&heard, &object] { heard.push_back(*object.name()); });
    };
    const auto frame = [&] {
        heard.clear();
        stage->advanceTime(0.016);
        return heard;
    };

    EXPECT_EQ(frame(), Heard{});
    // Kept in a variable because removing a listener later needs the same one that was added.
    const auto onLeaf = hear(*leaf);
    leaf->addEventListener(Event::ENTER_FRAME, onLeaf);
    EXPECT_EQ(frame(), Heard{"leaf"});
    b->addChild(leaf);  // carried along
    EXPECT_EQ(frame(), Heard{"leaf"});
    b->addEventListener(Event::ENTER_FRAME, hear(*b));
    other->addEventListener(Event::ENTER_FRAME, hear(*other));  // listening before it joins
    a->addChild(other);
    // Parents come before children, and siblings follow list order: a's child other, then b, then
    // b's child leaf.
    EXPECT_EQ(frame(), (Heard{"other", "b", "leaf"}));
    leaf->removeEventListener(Event::ENTER_FRAME, onLeaf);
    EXPECT_EQ(frame(), (Heard{"other", "b"}));
    a->removeFromParent();
    EXPECT_EQ(frame(), Heard{"b"});
    stage->addChild(a);
    // Re-adding appends a behind b, which turns the order round; other kept its listener while off
    // the stage.
    EXPECT_EQ(frame(), (Heard{"b", "other"}));
    b->removeEventListeners();
    EXPECT_EQ(frame(), Heard{"other"});

    // A listener that takes its object's listeners off while the frame runs is heard this once.
    leaf->addEventListener(Event::ENTER_FRAME, listener([&] {
                               heard.push_back("leaf once");
                               leaf->removeEventListeners(Event::ENTER_FRAME);
                           }));
    EXPECT_EQ(frame(), (Heard{"leaf once", "other"}));
    EXPECT_EQ(frame(), Heard{"other"});
    other->dispose();
    EXPECT_EQ(frame(), Heard{});
}

TEST(ContainerBroadcast, NestedBroadcastsAndRefusedBubblingEvents) {
    auto root = make<Sprite>();
    auto child = make<Sprite>();
    auto leaf = make<TestLeaf>();
    root->addChild(child);
    child->addChild(leaf);
    std::vector<std::string> calls;
    root->addEventListener("outer", listener([&] {
                               calls.push_back("outer root");
                               child->broadcastEventWith("inner");
                           }));
    leaf->addEventListener("outer", listener([&] { calls.push_back("outer leaf"); }));
    leaf->addEventListener("inner", listener([&](Event& event, const std::any& data) {
                               // Reads "01": bubbles() is false, and no data came with the
                               // broadcast.
                               calls.push_back("inner leaf " + std::to_string(event.bubbles()) +
                                               std::to_string(!data.has_value()));
                           }));
    root->broadcastEventWith("outer");
    // The inner broadcast runs to its end inside the first outer listener; only then does the
    // outer one reach the leaf.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer root", "inner leaf 01", "outer leaf"}));

    auto bubbling = make<Event>("outer", true);
    try {
        root->broadcastEvent(*bubbling);
        FAIL() << "no error";
    } catch (const host::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Broadcast of bubbling events is prohibited");
    }
    // Still three: the refusal comes before a listener is called.
    EXPECT_EQ(calls.size(), 3u);
}

TEST(ContainerEvents, InsertPositionsFollowAListShortenedByRemovalListeners) {
    auto target = make<Sprite>();
    auto p = named("p", make<TestLeaf>()), q = named("q", make<TestLeaf>()), r = named("r", make<TestLeaf>());
    for (auto& leaf : {p, q, r}) target->addChild(leaf);
    auto source = make<Sprite>();
    auto child = named("c", make<TestLeaf>());
    source->addChild(child);
    // Fires while source lets the child go, and takes q and r out of target. Index 2 was valid for
    // three children, but only p is left, so the child must land at the end, index 1.
    child->addEventListener("removed", listener([&] { target->removeChildren(1); }));
    target->addChildAt(child, 2);
    ASSERT_EQ(target->numChildren(), 2);
    EXPECT_EQ(target->getChildAt(1), child.get());
}
