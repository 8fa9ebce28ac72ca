#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host/core/Ref.h"
#include "host/geom/Point.h"
#include "prism/events/EventDispatcher.h"
#include "prism/events/Internal.h"
#include "prism/events/TouchPhase.h"

namespace prism::display {
class DisplayObject;
}

namespace prism::events {

class TouchEvent;

// One finger, or the mouse pointer (id 0), as the touch processor keeps it from frame to frame.
//
// The touch knows its target, the object under it when it began or hovered, and the chain from that
// target up to its topmost ancestor at that moment. The chain is a snapshot held strongly: a touch keeps
// reaching its original target and that target's former ancestors until it ends, wherever the finger
// goes and however the tree changes meanwhile.
class Touch : public host::RefCounted {
public:
    using BubbleChain = std::vector<host::Ref<EventDispatcher>>;

    Touch(std::int32_t id, double globalX, double globalY, TouchPhase phase, display::DisplayObject* target);
    ~Touch() override;

    std::int32_t id() const noexcept { return mID; }
    double globalX() const noexcept { return mGlobalX; }
    double globalY() const noexcept { return mGlobalY; }
    double previousGlobalX() const noexcept { return mPreviousGlobalX; }
    double previousGlobalY() const noexcept { return mPreviousGlobalY; }
    std::int32_t tapCount() const noexcept { return mTapCount; }
    TouchPhase phase() const noexcept { return mPhase; }
    display::DisplayObject* target() const noexcept { return mTarget.get(); }
    // Seconds of the processor's clock at the last update; NaN until the processor sets it.
    double timestamp() const noexcept { return mTimestamp; }
    double pressure() const noexcept { return mPressure; }
    double width() const noexcept { return mWidth; }
    double height() const noexcept { return mHeight; }

    // The position in space's coordinates, measured against space's topmost ancestor as the stage.
    host::geom::Point getLocation(const display::DisplayObject& space) const;
    host::geom::Point& getLocation(const display::DisplayObject& space, host::geom::Point& resultPoint) const;
    host::geom::Point getPreviousLocation(const display::DisplayObject& space) const;
    host::geom::Point& getPreviousLocation(const display::DisplayObject& space,
                                           host::geom::Point& resultPoint) const;
    // Current minus previous position, in space's coordinates.
    host::geom::Point getMovement(const display::DisplayObject& space) const;
    host::geom::Point& getMovement(const display::DisplayObject& space, host::geom::Point& resultPoint) const;

    // True when target is the touch's target or one of the ancestors it had when the target was set.
    bool isTouching(const display::DisplayObject* target) const noexcept;
    // "Touch 0: globalX=10, globalY=20, phase=began"
    std::string toString() const;
    // A new touch with this one's values and a chain built afresh from the target's ancestors of now.
    host::Ref<Touch> clone() const;

    // The processor's side.
    void dispatchEvent(internal::Key, TouchEvent& event) const;
    const BubbleChain& bubbleChain(internal::Key) const noexcept { return mBubbleChain; }
    void setTarget(internal::Key, display::DisplayObject* target);
    // The current position becomes the previous one.
    void setPosition(internal::Key, double globalX, double globalY) noexcept;
    void setSize(internal::Key, double width, double height) noexcept;
    void setPhase(internal::Key, TouchPhase phase) noexcept { mPhase = phase; }
    void setTapCount(internal::Key, std::int32_t tapCount) noexcept { mTapCount = tapCount; }
    void setTimestamp(internal::Key, double timestamp) noexcept { mTimestamp = timestamp; }
    void setPressure(internal::Key, double pressure) noexcept { mPressure = pressure; }

private:
    host::geom::Point& locate(const display::DisplayObject& space, double x, double y,
                              host::geom::Point& resultPoint) const;

    std::int32_t mID;
    double mGlobalX;
    double mGlobalY;
    double mPreviousGlobalX;
    double mPreviousGlobalY;
    std::int32_t mTapCount = 0;
    TouchPhase mPhase;
    host::Ref<display::DisplayObject> mTarget;
    double mTimestamp = std::numeric_limits<double>::quiet_NaN();
    double mPressure = 1.0;
    double mWidth = 1.0;
    double mHeight = 1.0;
    // Refilled in place whenever the target is set.
    BubbleChain mBubbleChain;
};

}  // namespace prism::events
