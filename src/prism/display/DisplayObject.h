#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/LiveCount.h"
#include "host/core/PropertyTable.h"
#include "host/geom/Matrix.h"
#include "host/geom/Point.h"
#include "host/geom/Rectangle.h"
#include "prism/core/BlendModeId.h"
#include "prism/events/EventDispatcher.h"
#include "prism/events/Internal.h"

namespace prism::core {
class RenderSupport;
}
namespace prism::events {
class TouchEvent;
}
namespace prism::filters {
class FragmentFilter;
}

namespace prism::display {

class DisplayObjectContainer;
class Stage;

// The abstract node of the display tree: placement (position, pivot, scale, skew, rotation), opacity,
// visibility, touchability, blend mode, name and the link to the parent. The placement becomes a
// transformation matrix lazily, when it is read after a change.
//
// Coordinate spaces: getTransformationMatrix, localToGlobal and globalToLocal convert between any two
// objects of one tree; "global" is the space of the tree's topmost object (the stage when on it).
// A null target space means the space above the topmost object, its own transformation included.
//
// Concrete classes supply their bounds and their drawing.
class DisplayObject : public events::EventDispatcher {
public:
    ~DisplayObject() override;

    // Ends the object's use by the framework: disposes its filter and drops its listeners. Idempotent;
    // does not detach it.
    virtual void dispose();
    void removeFromParent(bool dispose = false);

    // Maps this object's local coordinates into targetSpace's. ArgumentError when the two are in
    // different trees (the result is then the identity).
    host::geom::Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    host::geom::Matrix& getTransformationMatrix(const DisplayObject* targetSpace,
                                                host::geom::Matrix& resultMatrix) const;

    // The axis-aligned bounds in targetSpace's coordinates. Overriders add
    // `using DisplayObject::getBounds;` to keep the value-returning form.
    host::geom::Rectangle getBounds(const DisplayObject* targetSpace) const;
    virtual host::geom::Rectangle& getBounds(const DisplayObject* targetSpace,
                                             host::geom::Rectangle& resultRect) const = 0;
    // The bounds in the parent's space.
    host::geom::Rectangle bounds() const;

    // The object under a point given in local coordinates, or null. The bounds are half-open: the right
    // and bottom edges miss. With forTouch, invisible and untouchable objects are never hit.
    [[nodiscard]] virtual DisplayObject* hitTest(const host::geom::Point& localPoint, bool forTouch = false);

    host::geom::Point localToGlobal(const host::geom::Point& localPoint) const;
    host::geom::Point& localToGlobal(const host::geom::Point& localPoint, host::geom::Point& resultPoint) const;
    host::geom::Point globalToLocal(const host::geom::Point& globalPoint) const;
    host::geom::Point& globalToLocal(const host::geom::Point& globalPoint, host::geom::Point& resultPoint) const;

    // Draws the object; the support's model-view matrix already maps its coordinates to the stage, and
    // parentAlpha is the product of its ancestors' alpha values.
    virtual void render(core::RenderSupport& support, double parentAlpha) = 0;

    // Kept by every change of alpha, visibility and scale: the render walk asks it of every object.
    bool hasVisibleArea() const noexcept { return mHasVisibleArea; }

    // Whether the object or something below it changed how it draws since the render walk last reached
    // it. A change marks the object and its ancestors up to the first one already marked, so a stage
    // learns of any number of changes below it with one short walk, and a stage that is not marked has
    // nothing new to draw. The render walk clears the mark of every child it reaches, drawn or not: a
    // change below a child it did not draw (hidden, or drawn from a cache) stops there until that child
    // changes itself, which it must do to be drawn again.
    bool changed() const noexcept { return mChanged; }
    void markChanged() noexcept {
        if (!mChanged) markChangedUpwards();
    }
    void clearChanged(internal::Key) noexcept { mChanged = false; }

    // The object's own matrix (into its parent's space), rebuilt here when the placement changed.
    const host::geom::Matrix& transformationMatrix() const {
        if (mOrientationChanged) updateTransformationMatrix();
        return mTransformationMatrix;
    }
    // Keeps a copy of the matrix as it is and decomposes it into position, scales, skews and rotation;
    // the pivot stays. The copy holds until a placement property changes.
    void setTransformationMatrix(const host::geom::Matrix& matrix);
    // The matrix is the translation (0 + x, 0 + y) and nothing else: no scale, skew, rotation or pivot,
    // and no copy kept from setTransformationMatrix. The render walk then prepends the position
    // without building or reading the matrix.
    bool isTranslation() const noexcept { return mOnlyPositioned && !mMatrixKept; }

    virtual bool useHandCursor() const noexcept { return mUseHandCursor; }
    // While true, the mouse cursor turns into a hand as long as a touch interacts with the object.
    virtual void setUseHandCursor(bool value);

    // The extent in the parent's coordinates. The setters rescale: width(v) sets scaleX so that the
    // extent becomes v, and leaves scaleX at 1 when the unscaled extent is 0.
    double width() const;
    virtual void setWidth(double value);
    double height() const;
    virtual void setHeight(double value);

    double x() const noexcept { return mX; }
    virtual void setX(double value);
    double y() const noexcept { return mY; }
    virtual void setY(double value);
    double pivotX() const noexcept { return mPivotX; }
    void setPivotX(double value);
    double pivotY() const noexcept { return mPivotY; }
    void setPivotY(double value);
    double scaleX() const noexcept { return mScaleX; }
    virtual void setScaleX(double value);
    double scaleY() const noexcept { return mScaleY; }
    virtual void setScaleY(double value);
    // Angles in radians, kept in [-pi, pi].
    double skewX() const noexcept { return mSkewX; }
    void setSkewX(double value);
    double skewY() const noexcept { return mSkewY; }
    void setSkewY(double value);
    double rotation() const noexcept { return mRotation; }
    virtual void setRotation(double value);
    // Clamped to [0, 1].
    double alpha() const noexcept { return mAlpha; }
    virtual void setAlpha(double value);

    bool visible() const noexcept { return mVisible; }
    void setVisible(bool value) noexcept {
        if (value == mVisible) return;
        mVisible = value;
        updateHasVisibleArea();
        markChanged();
    }
    bool touchable() const noexcept { return mTouchable; }
    void setTouchable(bool value) noexcept { mTouchable = value; }
    const core::BlendModeId& blendMode() const noexcept { return mBlendMode; }
    void setBlendMode(const core::BlendModeId& value) {
        if (value == mBlendMode) return;
        mBlendMode = value;
        markChanged();
    }
    // No name (null) differs from the empty name.
    const std::optional<std::string>& name() const noexcept { return mName; }
    void setName(std::optional<std::string> value) { mName = std::move(value); }
    // The object is drawn through its filter, if it has one. Replacing a filter does not dispose the
    // old one.
    filters::FragmentFilter* filter() const noexcept { return mFilter.get(); }
    void setFilter(host::Ref<filters::FragmentFilter> value);

    DisplayObjectContainer* parent() const noexcept { return mParent; }
    // The topmost object of the tree (this object when it has no parent).
    DisplayObject* base() const noexcept;
    // The topmost object below the stage; null off stage and for the stage itself.
    DisplayObject* root() const noexcept;
    Stage* stage() const noexcept;

    // Called by containers only. ArgumentError, and no change, when value is this object or lies below it.
    void setParent(internal::Key, DisplayObjectContainer* value);
    // How many objects of this subtree, this one included, listen for "enterFrame": the frame's
    // broadcast skips a subtree that has none without visiting it.
    std::uint32_t enterFrameHearers(internal::Key) const noexcept { return mEnterFrameHearers; }

    // Numeric properties by name: x, y, pivotX, pivotY, scaleX, scaleY, skewX, skewY, rotation, alpha,
    // width, height.
    static const host::PropertyTable& properties();
    const host::PropertyTable& propertyTable() const override { return properties(); }

protected:
    // Out of line, as is the destructor: the filter's class is only declared here.
    DisplayObject();

    bool isDisplayObject() const noexcept override { return true; }
    events::EventDispatcher* bubbleParent() const noexcept override;
    void onHeardChanged(std::string_view type, bool heard) override;

private:
    void markChangedUpwards() noexcept;
    static double normalizeAngle(double angle) noexcept;
    void updateTransformationMatrix() const;
    // Stores a placement value and marks the matrix for a rebuild when it changes (NaN always does).
    void setPlacement(double& field, double value) noexcept;
    // setPlacement for the fields besides the position, which also keeps mOnlyPositioned.
    void setShape(double& field, double value) noexcept;
    void updateOnlyPositioned() noexcept;
    void updateHasVisibleArea() noexcept { mHasVisibleArea = mAlpha != 0 && mVisible && mScaleX != 0 && mScaleY != 0; }
    // Adds (or takes back) this subtree's enterFrame hearers to every ancestor's count.
    void countEnterFrameHearersUp(DisplayObjectContainer* from, bool add) noexcept;
    void onTouch(events::TouchEvent& event);

    double mX = 0;
    double mY = 0;
    double mPivotX = 0;
    double mPivotY = 0;
    double mScaleX = 1;
    double mScaleY = 1;
    double mSkewX = 0;
    double mSkewY = 0;
    double mRotation = 0;
    double mAlpha = 1;
    bool mVisible = true;
    bool mHasVisibleArea = true;
    bool mTouchable = true;
    bool mUseHandCursor = false;
    // Made changed: the first frame of a new object is drawn wherever it is put.
    bool mChanged = true;
    core::BlendModeId mBlendMode{core::BlendModeId::AUTO};
    std::optional<std::string> mName;
    host::Ref<filters::FragmentFilter> mFilter;
    // Not owning: the container owns its children and clears this link when it lets one go.
    DisplayObjectContainer* mParent = nullptr;
    mutable host::geom::Matrix mTransformationMatrix;
    mutable bool mOrientationChanged = false;
    // Scale 1, no skew, rotation or pivot: the matrix is a translation, rebuilt without the steps.
    bool mOnlyPositioned = true;
    // setTransformationMatrix's copy is in force: it may differ from the rebuilt matrix by rounding.
    bool mMatrixKept = false;
    std::uint32_t mEnterFrameHearers = 0;
    // The soak census reads how many display objects live.
    [[no_unique_address]] host::LiveCount<DisplayObject> mLiveCount;
};

}  // namespace prism::display
