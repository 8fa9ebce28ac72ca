#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "host/geom/Matrix.h"
#include "host/geom/Rectangle.h"
#include "host/gpu/GpuIndexBuffer.h"
#include "host/gpu/GpuVertexBuffer.h"
#include "prism/core/BlendModeId.h"
#include "prism/core/VertexData.h"
#include "prism/display/DisplayObject.h"
#include "prism/display/Quad.h"
#include "prism/textures/Texture.h"
#include "prism/textures/TextureSmoothing.h"

namespace prism::display {

class DisplayObjectContainer;
class Image;

// Quads that share one render state (texture, repeat, smoothing, tint, blend mode), drawn with one
// draw call. The render support fills a pool of batches while the tree renders; a flattened sprite
// keeps the batches compiled from its subtree; a batch placed in the tree draws itself.
//
// The first quad added to an empty batch fixes its state; isStateChange tells whether more quads can
// join. Vertices are kept in the batch's own space, indices are 32-bit, and only the vertices in use
// are uploaded, once per change. The batch owns its vertex data and GPU buffers, not its texture, and
// rebuilds its buffers when its surface gets a new context.
class QuadBatch : public DisplayObject {
public:
    using DisplayObject::getBounds;

    // The most quads one batch takes (isStateChange refuses more; adding does not check).
    static constexpr std::int32_t MAX_NUM_QUADS = 1 << 16;

    QuadBatch();

    // Empties the batch; capacity, buffers, tint and blend mode stay for reuse.
    void reset();

    // True when these quads cannot join: a full batch, a textured and an untextured quad, or any
    // difference in device texture, repeat, smoothing, tint or blend mode. Always false when empty.
    // Inline: the render support asks it for every quad.
    bool isStateChange(bool tinted, double parentAlpha, const textures::Texture* texture,
                       std::optional<textures::Smoothing> smoothing, core::BlendModeId blendMode,
                       std::int32_t numQuads = 1) const {
        if (mNumQuads == 0) return false;
        if (mNumQuads + numQuads > MAX_NUM_QUADS) return true;
        // Untextured quads of another blend mode would be drawn with this batch's mode.
        if (!mTexture && !texture) return blendMode != this->blendMode();
        if (!mTexture || !texture) return true;
        return mBase != texture->base() || mTexture->repeat() != texture->repeat() || mSmoothing != smoothing ||
               mTinted != (tinted || parentAlpha != 1.0) || this->blendMode() != blendMode;
    }
    // Appends a quad, transformed into the batch's space by `modelViewMatrix` (the quad's own matrix when
    // null) and with its alpha times parentAlpha. A null blend mode takes the quad's own.
    // Inline: the render support adds every quad of a frame through it.
    void addQuad(const Quad& quad, double parentAlpha = 1.0, const textures::Texture* texture = nullptr,
                 std::optional<textures::Smoothing> smoothing = std::nullopt,
                 const host::geom::Matrix* modelViewMatrix = nullptr,
                 std::optional<core::BlendModeId> blendMode = std::nullopt) {
        const std::int32_t vertexID = mNumQuads * VERTICES_PER_QUAD;
        if (mNumQuads == 0 || vertexID + VERTICES_PER_QUAD > mVertexData.numVertices())
            prepareFor(quad, parentAlpha, texture, smoothing, blendMode);
        const host::geom::Matrix& matrix = modelViewMatrix ? *modelViewMatrix : quad.transformationMatrix();
        const core::VertexData& vertices = quad.drawnVertexData();
        // Positions go straight into the batch, transformed.
        if (quad.premultipliedAlpha() == mVertexData.premultipliedAlpha())
            vertices.copyTransformedTo(mVertexData, vertexID, matrix, 0, VERTICES_PER_QUAD);
        else
            copyConverted(quad, vertexID, matrix);
        const double alpha = parentAlpha * quad.alpha();
        if (alpha != 1.0) mVertexData.scaleAlpha(vertexID, alpha, VERTICES_PER_QUAD);
        if (mWholeTexels) mWholeTexels = coversWholeTexels(vertexID);
        mSyncRequired = true;
        markChanged();
        ++mNumQuads;
    }
    void addImage(const Image& image, double parentAlpha = 1.0, const host::geom::Matrix* modelViewMatrix = nullptr,
                  std::optional<core::BlendModeId> blendMode = std::nullopt);
    // Appends every quad of another batch; it grows to the exact size needed.
    void addQuadBatch(const QuadBatch& quadBatch, double parentAlpha = 1.0,
                      const host::geom::Matrix* modelViewMatrix = nullptr,
                      std::optional<core::BlendModeId> blendMode = std::nullopt);

    // Draws every quad with one call, with the program of the batch's state; a null blend mode means the
    // batch's own. Nothing happens for an empty batch. MissingContextError without a context.
    void renderCustom(const host::geom::Matrix& mvpMatrix, double parentAlpha = 1.0,
                      std::optional<core::BlendModeId> blendMode = std::nullopt);
    void render(core::RenderSupport& support, double parentAlpha) override;
    host::geom::Rectangle& getBounds(const DisplayObject* targetSpace,
                                     host::geom::Rectangle& resultRect) const override;
    // A batch of exactly the used quads, with the same state, blend mode and alpha.
    host::Ref<QuadBatch> clone() const;
    // Frees the GPU buffers and stops listening for new contexts. Idempotent.
    void dispose() override;

    std::int32_t numQuads() const noexcept { return mNumQuads; }
    std::int32_t capacity() const noexcept { return mVertexData.numVertices() / 4; }
    bool tinted() const noexcept { return mTinted; }
    textures::Texture* texture() const noexcept { return mTexture.get(); }
    std::optional<textures::Smoothing> smoothing() const noexcept { return mSmoothing; }
    const core::VertexData& vertexData() const noexcept { return mVertexData; }
    const std::vector<std::uint32_t>& indexData() const noexcept { return mIndexData; }

    // Fills `quadBatches` with batches that draw `object`'s subtree in the object's own space, one batch
    // per run of quads sharing a state, reusing the batches the vector holds and disposing those left
    // over. The object's own alpha and transformation are not baked in (it applies them when drawn).
    // Error "Unsupported display object: <class>" for an object that is neither a container, a quad
    // nor a batch.
    //
    // Filtered objects contribute their filter's output. The textures holding newly rendered outputs
    // are appended to `filterTextures` and belong to the caller from then on; without a list they go
    // when the batches let go of them.
    static void compile(DisplayObject& object, std::vector<host::Ref<QuadBatch>>& quadBatches,
                        std::vector<host::Ref<textures::Texture>>* filterTextures = nullptr);

private:
    static constexpr std::int32_t VERTICES_PER_QUAD = 4;

    // Room for one more quad, and the state of the first quad added to an empty batch.
    void prepareFor(const Quad& quad, double parentAlpha, const textures::Texture* texture,
                    std::optional<textures::Smoothing> smoothing, std::optional<core::BlendModeId> blendMode);
    // Straight colours into a premultiplied batch (or the reverse) are converted on the way in.
    void copyConverted(const Quad& quad, std::int32_t vertexID, const host::geom::Matrix& matrix);
    // The state taken from the first quad of an empty batch.
    void takeState(const textures::Texture* texture, std::optional<textures::Smoothing> smoothing, bool tinted,
                   bool premultipliedAlpha, core::BlendModeId blendMode);
    // The quad at vertexID covers whole texels of the texture, one per unit of the batch's space: an
    // axis-aligned, unscaled copy of a texel-aligned region at whole coordinates.
    bool coversWholeTexels(std::int32_t vertexID) const;
    // The smoothing the draw samples with: bilinear sampling of texel centres gives the texels
    // themselves, so a batch of whole-texel quads that mvpMatrix puts on whole pixels of the target,
    // one unit a pixel, takes the cheaper nearest sampling for the same pixels.
    textures::Smoothing drawnSmoothing(const host::geom::Matrix& mvpMatrix, const host::GpuContext& context) const;
    void expand(std::int32_t newCapacity = -1);
    void createBuffers();
    void syncBuffers();
    void onContextCreated();

    // One walk of compile: the batches being filled and the filter textures handed out.
    struct Compilation {
        std::vector<host::Ref<QuadBatch>>& quadBatches;
        std::vector<host::Ref<textures::Texture>>* filterTextures;
    };
    // `alpha` is the product of the alphas above the object, up to (not including) the compiled root.
    static std::int32_t compileChildren(DisplayObjectContainer& container, Compilation& compilation,
                                        std::int32_t quadBatchID, const host::geom::Matrix& transformationMatrix,
                                        double alpha, core::BlendModeId blendMode);
    static std::int32_t compileObject(DisplayObject& object, Compilation& compilation, std::int32_t quadBatchID,
                                      const host::geom::Matrix& transformationMatrix, double alpha,
                                      core::BlendModeId blendMode, bool ignoreCurrentFilter = false);
    static std::int32_t compileFiltered(DisplayObject& object, Compilation& compilation, std::int32_t quadBatchID,
                                        const host::geom::Matrix& transformationMatrix, double alpha,
                                        core::BlendModeId blendMode);

    std::int32_t mNumQuads = 0;
    bool mSyncRequired = false;
    bool mTinted = false;
    host::Ref<textures::Texture> mTexture;
    host::GpuTexture* mBase = nullptr;  // mTexture's device texture, taken with the state
    // Every quad added since the state was taken covers whole texels (coversWholeTexels).
    bool mWholeTexels = false;
    std::optional<textures::Smoothing> mSmoothing;
    core::VertexData mVertexData{0, true};
    host::Ref<host::GpuVertexBuffer> mVertexBuffer;
    std::vector<std::uint32_t> mIndexData;
    host::Ref<host::GpuIndexBuffer> mIndexBuffer;
    host::Connection mContextListener;
};

}  // namespace prism::display
