#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "host/input/NativeApplication.h"
#include "prism/events/KeyboardEvent.h"
#include "prism/events/TouchProcessor.h"
#include "prism/events/TouchFixture.h"

using namespace touch_test;
using prism::events::TouchProcessor;
using Lines = std::vector<std::string>;

namespace {

struct ProcessorFixture : TouchFixture {
    Ref<TouchProcessor> processor = make<TouchProcessor>(stage.get());

    // One frame: queued entries are processed, the journal holds what was received.
    Lines frame(double seconds = 1.0 / 60) {
        received.clear();
        processor->advanceTime(seconds);
        return receipts();
    }
    // The event of the last pass (the processor may reuse one object for every pass).
    const TouchEvent* lastEvent() const { return received.back().event; }
};

// a lies at (100..150, 100..150) on the stage, b at (160..210, 100..150).
constexpr double kAX = 110, kAY = 110, kBX = 170, kBY = 110;

}  // namespace

TEST(TouchProcessor, QueuedInputReachesEachObjectOnceInBubbleOrder) {
    ProcessorFixture f;
    f.processor->enqueue(0, TouchPhase::BEGAN, kAX, kAY);
    EXPECT_EQ(f.frame(), (Lines{"a:0 began 1", "box:0 began 1", "stage:0 began 1"}));

    EXPECT_EQ(f.frame(), Lines{});  // nothing queued, nothing sent

    // A second finger: both move in one frame, one pass, and their common ancestors hear it once.
    f.processor->enqueue(1, TouchPhase::BEGAN, kBX, kBY);
    f.frame();
    f.processor->enqueue(0, TouchPhase::MOVED, kAX + 5, kAY);
    f.processor->enqueue(1, TouchPhase::MOVED, kBX + 5, kBY);
    EXPECT_EQ(f.frame(), (Lines{"a:0 moved 1", "box:0 moved 1", "stage:0 moved 1", "b:1 moved 1"}));
    EXPECT_EQ(f.received[3].all, "0 moved, 1 moved");

    // Two entries of one touch in a frame make two passes; the touch is "moved" in both.
    f.processor->enqueue(0, TouchPhase::MOVED, kAX + 6, kAY);
    f.processor->enqueue(0, TouchPhase::MOVED, kAX + 7, kAY);
    EXPECT_EQ(f.frame(), (Lines{"a:0 moved 1", "box:0 moved 1", "stage:0 moved 1", "a:0 moved 1", "box:0 moved 1",
                                "stage:0 moved 1"}));

    // A touch without input in a pass is stationary; its target hears only what reaches it otherwise.
    f.processor->enqueue(0, TouchPhase::ENDED, kAX + 7, kAY);
    EXPECT_EQ(f.frame(), (Lines{"a:0 ended 1", "box:0 ended 1", "stage:0 ended 1"}));
    EXPECT_EQ(f.received[0].all, "0 ended, 1 stationary");
    // Ended touches leave the list at the end of their pass.
    f.processor->enqueue(1, TouchPhase::MOVED, kBX, kBY);
    f.frame();
    EXPECT_EQ(f.received[0].all, "1 moved");
}

TEST(TouchProcessor, ATouchKeepsReachingTheObjectItBeganOn) {
    ProcessorFixture f;
    f.processor->enqueue(0, TouchPhase::BEGAN, kAX, kAY);
    f.frame();
    f.elsewhere->addChild(f.a);
    f.processor->enqueue(0, TouchPhase::MOVED, 900, 700);
    EXPECT_EQ(f.frame(), (Lines{"a:0 moved 1", "box:0 moved 1", "stage:0 moved 1"}));
    f.processor->enqueue(0, TouchPhase::ENDED, 900, 700);
    EXPECT_EQ(f.frame(), (Lines{"a:0 ended 1", "box:0 ended 1", "stage:0 ended 1"}));

    // Ancestors that a listener drops from the tree, and everybody else lets go of, still hear the
    // event they are on the chain for.
    f.processor->enqueue(0, TouchPhase::BEGAN, kBX, kBY);
    f.b->addEventListener(TouchEvent::TOUCH, prism::events::listener([&] {
                              if (f.box) f.stage->removeChild(f.box.get());
                              f.box.reset();
                          }));
    EXPECT_EQ(f.frame(), (Lines{"b:0 began 1", "box:0 began 1", "stage:0 began 1"}));

    // An id first seen as "moved" has no target: nobody hears it.
    f.processor->enqueue(7, TouchPhase::MOVED, kBX, kBY);
    EXPECT_EQ(f.frame(), Lines{});
}

TEST(TouchProcessor, CountsTapsWithinDistanceAndTime) {
    const struct {
        double distance, delay;
        int secondTapCount;
    } cases[] = {{24, 0.25, 2}, {26, 0.25, 1}, {24, 0.35, 1}, {25, 0.25, 2}, {0, 0.29, 2}, {0, 0.31, 1}};
    for (const auto& c : cases) {
        ProcessorFixture f;
        f.processor->enqueue(0, TouchPhase::BEGAN, 300, 300);
        f.processor->enqueue(0, TouchPhase::ENDED, 300, 300);
        f.frame(1.0);
        f.processor->enqueue(0, TouchPhase::BEGAN, 300 + c.distance, 300);
        f.frame(c.delay);
        EXPECT_EQ(f.receipts(), (Lines{"stage:0 began " + std::to_string(c.secondTapCount)}))
            << c.distance << " points, " << c.delay << " s";
    }
    // A third tap in range continues the series.
    ProcessorFixture f;
    for (int tap = 1; tap <= 3; ++tap) {
        f.processor->enqueue(0, TouchPhase::BEGAN, 300, 300 + tap * 10);
        f.processor->enqueue(0, TouchPhase::ENDED, 300, 300 + tap * 10);
        EXPECT_EQ(f.frame(0.2).front(), "stage:0 began " + std::to_string(tap));
    }
}

TEST(TouchProcessor, HoverFromOneObjectToAnotherTellsTheOneItLeftFirst) {
    ProcessorFixture f;
    f.processor->enqueue(0, TouchPhase::HOVER, kAX, kAY);
    EXPECT_EQ(f.frame(), (Lines{"a:0 hover 0", "box:0 hover 0", "stage:0 hover 0"}));
    f.processor->enqueue(0, TouchPhase::HOVER, kBX, kBY);
    // a no longer finds the touch; box and stage hear it once, through a's old chain.
    EXPECT_EQ(f.frame(), (Lines{"a:-", "box:0 hover 0", "stage:0 hover 0", "b:0 hover 0"}));
    EXPECT_FALSE(f.received[0].event->interactsWith(f.a.get()));
    EXPECT_EQ(f.received[0].target, "a");
    // Hovering on over the same object changes no target: no leave notice.
    f.processor->enqueue(0, TouchPhase::HOVER, kBX + 1, kBY);
    EXPECT_EQ(f.frame(), (Lines{"b:0 hover 0", "box:0 hover 0", "stage:0 hover 0"}));
}

TEST(TouchProcessor, AMouseLeavingTheStageMovesJustPastTheNearestEdge) {
    const struct {
        double x, y, exitX, exitY;
    } cases[] = {{5, 300, -1, 300},   {1020, 300, 1025, 300}, {500, 3, 500, -1},
                 {500, 760, 500, 769}, {5, 5, -1, 5},          {1019, 763, 1025, 763}};
    for (const auto& c : cases) {
        ProcessorFixture f;
        f.processor->enqueue(0, TouchPhase::HOVER, c.x, c.y);
        f.frame();
        f.processor->enqueueMouseLeftStage();
        EXPECT_EQ(f.frame(), (Lines{"stage:-"})) << c.x << "," << c.y;
        const Touch* mouse = f.lastEvent()->touches()[0].get();
        EXPECT_EQ(mouse->globalX(), c.exitX);
        EXPECT_EQ(mouse->globalY(), c.exitY);
        EXPECT_EQ(mouse->target(), nullptr);
    }
    // With the button down nothing is queued.
    ProcessorFixture f;
    f.processor->enqueue(0, TouchPhase::BEGAN, 5, 300);
    f.processor->enqueue(0, TouchPhase::MOVED, 6, 300);
    f.frame();
    f.processor->enqueueMouseLeftStage();
    EXPECT_EQ(f.frame(), Lines{});
}

TEST(TouchProcessor, DeactivationEndsEveryTouchStillDown) {
    ProcessorFixture f;
    f.processor->enqueue(1, TouchPhase::BEGAN, kAX, kAY);
    f.processor->enqueue(0, TouchPhase::HOVER, kBX, kBY);
    f.frame();
    f.received.clear();
    host::Event deactivate{std::string(host::NativeApplication::DEACTIVATE)};
    host::NativeApplication::nativeApplication()->dispatchEvent(deactivate);
    EXPECT_EQ(f.receipts(), (Lines{"a:1 ended 1", "box:1 ended 1", "stage:1 ended 1", "b:0 hover 0"}));
    // The list is empty afterwards: the next pass knows only its new touch.
    f.processor->enqueue(2, TouchPhase::BEGAN, kAX, kAY);
    f.frame();
    EXPECT_EQ(f.received[0].all, "2 began");

    // A disposed processor no longer listens.
    f.processor->dispose();
    f.processor->enqueue(2, TouchPhase::MOVED, kAX, kAY);
    f.received.clear();
    host::NativeApplication::nativeApplication()->dispatchEvent(deactivate);
    EXPECT_EQ(f.receipts(), Lines{});
}

TEST(TouchProcessor, WorksWithoutANativeApplication) {
    host::NativeApplication::setAvailable(false);
    ProcessorFixture f;
    host::NativeApplication::setAvailable(true);
    f.processor->enqueue(0, TouchPhase::BEGAN, kAX, kAY);
    f.frame();
    host::Event deactivate{std::string(host::NativeApplication::DEACTIVATE)};
    host::NativeApplication::nativeApplication()->dispatchEvent(deactivate);
    f.processor->enqueue(0, TouchPhase::MOVED, kAX, kAY);
    EXPECT_EQ(f.frame().front(), "a:0 moved 1");  // not interrupted
}

TEST(TouchProcessor, KeyFlagsReachTheEvents) {
    ProcessorFixture f;
    using prism::events::KeyboardEvent;
    const auto press = [&](std::string_view type, std::uint32_t keyCode) {
        auto event = make<KeyboardEvent>(type, 0, keyCode);
        f.stage->dispatchEvent(*event);
    };
    const struct {
        std::string_view type;
        std::uint32_t keyCode;
        bool shift, ctrl;
    } cases[] = {{KeyboardEvent::KEY_DOWN, 17, false, true}, {KeyboardEvent::KEY_DOWN, 16, true, true},
                 {KeyboardEvent::KEY_UP, 17, true, false},   {KeyboardEvent::KEY_DOWN, 15, true, true},
                 {KeyboardEvent::KEY_DOWN, 65, true, true},  {KeyboardEvent::KEY_UP, 16, false, true}};
    for (const auto& c : cases) {
        press(c.type, c.keyCode);
        f.processor->enqueue(0, TouchPhase::HOVER, kAX, kAY);
        f.frame();
        EXPECT_EQ(f.lastEvent()->shiftKey(), c.shift) << c.type << " " << c.keyCode;
        EXPECT_EQ(f.lastEvent()->ctrlKey(), c.ctrl) << c.type << " " << c.keyCode;
    }
}

TEST(TouchProcessor, AListenerErrorLeavesTheRestOfTheQueueForTheNextFrame) {
    ProcessorFixture f;
    bool thrown = false;
    f.a->addEventListener(TouchEvent::TOUCH, prism::events::listener([&] {
                              if (!std::exchange(thrown, true)) throw std::runtime_error("listener failed");
                          }));
    f.processor->enqueue(0, TouchPhase::BEGAN, kAX, kAY);
    f.processor->enqueue(0, TouchPhase::ENDED, kAX, kAY);
    EXPECT_THROW(f.frame(), std::runtime_error);
    EXPECT_EQ(f.frame(), (Lines{"a:0 ended 1", "box:0 ended 1", "stage:0 ended 1"}));
}

TEST(TouchProcessor, AKeptEventIsNotReusedByTheNextPass) {
    ProcessorFixture f;
    Ref<TouchEvent> kept;
    f.a->addEventListener(TouchEvent::TOUCH, prism::events::listener([&](TouchEvent& event) {
                              if (!kept) kept = &event;
                          }));
    f.processor->enqueue(0, TouchPhase::BEGAN, kAX, kAY);
    f.frame();
    f.processor->enqueue(0, TouchPhase::MOVED, kAX, kAY);
    f.frame();
    EXPECT_NE(f.lastEvent(), kept.get());
    EXPECT_EQ(kept->target(), nullptr);
    EXPECT_EQ(kept->getTouch(f.a.get())->phase(), TouchPhase::MOVED);  // it carries the live list
}
