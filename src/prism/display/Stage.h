#pragma once
#include <cstdint>

#include "host/core/Ref.h"
#include "prism/display/DisplayObjectContainer.h"
#include "prism/events/EnterFrameEvent.h"

namespace prism::display {

// The root of the display tree, sized in points. It cannot be moved, scaled or rotated (the setters
// raise IllegalOperationError); every point of its area, edges included, hits something.
class Stage : public DisplayObjectContainer {
public:
    Stage(std::int32_t width, std::int32_t height, std::uint32_t color = 0);

    // Sends "enterFrame" to every object of the tree that listens for it, with the seconds since the
    // previous frame. One event object serves every frame.
    void advanceTime(double passedTime);

    // Inclusive edges: (stageWidth, stageHeight) is inside. Null outside the stage, and for touches on
    // an invisible or untouchable stage; the stage itself where no descendant is hit.
    [[nodiscard]] DisplayObject* hitTest(const host::geom::Point& localPoint, bool forTouch = false) override;

    void setWidth(double value) override;
    void setHeight(double value) override;
    void setX(double value) override;
    void setY(double value) override;
    void setScaleX(double value) override;
    void setScaleY(double value) override;
    void setRotation(double value) override;

    // The background colour 0xRRGGBB.
    std::uint32_t color() const noexcept { return mColor; }
    void setColor(std::uint32_t value) noexcept {
        if (value == mColor) return;
        mColor = value;
        markChanged();
    }
    // Plain values: changing them sends nothing and lays nothing out.
    std::int32_t stageWidth() const noexcept { return mWidth; }
    void setStageWidth(std::int32_t value) noexcept {
        mWidth = value;
        markChanged();
    }
    std::int32_t stageHeight() const noexcept { return mHeight; }
    void setStageHeight(std::int32_t value) noexcept {
        mHeight = value;
        markChanged();
    }

    // Adds color, stageWidth and stageHeight.
    static const host::PropertyTable& properties();
    const host::PropertyTable& propertyTable() const override { return properties(); }

private:
    std::int32_t mWidth;
    std::int32_t mHeight;
    std::uint32_t mColor;
    const host::Ref<events::EnterFrameEvent> mEnterFrameEvent;
};

}  // namespace prism::display
