#pragma once
// A cairo drawing context on a BitmapData's own pixels, alive for one drawing operation. Internal to
// the native layer: display objects paint themselves through it. The target's version moves on when
// the canvas ends, so compositors see the change.
#include <cairo.h>

#include "host/geom/Matrix.h"

namespace host {

class BitmapData;

class Canvas {
public:
    explicit Canvas(BitmapData& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* context() const { return mContext; }

    // Appends `m` to the current transform.
    void transform(const geom::Matrix& m);
    // Draws `source` at (0, 0) in the current user space, source-over, clipped to its rectangle.
    void paintBitmap(const BitmapData& source, bool smoothing);
    // Fills the current path with a straight 0xRRGGBB colour and a separate alpha.
    void setColor(unsigned rgb, double alpha);

private:
    BitmapData& mTarget;
    cairo_surface_t* mSurface;
    cairo_t* mContext;
};

// Saves the cairo state and restores it on scope exit (also when painting throws).
class CanvasState {
public:
    explicit CanvasState(const Canvas& canvas) : mContext(canvas.context()) { cairo_save(mContext); }
    ~CanvasState() { cairo_restore(mContext); }
    CanvasState(const CanvasState&) = delete;
    CanvasState& operator=(const CanvasState&) = delete;

private:
    cairo_t* mContext;
};

}  // namespace host
