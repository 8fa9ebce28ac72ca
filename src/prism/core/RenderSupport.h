#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"
#include "host/geom/Matrix.h"
#include "host/geom/Matrix3D.h"
#include "host/geom/Rectangle.h"
#include "host/gpu/GpuContext.h"
#include "host/gpu/GpuProgram.h"
#include "host/gpu/GpuTexture.h"
#include "prism/core/BlendModeId.h"
#include "prism/display/DisplayObject.h"
#include "prism/textures/TextureSmoothing.h"
#include "prism/utils/MatrixUtil.h"

namespace prism::display {
class Quad;
class QuadBatch;
}
namespace prism::textures {
class Texture;
}

namespace prism::core {

// The render state that travels down the display tree during one frame: the projection from stage
// coordinates to clip space, the model-view matrix from the current object's coordinates to the
// stage with a save/restore stack, the blend mode in force, the render target and scissor rectangle,
// and the frame's draw count. Its statics are the framework's one path for blend factors, clearing
// and turning shader assembly into a program.
//
// Every device call goes to the current instance's context (Prism::currentContext()) and raises
// MissingContextError when there is none.
//
// Nothing allocates per frame once the matrix stack has reached its deepest nesting.
class RenderSupport {
public:
    RenderSupport();
    ~RenderSupport();
    RenderSupport(const RenderSupport&) = delete;
    RenderSupport& operator=(const RenderSupport&) = delete;

    // Maps the stage rectangle onto clip space, y pointing up.
    void setOrthographicProjection(double x, double y, double width, double height) noexcept;

    void loadIdentity() noexcept { mModelViewMatrix.identity(); }
    // Each of these applies its operand first, then the current model-view matrix.
    void translateMatrix(double dx, double dy) noexcept;
    void rotateMatrix(double angle) noexcept;
    void scaleMatrix(double sx, double sy) noexcept;
    void prependMatrix(const host::geom::Matrix& matrix) noexcept;
    void transformMatrix(const display::DisplayObject& object) {
        transformMatrixForObject(mModelViewMatrix, object);
    }
    // Inline, like transformMatrix: this module asks nothing of the display tree's library.
    static void transformMatrixForObject(host::geom::Matrix& matrix, const display::DisplayObject& object) {
        // Most objects are only moved: their position prepends as the translation part of the full
        // product, with the same sums, and their own matrix is neither rebuilt nor read.
        if (object.isTranslation()) {
            const double x = 0.0 + object.x(), y = 0.0 + object.y();
            matrix.tx = (matrix.tx + matrix.a * x) + matrix.c * y;
            matrix.ty = (matrix.ty + matrix.b * x) + matrix.d * y;
        } else {
            utils::MatrixUtil::prependMatrix(matrix, object.transformationMatrix());
        }
    }

    void pushMatrix();
    // RangeError when nothing was pushed.
    void popMatrix();
    void resetMatrix() noexcept;

    // The model-view followed by the projection, in one object that every call overwrites.
    const host::geom::Matrix& mvpMatrix() noexcept;
    const host::geom::Matrix3D& mvpMatrix3D() noexcept;
    // The live matrices: callers may write into them.
    host::geom::Matrix& modelViewMatrix() noexcept { return mModelViewMatrix; }
    host::geom::Matrix& projectionMatrix() noexcept { return mProjectionMatrix; }

    const BlendModeId& blendMode() const noexcept { return mBlendMode; }
    // "auto" changes nothing: an object asking for it keeps the mode in force for its parent.
    void setBlendMode(const BlendModeId& mode) noexcept {
        if (!mode.isAuto()) mBlendMode = mode;
    }
    void applyBlendMode(bool premultipliedAlpha) const { setBlendFactors(premultipliedAlpha, mBlendMode); }

    // The texture drawn into, or null for the back buffer. Setting it only switches the device target:
    // the caller finishes the batch first and sets the projection for the new target.
    host::GpuTexture* renderTarget() const noexcept { return mRenderTarget.get(); }
    void setRenderTarget(const host::Ref<host::GpuTexture>& target);

    // Remembers the size (scissor rectangles are converted against it) and configures the device's
    // back buffer, without the best-resolution option.
    void configureBackBuffer(std::int32_t width, std::int32_t height, std::int32_t antiAlias,
                             bool enableDepthAndStencil);
    std::int32_t backBufferWidth() const noexcept { return mBackBufferWidth; }
    std::int32_t backBufferHeight() const noexcept { return mBackBufferHeight; }
    // Plain values: the device is not touched.
    void setBackBufferWidth(std::int32_t value) noexcept { mBackBufferWidth = value; }
    void setBackBufferHeight(std::int32_t value) noexcept { mBackBufferHeight = value; }

    // In stage coordinates; null when none is set (an empty rectangle counts as none).
    const host::geom::Rectangle* scissorRectangle() const noexcept {
        return mScissorRectangle.isEmpty() ? nullptr : &mScissorRectangle;
    }
    // Null switches clipping off. Otherwise the rectangle is projected into target pixels and clamped
    // into the target on all four edges; what lies wholly outside clips everything away.
    void setScissorRectangle(const host::geom::Rectangle* value);

    // Adds a quad (an image when a texture is given) to the batch being filled, in stage coordinates;
    // a quad that cannot join that batch draws it first.
    void batchQuad(const display::Quad& quad, double parentAlpha, const textures::Texture* texture = nullptr,
                   std::optional<textures::Smoothing> smoothing = std::nullopt);
    // Draws what has been collected so far, so that an object drawing itself keeps its place in order.
    void finishQuadBatch();
    // Frees the GPU buffers of the pooled batches.
    void dispose();

    // Starts a frame: identity model-view, empty stack, normal blending, no draws counted.
    void nextFrame();
    // Forgets a frame cut short by a lost context without touching the device: the quads collected
    // but never drawn, the render target and the scissor rectangle, so the next frame starts clean.
    void abandonFrame();
    void raiseDrawCount(std::uint32_t value = 1) noexcept { mDrawCount += static_cast<std::int32_t>(value); }
    std::int32_t drawCount() const noexcept { return mDrawCount; }

    // The device factors of the mode for the alpha kind; ArgumentError "Invalid blend mode" for a mode
    // without factors, before the device is touched.
    static void setBlendFactors(bool premultipliedAlpha, BlendModeId mode = BlendModeId::NORMAL);
    static void setDefaultBlendFactors(bool premultipliedAlpha) { setBlendFactors(premultipliedAlpha); }
    // Clears the whole target to the colour 0xRRGGBB.
    static void clear(std::uint32_t rgb = 0, double alpha = 0.0);
    // Assembles both programs and uploads them into resultProgram, or into a new program of the
    // current context. Failed assembly raises host::Error with the assembler's message (and line).
    [[nodiscard]] static host::Ref<host::GpuProgram> assembleShaders(
        std::string_view vertexShader, std::string_view fragmentShader,
        host::Ref<host::GpuProgram> resultProgram = nullptr);

private:
    static host::GpuContext& context();

    host::geom::Matrix mProjectionMatrix;
    host::geom::Matrix mModelViewMatrix;
    host::geom::Matrix mMvpMatrix;
    host::geom::Matrix3D mMvpMatrix3D;
    // Slots beyond mMatrixStackSize are spare matrices kept for the next deeper push.
    std::vector<host::geom::Matrix> mMatrixStack;
    std::size_t mMatrixStackSize = 0;
    std::int32_t mDrawCount = 0;
    BlendModeId mBlendMode{BlendModeId::NORMAL};
    host::Ref<host::GpuTexture> mRenderTarget;
    std::int32_t mBackBufferWidth = 0;
    std::int32_t mBackBufferHeight = 0;
    host::geom::Rectangle mScissorRectangle;
    // The frame's batches, used in order from index 0 and kept for the next frames: once the pool
    // covers a frame, batching allocates nothing. Made at the first quad, when the drawing instance is
    // current, so that each batch hears its own surface's new contexts.
    std::vector<host::Ref<display::QuadBatch>> mQuadBatches;
    std::size_t mCurrentQuadBatchID = 0;
};

}  // namespace prism::core
