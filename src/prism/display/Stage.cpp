/*
 * Acts as the root of the tree: it sends each frame's passed time down to the listeners, answers
 * hit tests for its whole area and turns down changes to its placement. Width and height are
 * stored numbers that bound the hit test, not measurements of the children.
 */
#include "prism/display/Stage.h"

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "prism/display/Messages.h"

namespace prism::display {

namespace {

[[noreturn]] void refuse(std::string_view message) {
    throw host::IllegalOperationError(std::string(message));
}

}  // namespace

Stage::Stage(std::int32_t width, std::int32_t height, std::uint32_t color)
    : mWidth(width),
      mHeight(height),
      mColor(color),
      mEnterFrameEvent(host::make<events::EnterFrameEvent>(events::Event::ENTER_FRAME, 0.0)) {}

void Stage::advanceTime(double passedTime) {
    // The reset wipes the targets and stop flags left by the previous frame. Because the object is
    // reused, a listener must not keep it to read the time later.
    mEnterFrameEvent->reset(internal::key(), events::Event::ENTER_FRAME, false, passedTime);
    broadcastEvent(*mEnterFrameEvent);
}

DisplayObject* Stage::hitTest(const host::geom::Point& localPoint, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // With a width of 320, x = 320 is still inside and x = 320.5 is not.
    if (localPoint.x < 0 || localPoint.x > mWidth || localPoint.y < 0 || localPoint.y > mHeight) return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(localPoint, forTouch);
    // Empty areas answer with the stage itself, so null comes only from the two checks above.
    return hit ? hit : this;
}

void Stage::setWidth(double) {
    refuse(messages::STAGE_WIDTH);
}
void Stage::setHeight(double) {
    refuse(messages::STAGE_HEIGHT);
}
void Stage::setX(double) {
    refuse(messages::STAGE_X);
}
void Stage::setY(double) {
    refuse(messages::STAGE_Y);
}
void Stage::setScaleX(double) {
    refuse(messages::STAGE_SCALE);
}
void Stage::setScaleY(double) {
    refuse(messages::STAGE_SCALE);
}
void Stage::setRotation(double) {
    refuse(messages::STAGE_ROTATION);
}

const host::PropertyTable& Stage::properties() {
    using host::PropertyTable;
    // Built once, on the first call, on top of the container's table. Values travel as double,
    // which holds every 32-bit integer exactly, so colours and sizes survive the round trip.
    static const PropertyTable table(
        &DisplayObjectContainer::properties(),
        {
            {"color", [](const host::RefCounted& o) { return static_cast<double>(static_cast<const Stage&>(o).color()); },
             [](host::RefCounted& o, double v) { static_cast<Stage&>(o).setColor(host::toUint32(v)); }},
            {"stageWidth",
             [](const host::RefCounted& o) { return static_cast<double>(static_cast<const Stage&>(o).stageWidth()); },
             [](host::RefCounted& o, double v) { static_cast<Stage&>(o).setStageWidth(host::toInt32(v)); }},
            {"stageHeight",
             [](const host::RefCounted& o) { return static_cast<double>(static_cast<const Stage&>(o).stageHeight()); },
             [](host::RefCounted& o, double v) { static_cast<Stage&>(o).setStageHeight(host::toInt32(v)); }},
        });
    return table;
}

}  // namespace prism::display
