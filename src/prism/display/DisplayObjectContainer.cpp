/*
 * Keeps an ordered list of child objects and runs tree operations over it: adding and removing,
 * bounds, hit testing, drawing and broadcasting. The list order is the drawing order, so hit
 * testing walks it backwards to find the topmost object first. Adding and removing keep three
 * things in step: the list, the child's parent link and the changed mark that tells the stage to
 * draw again. Both also dispatch events, whose listeners may alter the tree, so state is checked
 * again after such calls. Broadcasts first collect their receivers in one list shared by all
 * containers and then dispatch to them.
 */
#include "prism/display/DisplayObjectContainer.h"

#include <algorithm>
#include <limits>

#include "host/core/Error.h"
#include "prism/core/RenderSupport.h"
#include "prism/display/Messages.h"
#include "prism/events/PooledEvent.h"
#include "prism/filters/FragmentFilter.h"
#include "prism/utils/MatrixUtil.h"

namespace prism::display {

using host::Ref;
using host::geom::Matrix;
using host::geom::Point;
using host::geom::Rectangle;

namespace {

[[noreturn]] void throwInvalidIndex() {
    throw host::RangeError(std::string(messages::INVALID_CHILD_INDEX));
}

// Bottom-up merge sort: stable, and it stays in bounds and ends whatever the comparison answers.
template <class T, class Before>
void mergeSort(std::vector<T>& items, Before before) {
    // Each pass merges neighbouring sorted runs of length width into buffer, then swaps the two
    // vectors. The passes depend on the size alone: five items take widths 1, 2 and 4, whatever
    // the comparison says. The right item goes first only when it is strictly before the left one,
    // which keeps equal items in order.
    std::vector<T> buffer(items.size());
    for (std::size_t width = 1; width < items.size(); width *= 2) {
        for (std::size_t left = 0; left < items.size(); left += 2 * width) {
            // Both ends are clamped for the last, shorter run. With five items and width 2, the
            // block at left 4 gets middle 5 and right 5, so its single item is just copied.
            const std::size_t middle = std::min(left + width, items.size());
            const std::size_t right = std::min(left + 2 * width, items.size());
            std::size_t i = left, j = middle, out = left;
            while (i < middle && j < right) buffer[out++] = before(items[j], items[i]) ? items[j++] : items[i++];
            while (i < middle) buffer[out++] = items[i++];
            while (j < right) buffer[out++] = items[j++];
        }
        items.swap(buffer);
    }
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children that others keep alive must not point back at a container that is gone.
    for (const Ref<DisplayObject>& child : mChildren)
        if (child->parent() == this) child->setParent(internal::key(), nullptr);
}

void DisplayObjectContainer::dispose() {
    // Disposing a child may change the list, so the index is tested again on each step, and the
    // temporary reference keeps the child alive until its dispose returns. The children stay in
    // the list, still attached.
    for (std::size_t i = mChildren.size(); i-- > 0;) {
        if (i < mChildren.size()) Ref<DisplayObject>(mChildren[i])->dispose();
    }
    DisplayObject::dispose();
}

DisplayObject* DisplayObjectContainer::addChild(const Ref<DisplayObject>& child) {
    return addChildAt(child, numChildren());
}

// The index is checked against the list as it is before the child leaves its old parent. Within
// the same container the removal shortens the list first: moving a to 2 in [a, b, c] leaves [b,
// c], and a is appended, giving [b, c, a].
DisplayObject* DisplayObjectContainer::addChildAt(const Ref<DisplayObject>& child, std::int32_t index) {
    const std::int32_t count = numChildren();
    if (index < 0 || index > count) throwInvalidIndex();
    // Tested before the child leaves its old parent, so a refused add changes nothing anywhere.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent())
        if (ancestor == child.get()) throw host::ArgumentError(std::string(messages::CHILD_OF_ITSELF));

    child->removeFromParent(false);
    // Linked before the list is touched: setParent refuses a cycle too, which removal listeners
    // could have created since the test above, and a throw here comes before the insertion.
    child->setParent(internal::key(), this);
    // Listeners of the removal may have changed this list too.
    const auto position = static_cast<std::size_t>(index);
    if (index == count || position >= mChildren.size())
        mChildren.push_back(child);
    else
        mChildren.insert(mChildren.begin() + index, child);
    // Marks the container itself. Marking the child would not do, as a child that is already
    // marked passes nothing upwards.
    markChanged();

    child->dispatchEventWith(events::Event::ADDED, true);
    // Listeners of ADDED may have taken the child out again or moved this container off the stage,
    // so both are asked anew.
    if (stage() && child->parent() == this) sendStageEvent(*child, events::Event::ADDED_TO_STAGE);
    return child.get();
}

// An object that is not a direct child is handed back untouched: no events, and no disposal even
// when dispose is true.
Ref<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    const std::int32_t index = getChildIndex(child);
    if (index != -1) return removeChildAt(index, dispose);
    return Ref<DisplayObject>(child);
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(std::int32_t index, bool dispose) {
    if (index < 0 || index >= numChildren()) throwInvalidIndex();
    // This reference keeps the child alive through the listeners and the erase below, and is what
    // the caller receives.
    Ref<DisplayObject> child = mChildren[static_cast<std::size_t>(index)];
    // Both events go out while the child is still attached, so the bubbling one can reach the
    // ancestors and listeners can still find the stage.
    child->dispatchEventWith(events::Event::REMOVED, true);
    if (stage()) sendStageEvent(*child, events::Event::REMOVED_FROM_STAGE);

    // A listener may have moved the child elsewhere already: then it stays there.
    if (child->parent() == this) {
        child->setParent(internal::key(), nullptr);
        // Searched for again, because listeners may have shifted the child from the index passed
        // in.
        const auto it = std::find(mChildren.begin(), mChildren.end(), child);
        if (it != mChildren.end()) mChildren.erase(it);
        markChanged();
    }
    // Comes after the events, since disposing drops the child's listeners.
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(std::int32_t beginIndex, std::int32_t endIndex, bool dispose) {
    // A negative or too large end means the last child. On an empty list it becomes -1, so the
    // default walk from 0 does nothing.
    if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
    // Later children move down after each removal, so the same index is removed repeatedly: 1 to 3
    // removes index 1 three times.
    for (std::int32_t i = beginIndex; i <= endIndex; ++i) removeChildAt(beginIndex, dispose);
}

DisplayObject* DisplayObjectContainer::getChildAt(std::int32_t index) const {
    if (index < 0 || index >= numChildren()) throwInvalidIndex();
    return mChildren[static_cast<std::size_t>(index)].get();
}

// Looks at direct children only and returns the first match. A null name finds the first child
// without a name, not one whose name is empty.
DisplayObject* DisplayObjectContainer::getChildByName(std::optional<std::string_view> name) const {
    for (const Ref<DisplayObject>& child : mChildren) {
        const std::optional<std::string>& childName = child->name();
        if (childName.has_value() == name.has_value() && (!name || *childName == *name)) return child.get();
    }
    return nullptr;
}

std::int32_t DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    const auto it = std::find(mChildren.begin(), mChildren.end(), child);
    return it == mChildren.end() ? -1 : static_cast<std::int32_t>(it - mChildren.begin());
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, std::int32_t index) {
    const std::int32_t oldIndex = getChildIndex(child);
    if (oldIndex == -1) throw host::ArgumentError(std::string(messages::NOT_A_CHILD));
    // The erase may drop the last other reference to the child, so this one carries it to its new
    // place.
    const Ref<DisplayObject> kept = child;
    mChildren.erase(mChildren.begin() + oldIndex);
    const std::int32_t remaining = numChildren();
    // Positions refer to the list without the child. A negative index counts back from its end:
    // moving a to -1 in [a, b, c, d] leaves three, gives position 2 and yields [b, c, a, d].
    // Values beyond either end are clamped.
    const std::int32_t position = index < 0 ? std::max(index + remaining, 0) : std::min(index, remaining);
    mChildren.insert(mChildren.begin() + position, kept);
    markChanged();
}

void DisplayObjectContainer::swapChildren(DisplayObject* child1, DisplayObject* child2) {
    const std::int32_t index1 = getChildIndex(child1);
    const std::int32_t index2 = getChildIndex(child2);
    if (index1 == -1 || index2 == -1) throw host::ArgumentError(std::string(messages::NOT_A_CHILD));
    swapChildrenAt(index1, index2);
}

void DisplayObjectContainer::swapChildrenAt(std::int32_t index1, std::int32_t index2) {
    // Both indices are checked (RangeError) before anything moves.
    static_cast<void>(getChildAt(index1));
    static_cast<void>(getChildAt(index2));
    std::swap(mChildren[static_cast<std::size_t>(index1)], mChildren[static_cast<std::size_t>(index2)]);
    markChanged();
}

// A negative result puts the first argument before the second; zero, positive and NaN results
// leave the pair in its present order.
void DisplayObjectContainer::sortChildren(const std::function<double(DisplayObject&, DisplayObject&)>& compare) {
    mergeSort(mChildren, [&](const Ref<DisplayObject>& a, const Ref<DisplayObject>& b) { return compare(*a, *b) < 0; });
    markChanged();
}

// Climbs the parent links from the object, so the cost is its depth rather than the size of this
// subtree. A container contains itself; null is not contained.
bool DisplayObjectContainer::contains(const DisplayObject* child) const noexcept {
    for (const DisplayObject* object = child; object; object = object->parent())
        if (object == this) return true;
    return false;
}

Rectangle& DisplayObjectContainer::getBounds(const DisplayObject* targetSpace, Rectangle& resultRect) const {
    // Without children the bounds are an empty rectangle at the place where this container's
    // origin falls in the target space.
    if (mChildren.empty()) {
        Matrix toTarget;
        getTransformationMatrix(targetSpace, toTarget);
        const Point origin = utils::MatrixUtil::transformCoords(toTarget, 0, 0);
        resultRect.setTo(origin.x, origin.y, 0, 0);
        return resultRect;
    }
    if (mChildren.size() == 1) return mChildren.front()->getBounds(targetSpace, resultRect);

    // Starts from reversed extremes so that the first child replaces them. Children spanning x 0
    // to 10 and 5 to 30 give minX 0, maxX 30 and width 30. resultRect doubles as scratch space for
    // each child until the union is stored.
    double minX = std::numeric_limits<double>::max(), maxX = -minX;
    double minY = minX, maxY = maxX;
    for (const Ref<DisplayObject>& child : mChildren) {
        child->getBounds(targetSpace, resultRect);
        minX = minX < resultRect.x ? minX : resultRect.x;
        maxX = maxX > resultRect.right() ? maxX : resultRect.right();
        minY = minY < resultRect.y ? minY : resultRect.y;
        maxY = maxY > resultRect.bottom() ? maxY : resultRect.bottom();
    }
    resultRect.setTo(minX, minY, maxX - minX, maxY - minY);
    return resultRect;
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& localPoint, bool forTouch) {
    // Refusing here hides the whole subtree from touches, whatever the children's own flags are.
    if (forTouch && (!visible() || !touchable())) return nullptr;
    const double x = localPoint.x;
    const double y = localPoint.y;
    Matrix toChild;
    Point childPoint;
    for (std::size_t i = mChildren.size(); i-- > 0;) {
        // A child's hitTest may shorten the list, so the index is tested before use.
        if (i >= mChildren.size()) continue;
        DisplayObject& child = *mChildren[i];
        getTransformationMatrix(&child, toChild);
        utils::MatrixUtil::transformCoords(toChild, x, y, childPoint);
        // The result is the object that the child reports, possibly far below it. The container
        // does not report itself, so a point between its children misses.
        if (DisplayObject* hit = child.hitTest(childPoint, forTouch)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(core::RenderSupport& support, double parentAlpha) {
    // Children get the product down to this container and their own alpha is not yet in it: 0.5
    // from above and 0.5 here pass on 0.25.
    const double renderAlpha = parentAlpha * alpha();
    const std::size_t count = mChildren.size();
    const core::BlendModeId blendMode = support.blendMode();
    // Every child starts from this container's matrix: kept here and put back after each child rather
    // than pushed and popped on the support's stack.
    Matrix& modelView = support.modelViewMatrix();
    const Matrix containerMatrix = modelView;
    // Children may change the list while they draw: stop at its real end, and keep each one alive
    // through its own drawing.
    for (std::size_t i = 0; i < count && i < mChildren.size(); ++i) {
        const Ref<DisplayObject> child = mChildren[i];
        // Cleared before drawing, so a change made while the child draws marks it again for the
        // next walk. Hidden children are cleared too, as the mark's contract requires.
        child->clearChanged(internal::key());
        if (!child->hasVisibleArea()) continue;
        support.transformMatrix(*child);
        support.setBlendMode(child->blendMode());
        if (const Ref<filters::FragmentFilter> filter = child->filter())
            filter->render(*child, support, renderAlpha);
        else
            child->render(support, renderAlpha);
        // Blend mode and matrix are put back so that the next sibling starts from the container's
        // state, not from this child's.
        support.setBlendMode(blendMode);
        modelView = containerMatrix;
    }
}

void DisplayObjectContainer::broadcastEvent(events::Event& event) {
    if (event.bubbles()) throw host::ArgumentError(std::string(messages::BUBBLING_BROADCAST));
    // Nested broadcasts share the list: if this one holds entries 0 to 2, one started by a
    // listener begins at 3 and cuts back to 3 when done.
    const std::size_t fromIndex = sBroadcastListeners.size();
    // Cut back also when a listener throws, so the receivers are not kept alive by a stale list.
    struct CutBack {
        std::size_t length;
        ~CutBack() { sBroadcastListeners.resize(length); }
    } cutBack{fromIndex};

    // Receivers are fixed before the first dispatch, so an object that a listener removes from the
    // tree is still sent the event, and one it adds is not.
    getChildEventListeners(*this, event.type(), event.type() == events::Event::ENTER_FRAME, sBroadcastListeners);
    const std::size_t toIndex = sBroadcastListeners.size();
    // Receivers stay in the list (strongly held) until the end, nested broadcasts only work above it.
    for (std::size_t i = fromIndex; i < toIndex; ++i) sBroadcastListeners[i]->dispatchEvent(event);
}

void DisplayObjectContainer::broadcastEventWith(std::string_view type, std::any data) {
    const events::PooledEvent event(internal::key(), type, false, std::move(data));
    broadcastEvent(*event);
}

void DisplayObjectContainer::getChildEventListeners(DisplayObject& object, std::string_view eventType,
                                                    bool enterFrame, std::vector<Ref<DisplayObject>>& listeners) {
    // The frame's broadcast would visit every object each frame: subtrees where nothing listens for it
    // are passed over whole.
    if (enterFrame && object.enterFrameHearers(internal::key()) == 0) return;
    // An object is collected ahead of its descendants, and siblings follow in list order, so the
    // broadcasting container hears first if it listens.
    if (object.hasEventListener(eventType)) listeners.emplace_back(&object);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (std::size_t i = 0; i < container->mChildren.size(); ++i)
            getChildEventListeners(*container->mChildren[i], eventType, enterFrame, listeners);
    }
}

// A whole subtree enters or leaves the stage together, so a container passes the event on to every
// listening descendant; any other object gets it alone, without bubbling.
void DisplayObjectContainer::sendStageEvent(DisplayObject& child, std::string_view type) {
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&child))
        container->broadcastEventWith(type);
    else
        child.dispatchEventWith(type, false);
}

}  // namespace prism::display
