/*
 * Checks the order in which listeners run and what happens when the list changes during a
 * dispatch. A listener stays registered only as long as its Connection lives, which is why the
 * tests store every returned connection, even those they never use again.
 */
#include <string>

#include <gtest/gtest.h>

#include "host/core/EventSource.h"

using namespace host;

TEST(EventSource, PriorityThenRegistrationOrderAndStop) {
    EventSource source;
    std::string order;
    auto c1 = source.addEventListener("e", [&](Event&) { order += "a"; });
    // Priority 10 runs before the default; the two listeners of equal priority keep their order of
    // registration, giving "bac".
    auto c2 = source.addEventListener("e", [&](Event&) { order += "b"; }, 10);
    auto c3 = source.addEventListener("e", [&](Event&) { order += "c"; });
    auto c4 = source.addEventListener("other", [&](Event&) { order += "x"; });
    Event e("e");
    source.dispatchEvent(e);
    EXPECT_EQ(order, "bac");

    order.clear();
    // Priority 5 falls between "b" at 10 and the other two, so stopping here leaves "bs".
    auto stopper = source.addEventListener("e", [&](Event& ev) { order += "s"; ev.stopImmediatePropagation(); }, 5);
    Event e2("e");
    source.dispatchEvent(e2);
    EXPECT_EQ(order, "bs");
}

TEST(EventSource, RemovalBeforeTurnSkipsAndAdditionWaits) {
    EventSource source;
    std::string order;
    Connection later, added;
    auto first = source.addEventListener("e", [&](Event&) {
        order += "1";
        later.disconnect();
        added = source.addEventListener("e", [&](Event&) { order += "n"; });
    });
    later = source.addEventListener("e", [&](Event&) { order += "2"; });
    Event e("e");
    source.dispatchEvent(e);
    EXPECT_EQ(order, "1");
    // The first listener and the one it added; the disconnected one no longer counts.
    EXPECT_EQ(source.listenerCount("e"), 2u);
}

TEST(EventSource, ConnectionDisconnectsOnDestructionAndOutlivesSource) {
    int calls = 0;
    Connection survivor;
    {
        EventSource source;
        { auto c = source.addEventListener("e", [&](Event&) { ++calls; }); }
        Event e("e");
        source.dispatchEvent(e);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(source.hasEventListener("e"));
        survivor = source.addEventListener("e", [&](Event&) { ++calls; });
    }
    EXPECT_FALSE(survivor.connected());
    survivor.disconnect();  // harmless once the source is gone
}
