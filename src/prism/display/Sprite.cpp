/*
 * Draws a display subtree either live or from quad batches compiled out of it. A flatten request
 * only sets a flag, which the next render turns into batches and filter textures; these serve
 * later renders until a new request, unflatten or dispose.
 */
#include "prism/display/Sprite.h"

#include "prism/core/RenderSupport.h"

namespace prism::display {

void Sprite::dispose() {
    disposeFlattenedContents();
    DisplayObjectContainer::dispose();
}

void Sprite::flatten() {
    // Set before the broadcast, so a listener already sees isFlattened() as true and can still
    // cancel the request with unflatten.
    mFlattenRequested = true;
    markChanged();
    broadcastEventWith(events::Event::FLATTEN);
}

void Sprite::unflatten() {
    mFlattenRequested = false;
    disposeFlattenedContents();
    markChanged();
}

void Sprite::disposeFilterTextures() {
    for (const host::Ref<textures::Texture>& texture : mFilterTextures) texture->dispose();
    mFilterTextures.clear();
}

void Sprite::disposeFlattenedContents() {
    disposeFilterTextures();
    if (!mFlattenedContents) return;
    for (const host::Ref<QuadBatch>& batch : *mFlattenedContents) batch->dispose();
    mFlattenedContents.reset();
}

void Sprite::render(core::RenderSupport& support, double parentAlpha) {
    if (!mFlattenedContents && !mFlattenRequested) {
        DisplayObjectContainer::render(support, parentAlpha);
        return;
    }
    if (!mFlattenedContents) mFlattenedContents.emplace();
    if (mFlattenRequested) {
        // Textures from an earlier compile go first, since the new compile is handed the same
        // list.
        disposeFilterTextures();
        QuadBatch::compile(*this, *mFlattenedContents, &mFilterTextures);
        mFlattenRequested = false;
    }
    const double alpha = parentAlpha * this->alpha();
    // The parent has already put the sprite's own transformation into the model-view matrix.
    const host::geom::Matrix& mvpMatrix = support.mvpMatrix();
    support.finishQuadBatch();
    support.raiseDrawCount(static_cast<std::uint32_t>(mFlattenedContents->size()));
    for (const host::Ref<QuadBatch>& batch : *mFlattenedContents) {
        // An auto batch takes the support's current blend mode; any other batch keeps its own.
        const core::BlendModeId blendMode = batch->blendMode().isAuto() ? support.blendMode() : batch->blendMode();
        batch->renderCustom(mvpMatrix, alpha, blendMode);
    }
}

}  // namespace prism::display
