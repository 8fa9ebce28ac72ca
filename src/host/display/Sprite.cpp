/*
 * Keeps an ordered list of owned children and answers for the whole subtree: bounds, change
 * reports and painting go down through the children. The list and the children's parent pointers
 * are updated together, so a child has one parent at most.
 */
#include "host/display/Sprite.h"

#include <algorithm>
#include <cmath>

#include "host/core/Error.h"
#include "host/display/Bounds.h"
#include "host/display/Canvas.h"

namespace host {

namespace {
// The axis-aligned box of `r` after `m`.
geom::Rectangle transformed(const geom::Rectangle& r, const geom::Matrix& m) {
    // All four corners are tried because a negative scale swaps the edges: x from 0 to 10 at scale
    // -1 lands on 0 and -10, giving left -10 and width 10.
    const double xs[] = {r.x, r.right()}, ys[] = {r.y, r.bottom()};
    double l = INFINITY, t = INFINITY, rt = -INFINITY, b = -INFINITY;
    for (double x : xs)
        for (double y : ys) {
            double tx = m.a * x + m.c * y + m.tx, ty = m.b * x + m.d * y + m.ty;
            l = std::min(l, tx), rt = std::max(rt, tx), t = std::min(t, ty), b = std::max(b, ty);
        }
    return {l, t, rt - l, b - t};
}
}  // namespace

// A child may live on through another reference, and its non-owning parent pointer would then
// dangle.
Sprite::~Sprite() {
    for (auto& child : mChildren) child->mParent = nullptr;
}

NativeDisplayObject* Sprite::addChild(const Ref<NativeDisplayObject>& child) {
    Ref<NativeDisplayObject> keep = child;  // removal from the old parent must not free it
    if (Sprite* old = child->mParent) old->removeChild(child.get());
    child->mParent = this;
    mChildren.push_back(std::move(keep));
    markChanged();
    return child.get();
}

void Sprite::removeChild(NativeDisplayObject* child) {
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it == mChildren.end()) throw ArgumentError("The supplied DisplayObject must be a child of the caller.");
    // Done before the erase, which may drop the last reference and free the child.
    child->mParent = nullptr;
    mChildren.erase(it);
    // The removed child no longer takes part in changed(), so the sprite itself has to report the
    // loss.
    markChanged();
}

NativeDisplayObject* Sprite::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? mChildren[static_cast<std::size_t>(index)].get() : nullptr;
}

geom::Rectangle Sprite::bounds() const {
    geom::Rectangle all;
    for (const auto& child : mChildren) all = united(all, transformed(child->bounds(), child->transform()));
    return all;
}

bool Sprite::changed() const {
    return NativeDisplayObject::changed() ||
           std::any_of(mChildren.begin(), mChildren.end(), [](const auto& c) { return c->changed(); });
}

void Sprite::clearChanged() {
    NativeDisplayObject::clearChanged();
    // Without this a child's flag would keep the whole subtree reported as changed.
    for (auto& child : mChildren) child->clearChanged();
}

void Sprite::paint(Canvas& canvas) const {
    for (const auto& child : mChildren) {
        CanvasState state(canvas);
        canvas.transform(child->transform());
        child->paint(canvas);
    }
}

}  // namespace host
