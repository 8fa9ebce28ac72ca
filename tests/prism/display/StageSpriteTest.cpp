/*
 * Checks what sets the stage and the sprite apart from other display objects. The stage refuses to
 * be moved, scaled or turned, answers hit tests over its whole area and passes the time of each
 * frame down the tree. The sprite hands a flatten request on to its descendants. Property setters
 * are partly reached by name through the property table, and events are observed with listeners on
 * the objects that should receive them.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "host/core/Ref.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"
#include "prism/events/EnterFrameEvent.h"
#include "prism/events/Listener.h"
#include "support/TestLeaf.h"

using host::make;
using host::Ref;
using prism::display::Sprite;
using prism::display::Stage;
using prism::events::Event;
using prism::events::listener;
using test_support::TestLeaf;

TEST(Stage, RefusesPlacementSettersWithTheirTexts) {
    auto stage = make<Stage>(320, 480);
    const struct {
        const char* property;
        std::string_view message;
    } cases[] = {{"width", "Cannot set width of stage"},   {"height", "Cannot set height of stage"},
                 {"x", "Cannot set x-coordinate of stage"}, {"y", "Cannot set y-coordinate of stage"},
                 {"scaleX", "Cannot scale stage"},          {"scaleY", "Cannot scale stage"},
                 {"rotation", "Cannot rotate stage"}};
    for (const auto& c : cases) {
        try {
            // Reaching the setters by name lets one loop cover all seven. The value 2 differs from
            // each initial value checked after the loop, so an assignment made before the throw
            // would show up there.
            stage->propertyTable().require(c.property).set(*stage, 2);
            // Records the failure without leaving the loop, so the remaining properties are still
            // tried.
            ADD_FAILURE() << c.property << ": no error";
        } catch (const host::IllegalOperationError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(e.errorId(), 0);
        }
    }
    EXPECT_EQ(stage->x(), 0);
    EXPECT_EQ(stage->scaleY(), 1);
    EXPECT_EQ(stage->rotation(), 0);
}

TEST(Stage, HitAreaIncludesItsEdgesAndFollowsTheStageSize) {
    auto stage = make<Stage>(320, 480);
    auto leaf = make<TestLeaf>(20, 20);
    // The leaf covers 310 to 330 by 470 to 490 and so sticks out of the stage. The point (320,
    // 480) lies both on the leaf and on the stage's own corner, and the leaf on top wins.
    leaf->setX(310);
    leaf->setY(470);
    stage->addChild(leaf);
    const struct {
        double x, y;
        const void* expected;
    } cases[] = {{-1, 10, nullptr},          {321, 10, nullptr},  {10, 481, nullptr}, {10, -0.5, nullptr},
                 {320, 480, leaf.get()},     {0, 0, stage.get()}, {100, 100, stage.get()},
                 {315, 475, leaf.get()}};
    for (const auto& c : cases)
        EXPECT_EQ(stage->hitTest({c.x, c.y}, true), c.expected) << c.x << "," << c.y;

    stage->setStageWidth(400);
    // x 350 lay outside while the width was 320.
    EXPECT_EQ(stage->hitTest({350, 10}), stage.get());
    stage->propertyTable().require("stageHeight").set(*stage, 500.9);
    // The height is a whole number, and 500.9 is cut down to it rather than rounded to 501.
    EXPECT_EQ(stage->stageHeight(), 500);

    stage->setVisible(false);
    // With true as second argument the test respects visibility, so a hidden stage is not hit;
    // with false it still is.
    EXPECT_EQ(stage->hitTest({10, 10}, true), nullptr);
    EXPECT_EQ(stage->hitTest({10, 10}, false), stage.get());
}

TEST(Stage, AdvanceTimeSendsOneReusedEnterFrameEventToTheWholeTree) {
    auto stage = make<Stage>(10, 10);
    auto sprite = make<Sprite>();
    auto leaf = make<TestLeaf>();
    stage->addChild(sprite);
    sprite->addChild(leaf);
    std::vector<const Event*> events;
    std::vector<double> times;
    leaf->addEventListener(Event::ENTER_FRAME, listener([&](prism::events::EnterFrameEvent& event) {
                               // Only the address is kept, to be compared later; the event is not
                               // used again after its dispatch.
                               events.push_back(&event);
                               times.push_back(event.passedTime());
                           }));
    stage->advanceTime(0.016);
    stage->advanceTime(0.017);
    ASSERT_EQ(events.size(), 2u);
    // The same object arrives twice with different times, so a listener that needs the time later
    // has to copy it, as this one does.
    EXPECT_EQ(events[0], events[1]);
    EXPECT_EQ(times, (std::vector<double>{0.016, 0.017}));
}

TEST(Sprite, FlattenRequestReachesTheSubtreeAndUnflattenClearsIt) {
    auto sprite = make<Sprite>();
    auto child = make<Sprite>();
    auto leaf = make<TestLeaf>();
    sprite->addChild(child);
    child->addChild(leaf);
    std::vector<std::string> heard;
    // The two pointers have different types, so the list names their common base class.
    for (auto* object : std::initializer_list<prism::display::DisplayObject*>{sprite.get(), leaf.get()})
        object->addEventListener(Event::FLATTEN, listener([&heard, object](Event& event) {
                                     // "ok" means that the event was sent to this very object and
                                     // did not bubble to it from a descendant.
                                     heard.push_back(object == event.target() && !event.bubbles() ? "ok" : "bad");
                                 }));
    sprite->unflatten();  // never flattened: nothing happens
    EXPECT_FALSE(sprite->isFlattened());
    sprite->flatten();
    EXPECT_TRUE(sprite->isFlattened());
    // The leaf is a grandchild of the sprite, so the request went down more than one level.
    EXPECT_EQ(heard, (std::vector<std::string>{"ok", "ok"}));
    sprite->unflatten();
    EXPECT_FALSE(sprite->isFlattened());
}
