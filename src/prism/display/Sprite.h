#pragma once
#include <optional>
#include <vector>

#include "host/core/Ref.h"
#include "prism/display/DisplayObjectContainer.h"
#include "prism/display/QuadBatch.h"

namespace prism::display {

// The general-purpose container that screens and views derive from. On request it can be flattened:
// its subtree is compiled once, at the next render, into a few quad batches that are then drawn
// instead of the children. Changes below a flattened sprite show only after the next flatten (or
// unflatten); the sprite's own alpha, placement and blend mode keep applying.
class Sprite : public DisplayObjectContainer {
public:
    // Disposes the compiled batches, then the children and the sprite.
    void dispose() override;
    void render(core::RenderSupport& support, double parentAlpha) override;

    // Requests a compile at the next render and tells the sprite and its subtree ("flatten").
    void flatten();
    void unflatten();
    bool isFlattened() const noexcept { return mFlattenedContents || mFlattenRequested; }

private:
    void disposeFlattenedContents();
    void disposeFilterTextures();

    std::optional<std::vector<host::Ref<QuadBatch>>> mFlattenedContents;
    // Filter outputs rendered for the compiled batches: the sprite owns them.
    std::vector<host::Ref<textures::Texture>> mFilterTextures;
    bool mFlattenRequested = false;
};

}  // namespace prism::display
