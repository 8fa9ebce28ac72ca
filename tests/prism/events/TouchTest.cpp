/*
 * Exercises touches and the events that carry them: the ancestor chain a touch holds, coordinates
 * in different spaces, lookup by object and phase, propagation and the hand cursor. A test puts
 * touches on the fixture's objects, lists them in an event and, where delivery matters, walks the
 * event through each touch's chain with dispatchEvent, after which the fixture's receipts show who
 * was reached and in what order. An event refers to the caller's list rather than owning a copy,
 * so the list has to outlive it.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Ref.h"
#include "host/input/Mouse.h"
#include "support/InternalKey.h"
#include "prism/events/TouchFixture.h"

using namespace touch_test;
using test_support::internalKey;

namespace {

Ref<Touch> touchOn(DisplayObject* target, TouchPhase phase = TouchPhase::BEGAN, std::int32_t id = 0) {
    auto touch = make<Touch>(id, 0, 0, phase, target);
    touch->setTimestamp(internalKey(), 1.0);
    return touch;
}

}  // namespace

TEST(Touch, ChainIsASnapshotOfTheTargetsAncestry) {
    TouchFixture f;
    const auto touch = touchOn(f.a.get());
    f.elsewhere->addChild(f.a);  // moved after the touch began
    TouchEvent::Touches touches{touch};
    TouchEvent event(TouchEvent::TOUCH, touches);
    touch->dispatchEvent(internalKey(), event);
    // Delivery runs from the target up through its parents as they stood when the touch was made.
    // Although a now hangs under elsewhere, the walk still goes to box and stage.
    EXPECT_EQ(f.receipts(), (std::vector<std::string>{"a:0 began 0", "box:0 began 0", "stage:0 began 0"}));
    EXPECT_TRUE(touch->isTouching(f.box.get()));
    EXPECT_FALSE(touch->isTouching(f.elsewhere.get()));
    EXPECT_EQ(event.target(), nullptr);  // restored after the walk

    // A clone takes the chain of now.
    EXPECT_TRUE(touch->clone()->isTouching(f.elsewhere.get()));
    // Without a target a touch reaches and touches nothing.
    const auto targetless = touchOn(nullptr);
    targetless->dispatchEvent(internalKey(), event);
    // The count is still the 3 receipts of the first walk, so dispatching through an empty chain
    // delivered nothing.
    EXPECT_EQ(f.received.size(), 3u);
    EXPECT_FALSE(targetless->isTouching(nullptr));
}

TEST(Touch, LocationsAreMeasuredInTheGivenSpace) {
    TouchFixture f;
    auto child = make<test_support::TestLeaf>();
    child->setX(10);
    child->setScaleX(2);
    child->setScaleY(2);
    f.stage->addChild(child);
    const auto touch = make<Touch>(0, 30, 4, TouchPhase::BEGAN, child.get());
    EXPECT_EQ(touch->getLocation(*f.stage), (host::geom::Point{30, 4}));
    // Global 30, 4 becomes local by undoing the child's offset and scale: (30 - 10) / 2 = 10 and 4
    // / 2 = 2.
    EXPECT_EQ(touch->getLocation(*child), (host::geom::Point{10, 2}));
    EXPECT_EQ(touch->getMovement(*child), (host::geom::Point{0, 0}));  // a new touch has not moved

    // Moving keeps the old position as the previous one. The global step of 20, 4 is 10, 2 at the
    // child's scale of 2; the x offset cancels out of a movement.
    touch->setPosition(internalKey(), 50, 8);
    host::geom::Point result;
    // The overload with a result argument fills that object and returns it, hence the comparison
    // of addresses.
    EXPECT_EQ(&touch->getMovement(*child, result), &result);
    EXPECT_EQ(result, (host::geom::Point{10, 2}));
    // This is the old global 30, 4 in the child's space. That it equals the movement is a
    // coincidence of the numbers.
    EXPECT_EQ(touch->getPreviousLocation(*child), (host::geom::Point{10, 2}));
    EXPECT_EQ(touch->toString(), "Touch 0: globalX=50, globalY=8, phase=began");
}

TEST(TouchEvent, FindsTheTouchesThatReachAnObject) {
    TouchFixture f;
    const auto onA = touchOn(f.a.get(), TouchPhase::ENDED, 1);
    const auto onB = touchOn(f.b.get(), TouchPhase::STATIONARY, 2);
    TouchEvent::Touches touches{onA, onB};
    const TouchEvent event(TouchEvent::TOUCH, touches);

    EXPECT_EQ(event.getTouch(f.box.get()), onA.get());  // list order wins
    EXPECT_EQ(event.getTouch(f.box.get(), TouchPhase::STATIONARY), onB.get());
    EXPECT_EQ(event.getTouch(f.b.get(), TouchPhase::MOVED), nullptr);
    EXPECT_EQ(event.getTouch(f.elsewhere.get()), nullptr);

    // The list starts out filled so that appending can be told from replacing. An empty optional
    // means that touches of every phase match.
    TouchEvent::Touches kept{onB};
    event.getTouches(f.box.get(), std::nullopt, kept);
    EXPECT_EQ(kept, (TouchEvent::Touches{onB, onA, onB}));  // appended, not cleared

    const struct {
        TouchPhase phase;
        bool interacts;
    } cases[] = {{TouchPhase::HOVER, true}, {TouchPhase::BEGAN, true}, {TouchPhase::STATIONARY, true},
                 {TouchPhase::ENDED, false}};
    for (const auto& c : cases) {
        // The phase is changed on the touch the event already lists, so interactsWith has to read
        // it at the time of the call.
        onA->setPhase(internalKey(), c.phase);
        EXPECT_EQ(event.interactsWith(f.a.get()), c.interacts) << toString(c.phase);
    }
    EXPECT_FALSE(event.interactsWith(f.elsewhere.get()));
    // The data is the list itself, so a kept event sees it change.
    touches.clear();
    EXPECT_EQ(event.getTouch(f.box.get()), nullptr);
    EXPECT_EQ(std::any_cast<const TouchEvent::Touches*>(event.data()), &touches);
}

TEST(TouchEvent, TimestampIsTheLatestOfItsTouches) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<double> stamps;
        // The search starts at -1, so no stamps, only NaN stamps, or a stamp of -3 all give -1. A
        // NaN between real stamps is passed over: 0.5, NaN, 2.5, 1 gives 2.5.
        double expected;
    } cases[] = {{{}, -1}, {{nan, nan}, -1}, {{0.5, nan, 2.5, 1}, 2.5}, {{-3}, -1}};
    for (const auto& c : cases) {
        TouchEvent::Touches touches;
        for (const double stamp : c.stamps) {
            touches.push_back(make<Touch>(0, 0, 0, TouchPhase::BEGAN, nullptr));
            touches.back()->setTimestamp(internalKey(), stamp);
        }
        EXPECT_EQ(TouchEvent(TouchEvent::TOUCH, touches).timestamp(), c.expected);
    }
}

TEST(TouchEvent, ReachesEachObjectOnceAcrossChainsAndHonoursStops) {
    TouchFixture f;
    const auto onA = touchOn(f.a.get(), TouchPhase::BEGAN, 1);
    const auto onB = touchOn(f.b.get(), TouchPhase::BEGAN, 2);
    TouchEvent::Touches touches{onA, onB};
    {
        TouchEvent event(TouchEvent::TOUCH, touches);
        onA->dispatchEvent(internalKey(), event);
        // The event remembers whom it has visited. Box and stage were reached through a, so this
        // walk adds b alone.
        onB->dispatchEvent(internalKey(), event);
        EXPECT_EQ(f.receipts(), (std::vector<std::string>{"a:1 began 0", "box:1 began 0", "stage:1 began 0",
                                                          "b:2 began 0"}));
        EXPECT_EQ(f.received[3].target, "b");  // element 0 of the chain being walked
    }
    f.received.clear();
    {
        // a stops the propagation: box and stage are skipped on a's chain; b's chain then ends after b.
        f.a->addEventListener(TouchEvent::TOUCH, prism::events::listener([](TouchEvent& e) { e.stopPropagation(); }));
        // A new event is needed, as the one above already counts these objects as visited. The
        // stop outlasts a's walk: b still gets the event, but box and stage do not, although
        // nobody has visited them.
        TouchEvent event(TouchEvent::TOUCH, touches);
        onA->dispatchEvent(internalKey(), event);
        onB->dispatchEvent(internalKey(), event);
        EXPECT_EQ(f.receipts(), (std::vector<std::string>{"a:1 began 0", "b:2 began 0"}));
    }
    f.received.clear();
    {
        TouchEvent event(TouchEvent::TOUCH, touches, false, false, false);
        onB->dispatchEvent(internalKey(), event);
        EXPECT_EQ(f.receipts(), (std::vector<std::string>{"b:2 began 0"}));  // not bubbling: the target only
    }
}

TEST(TouchEvent, HandCursorFollowsTheTouchesOnAnObject) {
    TouchFixture f;
    f.a->setUseHandCursor(true);
    // Switching on twice must not stack, because the single switch-off further down has to be
    // enough.
    f.a->setUseHandCursor(true);
    const auto touch = touchOn(f.a.get(), TouchPhase::HOVER);
    TouchEvent::Touches touches{touch};

    const struct {
        TouchPhase phase;
        // The cursor is shared state that outlives a step, so the expected values alternate: each
        // step has to change it, and a leftover value cannot pass.
        std::string_view cursor;
    } cases[] = {{TouchPhase::HOVER, host::Mouse::BUTTON}, {TouchPhase::ENDED, host::Mouse::AUTO},
                 {TouchPhase::BEGAN, host::Mouse::BUTTON}};
    for (const auto& c : cases) {
        touch->setPhase(internalKey(), c.phase);
        TouchEvent event(TouchEvent::TOUCH, touches);
        touch->dispatchEvent(internalKey(), event);
        EXPECT_EQ(host::Mouse::cursor(), c.cursor) << toString(c.phase);
    }
    f.a->setUseHandCursor(false);
    // The last case left the button cursor behind. With the cursor reset, a hover that still set
    // it would show.
    host::Mouse::setCursor(host::Mouse::AUTO);
    touch->setPhase(internalKey(), TouchPhase::HOVER);
    TouchEvent event(TouchEvent::TOUCH, touches);
    touch->dispatchEvent(internalKey(), event);
    EXPECT_EQ(host::Mouse::cursor(), host::Mouse::AUTO);
}
