#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"
#include "prism/display/DisplayObject.h"

namespace prism::display {

// A display object with an ordered list of children: index 0 is drawn first (bottom), the last index
// last (top) and hit-tested first. The container keeps the list and the children's parent links
// consistent and tells the children when they join or leave it and the stage.
//
// Event order: "added" (bubbling) and then "addedToStage" follow an insertion; "removed" (bubbling) and
// "removedFromStage" precede a removal, so listeners always see the child attached. Listeners may
// change the tree meanwhile: a child a listener moved elsewhere stays where the listener put it.
class DisplayObjectContainer : public DisplayObject {
public:
    using DisplayObject::getBounds;

    ~DisplayObjectContainer() override;

    // Disposes every child (last first; they stay in the list), then the container itself.
    void dispose() override;

    DisplayObject* addChild(const host::Ref<DisplayObject>& child);
    // RangeError "Invalid child index" unless 0 <= index <= numChildren. ArgumentError, and no change
    // anywhere, when the child is this container or one of its ancestors.
    DisplayObject* addChildAt(const host::Ref<DisplayObject>& child, std::int32_t index);
    // Returns the object also when it was not a child (and then does nothing).
    host::Ref<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    host::Ref<DisplayObject> removeChildAt(std::int32_t index, bool dispose = false);
    // Removes the children from beginIndex to endIndex inclusive (a negative or too large endIndex
    // means the last), lowest first, each with its own events.
    void removeChildren(std::int32_t beginIndex = 0, std::int32_t endIndex = -1, bool dispose = false);

    [[nodiscard]] DisplayObject* getChildAt(std::int32_t index) const;
    // The first child of that name; a null name finds the first child without a name.
    [[nodiscard]] DisplayObject* getChildByName(std::optional<std::string_view> name) const;
    // -1 when the object is not a direct child.
    std::int32_t getChildIndex(const DisplayObject* child) const;
    // Moves a child without events. A negative index counts from the end, one past the end appends.
    void setChildIndex(DisplayObject* child, std::int32_t index);
    void swapChildren(DisplayObject* child1, DisplayObject* child2);
    void swapChildrenAt(std::int32_t index1, std::int32_t index2);
    // Orders a before b when compare(a, b) is negative. Stable, and safe with a comparison that is not
    // a consistent order (the children are then in some order, all of them present once).
    void sortChildren(const std::function<double(DisplayObject&, DisplayObject&)>& compare);
    // True for this container itself and for any object below it.
    [[nodiscard]] bool contains(const DisplayObject* child) const noexcept;
    std::int32_t numChildren() const noexcept { return static_cast<std::int32_t>(mChildren.size()); }

    // Bounds of all children, invisible ones included; the container's origin when it has none.
    host::geom::Rectangle& getBounds(const DisplayObject* targetSpace,
                                     host::geom::Rectangle& resultRect) const override;
    // The topmost child (or descendant) under the point; never the container itself.
    [[nodiscard]] DisplayObject* hitTest(const host::geom::Point& localPoint, bool forTouch = false) override;
    void render(core::RenderSupport& support, double parentAlpha) override;

    // Dispatches a non-bubbling event to this container and every object below it that listens for its
    // type, in pre-order. The receivers are fixed before the first listener runs. ArgumentError for a
    // bubbling event.
    void broadcastEvent(events::Event& event);
    // broadcastEvent with a pooled event.
    void broadcastEventWith(std::string_view type, std::any data = {});

protected:
    DisplayObjectContainer() = default;

private:
    // `enterFrame`: the type is "enterFrame", whose hearers each object counts for its subtree.
    static void getChildEventListeners(DisplayObject& object, std::string_view eventType, bool enterFrame,
                                       std::vector<host::Ref<DisplayObject>>& listeners);
    // "added", "addedToStage", "removed", "removedFromStage": a container child hands the stage event to
    // its whole subtree.
    static void sendStageEvent(DisplayObject& child, std::string_view type);

    std::vector<host::Ref<DisplayObject>> mChildren;

    // The receivers of the running broadcasts; each broadcast works above the length it found, so
    // broadcasts may nest.
    static inline std::vector<host::Ref<DisplayObject>> sBroadcastListeners;
};

}  // namespace prism::display
