/*
 * Keeps an object's placement as separate numbers and as a matrix, and converts points and bounds
 * between the coordinate systems of a display tree. Placement setters go through setPlacement or
 * setShape, which mark the matrix stale and report the change upwards; updateTransformationMatrix
 * rebuilds it from the numbers, and setTransformationMatrix goes the other way. Conversions chain
 * the matrices along parent links, inverting the part that leads down to the target. The same
 * links carry a count of enter-frame hearers, which must be kept right whenever an object changes
 * parent.
 */
#include "prism/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/core/Error.h"
#include "host/input/Mouse.h"
#include "prism/display/DisplayObjectContainer.h"
#include "prism/display/Messages.h"
#include "prism/display/Stage.h"
#include "prism/events/TouchEvent.h"
#include "prism/filters/FragmentFilter.h"
#include "prism/utils/MatrixUtil.h"

namespace prism::display {

using host::geom::Matrix;
using host::geom::Point;
using host::geom::Rectangle;
using utils::MatrixUtil;

namespace {

constexpr double kPi = std::numbers::pi;

// a and b differ by less than epsilon.
bool isEquivalent(double a, double b, double epsilon = 0.0001) noexcept {
    return a - epsilon < b && a + epsilon > b;
}

// The angle whose cosine is component / scale. A zero scale has no direction: its angle is 0, so a
// matrix that collapses an axis decomposes into finite values. Rounding may push the quotient just past
// +-1, which acos would turn into NaN.
double angleOf(double component, double scale) noexcept {
    if (scale == 0) return 0;
    return std::acos(std::clamp(component / scale, -1.0, 1.0));
}

// Counts the object itself: 1 for an object without a parent, 0 for null.
int depthOf(const DisplayObject* object) noexcept {
    int depth = 0;
    for (; object; object = object->parent()) ++depth;
    return depth;
}

// The caller must keep levels within the object's depth, since the loop does not test for null.
const DisplayObject* ancestorAt(const DisplayObject* object, int levels) noexcept {
    for (; levels > 0; --levels) object = object->parent();
    return object;
}

// The lowest object that a and b both have among themselves and their ancestors; null for two trees.
const DisplayObject* commonAncestor(const DisplayObject* a, const DisplayObject* b) noexcept {
    // With depths 5 and 3, a is first lifted two levels; from then on both climb in step and meet
    // at the lowest shared object. In separate trees both become null in the same step, which ends
    // the loop too.
    const int depthA = depthOf(a);
    const int depthB = depthOf(b);
    a = ancestorAt(a, depthA - std::min(depthA, depthB));
    b = ancestorAt(b, depthB - std::min(depthA, depthB));
    while (a != b) {
        a = a->parent();
        b = b->parent();
    }
    return a;
}

// Concatenates the matrices of `from` and its ancestors, up to `until` (excluded), onto `result`.
void concatUpTo(const DisplayObject* from, const DisplayObject* until, Matrix& result) {
    // The child's matrix comes first and each ancestor's is applied after it. `until` must be an
    // ancestor of `from` or null, or the walk runs past the top; null includes the topmost
    // object's own matrix.
    for (const DisplayObject* current = from; current != until; current = current->parent())
        result.concat(current->transformationMatrix());
}

}  // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::dispose() {
    if (mFilter) mFilter->dispose();
    removeEventListeners();
}

void DisplayObject::setFilter(host::Ref<filters::FragmentFilter> value) {
    mFilter = std::move(value);
    markChanged();
}

// Stopping at the first marked ancestor relies on a rule: above a marked ancestor everything is
// marked already. Code that clears the flag must not leave a marked object below an unmarked one
// that still needs the news.
void DisplayObject::markChangedUpwards() noexcept {
    mChanged = true;
    for (DisplayObject* ancestor = mParent; ancestor && !ancestor->mChanged; ancestor = ancestor->mParent)
        ancestor->mChanged = true;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (mParent) mParent->removeChild(this, dispose);
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    Matrix result;
    return getTransformationMatrix(targetSpace, result);
}

// Tries the cheap relations first (itself, parent, top of the tree, direct child) and searches for
// a common ancestor only when none fits. The result maps this object's coordinates to those of
// targetSpace.
Matrix& DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace, Matrix& resultMatrix) const {
    resultMatrix.identity();
    if (targetSpace == this) return resultMatrix;
    const DisplayObject* parentObject = mParent;
    if (targetSpace == parentObject) {
        resultMatrix = transformationMatrix();
        return resultMatrix;
    }
    // A null target takes in the matrix of the topmost object as well, while base() as target
    // leaves it out.
    if (!targetSpace || targetSpace == base()) {
        concatUpTo(this, targetSpace, resultMatrix);
        return resultMatrix;
    }
    // For a direct child the way down is the inverse of the child's own matrix.
    if (targetSpace->parent() == this) {
        targetSpace->getTransformationMatrix(this, resultMatrix);
        resultMatrix.invert();
        return resultMatrix;
    }
    const DisplayObject* common = commonAncestor(this, targetSpace);
    // Two objects without a shared ancestor have no path between them.
    if (!common) throw host::ArgumentError(std::string(messages::NOT_CONNECTED));
    concatUpTo(this, common, resultMatrix);
    // The target is an ancestor, so there is no downward part to invert.
    if (common == targetSpace) return resultMatrix;
    Matrix targetToCommon;
    concatUpTo(targetSpace, common, targetToCommon);
    targetToCommon.invert();
    // Up to the common ancestor, then down to the target. For siblings at x 10 and x 30, a shift
    // of 10 followed by -30 puts this object's origin at -20 in the target.
    resultMatrix.concat(targetToCommon);
    return resultMatrix;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Rectangle result;
    return getBounds(targetSpace, result);
}

Rectangle DisplayObject::bounds() const {
    return getBounds(mParent);
}

// The plain test uses the bounding rectangle in the object's own coordinates. Visibility and
// touchability matter only when forTouch is set.
DisplayObject* DisplayObject::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!mVisible || !mTouchable)) return nullptr;
    Rectangle ownBounds;
    return getBounds(this, ownBounds).containsPoint(localPoint) ? this : nullptr;
}

Point DisplayObject::localToGlobal(const Point& localPoint) const {
    Point result;
    return localToGlobal(localPoint, result);
}

// Global means the coordinates of the topmost object, whose own matrix is not applied. For that
// object itself the point comes back unchanged.
Point& DisplayObject::localToGlobal(const Point& localPoint, Point& resultPoint) const {
    Matrix toGlobal;
    getTransformationMatrix(base(), toGlobal);
    return MatrixUtil::transformCoords(toGlobal, localPoint.x, localPoint.y, resultPoint);
}

Point DisplayObject::globalToLocal(const Point& globalPoint) const {
    Point result;
    return globalToLocal(globalPoint, result);
}

// Inverts the matrix localToGlobal uses, so the two must keep the same target space.
Point& DisplayObject::globalToLocal(const Point& globalPoint, Point& resultPoint) const {
    Matrix toLocal;
    getTransformationMatrix(base(), toLocal);
    toLocal.invert();
    return MatrixUtil::transformCoords(toLocal, globalPoint.x, globalPoint.y, resultPoint);
}

void DisplayObject::updateTransformationMatrix() const {
    mOrientationChanged = false;
    // Each step is skipped at its neutral value: an object that is only moved costs two additions.
    Matrix& m = mTransformationMatrix;
    // The same sums as the steps below for an object with nothing but a position.
    if (mOnlyPositioned) {
        m.setTo(1, 0, 0, 1, 0.0 + mX, 0.0 + mY);
        return;
    }
    // The order matters: scale, skew, rotate, then move. Swapping steps gives a different matrix
    // as soon as two of them are in use.
    m.identity();
    if (mScaleX != 1 || mScaleY != 1) m.scale(mScaleX, mScaleY);
    if (mSkewX != 0 || mSkewY != 0) MatrixUtil::skew(m, mSkewX, mSkewY);
    if (mRotation != 0) m.rotate(mRotation);
    if (mX != 0 || mY != 0) m.translate(mX, mY);
    if (mPivotX != 0 || mPivotY != 0) {
        // Replaces the translation so that the pivot lands on (mX, mY). With scale 2, pivot 10 and
        // x 100, tx is 100 - 20 = 80, and the local point 10 maps to 20 + 80 = 100.
        m.tx = (mX - m.a * mPivotX) - m.c * mPivotY;
        m.ty = (mY - m.b * mPivotX) - m.d * mPivotY;
    }
}

// Keeps the given matrix as it is and derives position, scale, skew and rotation from it for the
// getters. The fields are written directly, so the work the setters do is repeated at the end.
void DisplayObject::setTransformationMatrix(const Matrix& matrix) {
    mOrientationChanged = false;
    mMatrixKept = true;
    mTransformationMatrix = matrix;
    mX = matrix.tx;
    mY = matrix.ty;

    mScaleX = std::sqrt(matrix.a * matrix.a + matrix.b * matrix.b);
    mSkewY = angleOf(matrix.a, mScaleX);
    // acos yields only angles from 0 to pi, so a negative sine shows up as a mismatch in b and is
    // expressed by a negative scale instead. A quarter turn backwards (a 0, b -1, c 1, d 0) reads
    // as both scales -1 with rotation pi / 2, which is the same matrix.
    if (!isEquivalent(matrix.b, mScaleX * std::sin(mSkewY))) {
        mScaleX = -mScaleX;
        mSkewY = angleOf(matrix.a, mScaleX);
    }
    mScaleY = std::sqrt(matrix.c * matrix.c + matrix.d * matrix.d);
    mSkewX = angleOf(matrix.d, mScaleY);
    if (!isEquivalent(matrix.c, -mScaleY * std::sin(mSkewX))) {
        mScaleY = -mScaleY;
        mSkewX = angleOf(matrix.d, mScaleY);
    }
    // Equal skews on both axes are a plain rotation, so they are reported as one.
    if (isEquivalent(mSkewX, mSkewY)) {
        mRotation = mSkewX;
        mSkewX = mSkewY = 0;
    } else {
        mRotation = 0;
    }
    updateOnlyPositioned();
    updateHasVisibleArea();
    markChanged();
}

void DisplayObject::setUseHandCursor(bool value) {
    // A repeated value stops here, so the listener is not added a second time.
    if (value == mUseHandCursor) return;
    mUseHandCursor = value;
    const auto onTouch = events::listener(this, &DisplayObject::onTouch);
    if (value)
        addEventListener(events::TouchEvent::TOUCH, onTouch);
    else
        removeEventListener(events::TouchEvent::TOUCH, onTouch);
}

void DisplayObject::onTouch(events::TouchEvent& event) {
    host::Mouse::setCursor(event.interactsWith(this) ? host::Mouse::BUTTON : host::Mouse::AUTO);
}

double DisplayObject::width() const {
    Rectangle rect;
    return getBounds(mParent, rect).width;
}

void DisplayObject::setWidth(double value) {
    // The scale is reset first so that width() measures the unscaled size. An object 50 wide at
    // scale 3, set to 200, measures 50 and gets scale 4. When the measured width is zero, the
    // scale stays at 1 and nothing is divided.
    setScaleX(1.0);
    const double unscaled = width();
    if (unscaled != 0) setScaleX(value / unscaled);
}

double DisplayObject::height() const {
    Rectangle rect;
    return getBounds(mParent, rect).height;
}

// Works as setWidth does, on the vertical scale; the measured height is that of the bounds in the
// parent, so rotation and skew count.
void DisplayObject::setHeight(double value) {
    setScaleY(1.0);
    const double unscaled = height();
    if (unscaled != 0) setScaleY(value / unscaled);
}

// Common path of the placement setters. An equal value leaves the matrix and the change marks
// alone; NaN differs from itself, so setting it counts as a change each time.
void DisplayObject::setPlacement(double& field, double value) noexcept {
    if (field == value) return;
    field = value;
    mOrientationChanged = true;
    mMatrixKept = false;
    markChanged();
}

// For the values that decide mOnlyPositioned. The position setters call setPlacement directly, as
// x and y have no part in that flag.
void DisplayObject::setShape(double& field, double value) noexcept {
    setPlacement(field, value);
    updateOnlyPositioned();
    updateHasVisibleArea();
}

// Guards the shortcut in updateTransformationMatrix: a new property that affects the matrix must
// be tested here too, or the shortcut would drop it.
void DisplayObject::updateOnlyPositioned() noexcept {
    mOnlyPositioned = mScaleX == 1 && mScaleY == 1 && mSkewX == 0 && mSkewY == 0 && mRotation == 0 &&
                      mPivotX == 0 && mPivotY == 0;
}

void DisplayObject::setX(double value) {
    setPlacement(mX, value);
}
void DisplayObject::setY(double value) {
    setPlacement(mY, value);
}
void DisplayObject::setPivotX(double value) {
    setShape(mPivotX, value);
}
void DisplayObject::setPivotY(double value) {
    setShape(mPivotY, value);
}
void DisplayObject::setScaleX(double value) {
    setShape(mScaleX, value);
}
void DisplayObject::setScaleY(double value) {
    setShape(mScaleY, value);
}
void DisplayObject::setSkewX(double value) {
    setShape(mSkewX, normalizeAngle(value));
}
void DisplayObject::setSkewY(double value) {
    setShape(mSkewY, normalizeAngle(value));
}
void DisplayObject::setRotation(double value) {
    setShape(mRotation, normalizeAngle(value));
}

void DisplayObject::setAlpha(double value) {
    const double clamped = value < 0 ? 0 : (value > 1 ? 1 : value);
    // NaN is kept, and always counts as a change, as it does for the placement.
    if (clamped == mAlpha) return;
    mAlpha = clamped;
    updateHasVisibleArea();
    markChanged();
}

double DisplayObject::normalizeAngle(double angle) noexcept {
    // An infinite angle would never leave the loops below, as adding a turn does not change it.
    if (!std::isfinite(angle)) return std::nan("");
    // Far beyond one turn, adding 2 pi one step at a time takes long or, once a step no longer changes
    // the value, forever: reduce first. Smaller angles keep the exact step-by-step results.
    if (std::abs(angle) > 64 * kPi) angle = std::fmod(angle, kPi + kPi);
    while (angle < -kPi) angle += kPi + kPi;
    while (angle > kPi) angle += kPi * -2;
    // The result lies between -pi and pi with both ends kept: 1.5 pi becomes -0.5 pi, while pi
    // stays pi.
    return angle;
}

DisplayObject* DisplayObject::base() const noexcept {
    const DisplayObject* current = this;
    while (current->mParent) current = current->mParent;
    return const_cast<DisplayObject*>(current);
}

// Finds the object directly below the stage, which may be this one. It is null for the stage
// itself and for a tree whose top is not a stage.
DisplayObject* DisplayObject::root() const noexcept {
    for (const DisplayObject* current = this; current->mParent; current = current->mParent)
        if (dynamic_cast<const Stage*>(current->mParent)) return const_cast<DisplayObject*>(current);
    return nullptr;
}

Stage* DisplayObject::stage() const noexcept {
    return dynamic_cast<Stage*>(base());
}

void DisplayObject::setParent(internal::Key, DisplayObjectContainer* value) {
    // Starts at the new parent itself, so an object can be put neither into itself nor into one of
    // its descendants. The check precedes the changes, so a refused parent leaves the counts and
    // mParent as they were.
    for (const DisplayObject* ancestor = value; ancestor; ancestor = ancestor->mParent)
        if (ancestor == this) throw host::ArgumentError(std::string(messages::CHILD_OF_ITSELF));
    // The old ancestors lose this subtree's hearers before the link changes and the new ones gain
    // them after: moving a subtree with 3 takes 3 from one chain and adds 3 to the other. A null
    // parent on either side simply has no chain.
    countEnterFrameHearersUp(mParent, false);
    mParent = value;
    countEnterFrameHearersUp(mParent, true);
}

// Keeps mEnterFrameHearers equal to the hearers in the object and everything below it. Each call
// with false must answer an earlier one with true, or the counts up to the top drift.
void DisplayObject::onHeardChanged(std::string_view type, bool heard) {
    if (type != events::Event::ENTER_FRAME) return;
    for (DisplayObject* object = this; object; object = object->mParent) {
        if (heard)
            ++object->mEnterFrameHearers;
        else
            --object->mEnterFrameHearers;
    }
}

void DisplayObject::countEnterFrameHearersUp(DisplayObjectContainer* from, bool add) noexcept {
    if (mEnterFrameHearers == 0) return;
    for (DisplayObject* ancestor = from; ancestor; ancestor = ancestor->mParent) {
        if (add)
            ancestor->mEnterFrameHearers += mEnterFrameHearers;
        else
            ancestor->mEnterFrameHearers -= mEnterFrameHearers;
    }
}

events::EventDispatcher* DisplayObject::bubbleParent() const noexcept {
    return mParent;
}

const host::PropertyTable& DisplayObject::properties() {
    using host::PropertyTable;
    using D = DisplayObject;
    // Built once, on the first call. Access by name goes through the ordinary getters and setters,
    // so alpha is still clamped and angles are still normalised.
    static const PropertyTable table(
        nullptr, {
                     PropertyTable::entry<D, &D::x, &D::setX>("x"),
                     PropertyTable::entry<D, &D::y, &D::setY>("y"),
                     PropertyTable::entry<D, &D::pivotX, &D::setPivotX>("pivotX"),
                     PropertyTable::entry<D, &D::pivotY, &D::setPivotY>("pivotY"),
                     PropertyTable::entry<D, &D::scaleX, &D::setScaleX>("scaleX"),
                     PropertyTable::entry<D, &D::scaleY, &D::setScaleY>("scaleY"),
                     PropertyTable::entry<D, &D::skewX, &D::setSkewX>("skewX"),
                     PropertyTable::entry<D, &D::skewY, &D::setSkewY>("skewY"),
                     PropertyTable::entry<D, &D::rotation, &D::setRotation>("rotation"),
                     PropertyTable::entry<D, &D::alpha, &D::setAlpha>("alpha"),
                     PropertyTable::entry<D, &D::width, &D::setWidth>("width"),
                     PropertyTable::entry<D, &D::height, &D::setHeight>("height"),
                 });
    return table;
}

}  // namespace prism::display
