#pragma once
#include "prism/display/DisplayObjectContainer.h"

namespace prism::display {

// The general-purpose container that screens and views derive from. On request it can be flattened:
// its subtree is then compiled once, at the next render, into batches drawn instead of the children.
// The request and its state live here; drawing from compiled batches comes with quad batching, and
// until then a flattened sprite keeps drawing its children.
class Sprite : public DisplayObjectContainer {
public:
    // Requests a compile at the next render and tells the sprite and its subtree ("flatten").
    void flatten();
    void unflatten();
    bool isFlattened() const noexcept { return mFlattenRequested; }

private:
    bool mFlattenRequested = false;
};

}  // namespace prism::display
