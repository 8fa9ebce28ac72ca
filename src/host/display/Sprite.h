#pragma once
// The native container: children painted in order, each through its own position and scale.
#include <vector>

#include "host/display/NativeDisplayObject.h"

namespace host {

class Sprite : public NativeDisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    // Adds `child` on top; a child of another sprite (or of this one) moves here, on top. Returns it.
    NativeDisplayObject* addChild(const Ref<NativeDisplayObject>& child);
    // Raises ArgumentError "The supplied DisplayObject must be a child of the caller." otherwise.
    void removeChild(NativeDisplayObject* child);
    int numChildren() const { return static_cast<int>(mChildren.size()); }
    // Null outside 0 .. numChildren() - 1.
    [[nodiscard]] NativeDisplayObject* getChildAt(int index) const;

    geom::Rectangle bounds() const override;
    bool changed() const override;
    void clearChanged() override;

private:
    void paint(Canvas& canvas) const override;
    std::vector<Ref<NativeDisplayObject>> mChildren;
};

}  // namespace host
