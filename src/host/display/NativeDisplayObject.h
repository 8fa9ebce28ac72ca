#pragma once
// The base of the native display list: the pictures the platform composes above the GPU layer
// (the preloader, the logo, the fatal-error banner) and the shapes and text drawn into bitmaps.
//
// Every object paints itself in its own coordinates; BitmapData::draw(object, matrix) rasterises it.
// The compositor keeps its raster until `changed()` reports that something in the subtree moved or
// repainted, and calls `clearChanged()` once it has drawn again.
#include "host/core/Ref.h"
#include "host/geom/Matrix.h"
#include "host/geom/Rectangle.h"

namespace host {

class BitmapData;
class Canvas;
class Sprite;

class NativeDisplayObject : public RefCounted {
public:
    double x() const { return mX; }
    double y() const { return mY; }
    double scaleX() const { return mScaleX; }
    double scaleY() const { return mScaleY; }
    void setX(double value);
    void setY(double value);
    void setScaleX(double value);
    void setScaleY(double value);

    // Position and scale in the parent's coordinates.
    geom::Matrix transform() const { return {mScaleX, 0, 0, mScaleY, mX, mY}; }
    // The painted area in the object's own coordinates (empty when nothing is painted).
    virtual geom::Rectangle bounds() const = 0;
    // The size of the painted area in the parent's coordinates.
    double width() const;
    double height() const;

    Sprite* parent() const { return mParent; }

    virtual bool changed() const { return mChanged; }
    virtual void clearChanged() { mChanged = false; }

protected:
    NativeDisplayObject() = default;
    void markChanged() { mChanged = true; }

private:
    friend class BitmapData;
    friend class Sprite;
    // Paints the object at the canvas's current transform.
    virtual void paint(Canvas& canvas) const = 0;

    double mX = 0, mY = 0, mScaleX = 1, mScaleY = 1;
    Sprite* mParent = nullptr;  // not owning: the parent owns its children
    bool mChanged = true;       // nothing has been rasterised yet
};

}  // namespace host
