/*
 * Notices drawing by comparing the current version of the graphics with the one last recorded.
 */
#include "host/display/Shape.h"

namespace host {

bool Shape::changed() const { return NativeDisplayObject::changed() || mGraphics.version() != mPaintedVersion; }

void Shape::clearChanged() {
    NativeDisplayObject::clearChanged();
    mPaintedVersion = mGraphics.version();
}

}  // namespace host
