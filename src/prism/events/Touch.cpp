/*
 * Keeps one touch's current and previous global position, its target and the chain of ancestors
 * captured with that target. Setting the target rebuilds the chain, which then decides both whom a
 * touch event reaches and what isTouching answers. Location queries convert the stored global
 * positions into a display object's coordinates on demand, so they follow the tree as it is at the
 * time of the call.
 */
#include "prism/events/Touch.h"

#include <algorithm>

#include "host/geom/Matrix.h"
#include "prism/display/DisplayObjectContainer.h"
#include "prism/events/TouchEvent.h"
#include "prism/utils/MatrixUtil.h"
#include "prism/utils/formatString.h"

namespace prism::events {

using host::geom::Point;

Touch::Touch(std::int32_t id, double globalX, double globalY, TouchPhase phase, display::DisplayObject* target)
    : mID(id),
      mGlobalX(globalX),
      mGlobalY(globalY),
      mPreviousGlobalX(globalX),
      mPreviousGlobalY(globalY),
      mPhase(phase) {
    // Goes through the setter so that the target and its chain are filled together.
    setTarget(internal::key(), target);
}

Touch::~Touch() = default;

Point Touch::getLocation(const display::DisplayObject& space) const {
    Point result;
    return getLocation(space, result);
}

Point& Touch::getLocation(const display::DisplayObject& space, Point& resultPoint) const {
    return locate(space, mGlobalX, mGlobalY, resultPoint);
}

Point Touch::getPreviousLocation(const display::DisplayObject& space) const {
    Point result;
    return getPreviousLocation(space, result);
}

Point& Touch::getPreviousLocation(const display::DisplayObject& space, Point& resultPoint) const {
    return locate(space, mPreviousGlobalX, mPreviousGlobalY, resultPoint);
}

Point Touch::getMovement(const display::DisplayObject& space) const {
    Point result;
    return getMovement(space, result);
}

Point& Touch::getMovement(const display::DisplayObject& space, Point& resultPoint) const {
    getLocation(space, resultPoint);
    const double x = resultPoint.x;
    const double y = resultPoint.y;
    // This overwrites resultPoint, so the current location had to be saved first. With a space
    // scaled by 2, global x going from 10 to 30 gives 15 - 5 = 10.
    getPreviousLocation(space, resultPoint);
    resultPoint.setTo(x - resultPoint.x, y - resultPoint.y);
    return resultPoint;
}

Point& Touch::locate(const display::DisplayObject& space, double x, double y, Point& resultPoint) const {
    host::geom::Matrix globalToSpace;
    // The matrix leads from space's base down to space itself, the direction needed to bring
    // global coordinates into it.
    space.base()->getTransformationMatrix(&space, globalToSpace);
    return utils::MatrixUtil::transformCoords(globalToSpace, x, y, resultPoint);
}

bool Touch::isTouching(const display::DisplayObject* target) const noexcept {
    // The chain never contains null, because its filling loop stops there, so a null target gives
    // false.
    return std::find(mBubbleChain.begin(), mBubbleChain.end(), target) != mBubbleChain.end();
}

std::string Touch::toString() const {
    return utils::formatString("Touch {0}: globalX={1}, globalY={2}, phase={3}", mID, mGlobalX, mGlobalY,
                               events::toString(mPhase));
}

host::Ref<Touch> Touch::clone() const {
    auto copy = host::make<Touch>(mID, mGlobalX, mGlobalY, mPhase, mTarget.get());
    // The constructor set the previous position equal to the current one; without these copies the
    // clone would report no movement.
    copy->mPreviousGlobalX = mPreviousGlobalX;
    copy->mPreviousGlobalY = mPreviousGlobalY;
    copy->mTapCount = mTapCount;
    copy->mTimestamp = mTimestamp;
    copy->mPressure = mPressure;
    copy->mWidth = mWidth;
    copy->mHeight = mHeight;
    return copy;
}

void Touch::dispatchEvent(internal::Key key, TouchEvent& event) const {
    if (mTarget) event.dispatch(key, mBubbleChain);
}

void Touch::setTarget(internal::Key, display::DisplayObject* target) {
    // Assigned before the chain is cleared, so the new target stays held even if the old chain was
    // its last owner.
    mTarget = target;
    mBubbleChain.clear();
    for (display::DisplayObject* object = target; object; object = object->parent())
        mBubbleChain.emplace_back(object);
}

void Touch::setPosition(internal::Key, double globalX, double globalY) noexcept {
    // The old position must be saved before it is overwritten. Every call shifts it, so repeating
    // the same coordinates makes the movement zero.
    mPreviousGlobalX = mGlobalX;
    mPreviousGlobalY = mGlobalY;
    mGlobalX = globalX;
    mGlobalY = globalY;
}

void Touch::setSize(internal::Key, double width, double height) noexcept {
    mWidth = width;
    mHeight = height;
}

}  // namespace prism::events
