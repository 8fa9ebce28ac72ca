// A scope's children: on top of their parent while the scope lasts, taken off (not disposed) when it
// ends, even when adding one threw.
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/views/sub/Scope.h"
#include "prism/display/Sprite.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"

namespace game::views::sub {
namespace {

using host::make;
using prism::display::Sprite;
using prism::events::Event;

// The parent already holds one child, so index 1 shows that adopt puts the new one on top; in an
// empty parent, top and bottom would both be index 0.
TEST(ScopeAdoptTest, ChildrenGoOnTopAndComeOffUndisposedWhenTheScopeEnds) {
    const auto parent = make<Sprite>();
    parent->addChild(make<Sprite>());
    const auto child = make<Sprite>();
    int heard = 0;
    child->addEventListener("ping", prism::events::listener([&heard] { ++heard; }));
    Scope scope;
    scope.adopt(*parent, child);
    EXPECT_EQ(parent->getChildAt(1), child.get());
    scope.end();
    EXPECT_EQ(child->parent(), nullptr);
    // Only the adopted child leaves; the one added directly to the parent is not the scope's to
    // remove.
    EXPECT_EQ(parent->numChildren(), 1);
    Event ping("ping");
    child->dispatchEvent(ping);
    EXPECT_EQ(heard, 1) << "a child taken off keeps its own listeners";
}

TEST(ScopeAdoptTest, AChildWhoseAddingThrowsIsStillTakenOff) {
    const auto parent = make<Sprite>();
    const auto child = make<Sprite>();
    // This listener runs while adopt is still adding the child, so the exception passes out
    // through adopt itself.
    child->addEventListener(Event::ADDED,
                            prism::events::listener([] { throw std::runtime_error("no frames"); }));
    Scope scope;
    EXPECT_THROW(scope.adopt(*parent, child), std::runtime_error);
    // Without this check the last expectation would also pass for a child that had never got into
    // the parent.
    ASSERT_EQ(child->parent(), parent.get());
    scope.end();
    EXPECT_EQ(child->parent(), nullptr);
}

}  // namespace
}  // namespace game::views::sub
