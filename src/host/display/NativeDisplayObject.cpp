/*
 * Stores position and scale through one helper that raises the changed flag only when a value
 * differs, so setting the same number again does not ask for a new raster.
 */
#include "host/display/NativeDisplayObject.h"

#include <cmath>

namespace host {

namespace {
void assign(double& field, double value, bool& changed) {
    if (field == value) return;
    field = value;
    changed = true;
}
}  // namespace

void NativeDisplayObject::setX(double value) { assign(mX, value, mChanged); }
void NativeDisplayObject::setY(double value) { assign(mY, value, mChanged); }
void NativeDisplayObject::setScaleX(double value) { assign(mScaleX, value, mChanged); }
void NativeDisplayObject::setScaleY(double value) { assign(mScaleY, value, mChanged); }

// The absolute scale keeps a mirrored object's size positive: bounds 10 wide at scale -2 give 20.
double NativeDisplayObject::width() const { return bounds().width * std::fabs(mScaleX); }
double NativeDisplayObject::height() const { return bounds().height * std::fabs(mScaleY); }

}  // namespace host
