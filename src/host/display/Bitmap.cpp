/*
 * Shows a BitmapData and works out when a repaint is due: the setters mark the object itself
 * changed, while edits to the shared pixels are noticed by comparing version numbers.
 */
#include "host/display/Bitmap.h"

#include <utility>

#include "host/display/Canvas.h"

namespace host {

Bitmap::Bitmap(Ref<BitmapData> bitmapData, bool smoothing)
    : mBitmapData(std::move(bitmapData)), mSmoothing(smoothing) {}

void Bitmap::setBitmapData(Ref<BitmapData> value) {
    if (value == mBitmapData) return;
    mBitmapData = std::move(value);
    markChanged();
}

void Bitmap::setSmoothing(bool value) {
    if (value == mSmoothing) return;
    mSmoothing = value;
    markChanged();
}

geom::Rectangle Bitmap::bounds() const { return showsPixels() ? mBitmapData->rect() : geom::Rectangle{}; }

bool Bitmap::changed() const {
    return NativeDisplayObject::changed() || (mBitmapData && mBitmapData->version() != mPaintedVersion);
}

void Bitmap::clearChanged() {
    NativeDisplayObject::clearChanged();
    // Remembers the version just handled; a later write, or disposal of the data, moves it on and
    // changed() reports true again.
    mPaintedVersion = mBitmapData ? mBitmapData->version() : 0;
}

void Bitmap::paint(Canvas& canvas) const {
    if (showsPixels()) canvas.paintBitmap(*mBitmapData, mSmoothing);
}

}  // namespace host
