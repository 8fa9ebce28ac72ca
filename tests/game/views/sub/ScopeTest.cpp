#include "game/views/sub/Scope.h"

#include <gtest/gtest.h>

#include "motion/MotionFixture.h"
#include "motion/MotionTween.h"
#include "prism/display/Sprite.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"

namespace game::views::sub {
namespace {

using host::make;
using motion::Vars;
using prism::events::Event;

class ScopeTest : public motion::test::MotionFixture {
protected:
    ScopeTest() { startAt(0); }

    // Dispatches "ping" on `on`.
    void ping(prism::display::Sprite& on) {
        Event event("ping");
        on.dispatchEvent(event);
    }

    host::Ref<prism::display::Sprite> view = make<prism::display::Sprite>();
    host::Ref<motion::test::Box> timer = make<motion::test::Box>();
    int heard = 0;
    prism::events::Listener counter = prism::events::listener([this] { ++heard; });
};

// Everything a screen starts goes with it: no listener hears, no slide goes on and no wait calls back.
TEST_F(ScopeTest, EndingReleasesListenersTweensAndWaits) {
    Scope scope;
    scope.listen(*view, "ping", counter);
    scope.tween(box, 1, Vars().set("x", 100));
    scope.wait(timer, 0.5, note("waited"));
    passAt(250);
    ping(*view);
    EXPECT_EQ(heard, 1);
    const double stoppedAt = box->x();
    EXPECT_GT(stoppedAt, 0);

    scope.end();
    EXPECT_TRUE(scope.empty());
    ping(*view);
    passes(90, 17);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(box->x(), stoppedAt);
    EXPECT_TRUE(log.empty());
}

// A wait is a tween of its timer: a later tween of the same target stops it, as the paged games expect.
TEST_F(ScopeTest, ALaterTweenOfAWaitsTimerStopsTheWait) {
    Scope scope;
    scope.wait(timer, 0.3, note("paced"));
    scope.tween(timer, 1, Vars().set("x", 10).onComplete(note("slid")));
    passes(90, 17);
    EXPECT_EQ(log, std::vector<std::string>{"slid"});
}

// What the scope holds may go first (a disposed layer, a finished tween), and a scope that ended serves
// the next screen.
TEST_F(ScopeTest, OutlivedHoldsAreSkippedAndAnEndedScopeServesAgain) {
    Scope scope;
    {
        auto gone = make<prism::display::Sprite>();
        scope.listen(*gone, "ping", counter);
        auto goneTarget = make<motion::test::Box>();
        scope.tween(goneTarget, 0.1, Vars().set("x", 1));
        passes(20, 17);
    }
    scope.end();
    scope.listen(*view, "ping", counter);
    scope.listen(*view, "ping", counter);  // the framework keeps one; the scope releases it once
    ping(*view);
    EXPECT_EQ(heard, 1);
    scope.end();
    ping(*view);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace game::views::sub
