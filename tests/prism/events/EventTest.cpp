/*
 * Checks the event classes: the text they give for themselves, the values subclasses expose both
 * through accessors and through the untyped data, and the recycling of pooled events. Most events
 * are made directly; pooled ones are taken with fromPool and handed back with toPool, both of
 * which need the internal key. The pool outlives a single call, so the pool test returns what it
 * takes.
 */
#include <any>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "host/geom/Point.h"
#include "prism/events/EnterFrameEvent.h"
#include "prism/events/Event.h"
#include "prism/events/EventDispatcher.h"
#include "prism/events/KeyboardEvent.h"
#include "prism/events/ResizeEvent.h"
#include "support/InternalKey.h"

using namespace prism::events;
using host::make;
using host::Ref;
using test_support::internalKey;

TEST(Event, ToStringNamesTheActualClass) {
    struct Case {
        Ref<Event> event;
        const char* text;
    };
    // Each event is held as Ref<Event>, so the class name in the text has to come from the object,
    // not from the pointer's type.
    for (const auto& [event, text] :
         {Case{make<Event>(Event::ADDED), R"([Event type="added" bubbles=false])"},
          {make<EnterFrameEvent>(EnterFrameEvent::ENTER_FRAME, 0.1, true),
           R"([EnterFrameEvent type="enterFrame" bubbles=true])"},
          {make<KeyboardEvent>(KeyboardEvent::KEY_UP), R"([KeyboardEvent type="keyUp" bubbles=false])"},
          {make<ResizeEvent>(ResizeEvent::RESIZE, 1, 2), R"([ResizeEvent type="resize" bubbles=false])"}})
        EXPECT_EQ(event->toString(), text);
}

TEST(Event, SubclassesCarryTheirValuesInTheData) {
    const KeyboardEvent key(KeyboardEvent::KEY_DOWN, 65, 30, 0, true, false, false);
    EXPECT_TRUE(key.ctrlKey());
    EXPECT_FALSE(key.altKey() || key.shiftKey() || key.bubbles());
    EXPECT_EQ(key.charCode(), 65u);
    EXPECT_EQ(key.keyCode(), 30u);
    // The data holds the key code (30), not the char code (65). any_cast needs the exact stored
    // type; asking for int would throw.
    EXPECT_EQ(std::any_cast<std::uint32_t>(key.data()), 30u);

    const ResizeEvent resize(ResizeEvent::RESIZE, 1024, 768);
    EXPECT_EQ(resize.width(), 1024);
    EXPECT_EQ(resize.height(), 768);
    EXPECT_EQ(std::any_cast<host::geom::Point>(resize.data()), (host::geom::Point{1024, 768}));

    const EnterFrameEvent frame(EnterFrameEvent::ENTER_FRAME, 0.25);
    EXPECT_EQ(frame.passedTime(), 0.25);
}

TEST(Event, PoolReusesTheLastEventGivenBack) {
    auto dispatcher = make<EventDispatcher>();
    Ref<Event> event = Event::fromPool(internalKey(), "first", true, 7);
    event->setTarget(internalKey(), dispatcher.get());
    event->setCurrentTarget(internalKey(), dispatcher.get());
    event->stopImmediatePropagation();
    // The Ref is moved away next, so the reads through this pointer rely on the pool keeping the
    // object alive.
    Event* const address = event.get();
    Event::toPool(internalKey(), std::move(event));

    // Given back: targets and data cleared, stop flags kept until the next reset.
    EXPECT_EQ(address->target(), nullptr);
    EXPECT_EQ(address->currentTarget(), nullptr);
    EXPECT_FALSE(address->data().has_value());
    EXPECT_TRUE(address->stopsImmediatePropagation(internalKey()));

    Ref<Event> again = Event::fromPool(internalKey(), "second", false, 1.5);
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->type(), "second");
    EXPECT_FALSE(again->bubbles());
    EXPECT_EQ(std::any_cast<double>(again->data()), 1.5);
    // The stop flags set in the first use must be gone, or the recycled event would be cut short
    // on its next dispatch.
    EXPECT_FALSE(again->stopsPropagation(internalKey()) || again->stopsImmediatePropagation(internalKey()));
    Event::toPool(internalKey(), std::move(again));
}
