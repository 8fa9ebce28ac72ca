#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/geom/Matrix.h"
#include "host/geom/Matrix3D.h"
#include "prism/core/BlendModeId.h"
#include "prism/display/DisplayObject.h"
#include "prism/utils/MatrixUtil.h"

namespace prism::display {
class Quad;
}
namespace prism::textures {
class Texture;
}

namespace prism::core {

// The render state that travels down the display tree during one frame: the projection from stage
// coordinates to clip space, the model-view matrix from the current object's coordinates to the
// stage with a save/restore stack, the blend mode in force and the frame's draw count.
//
// This is the half the display tree needs to walk itself; quads are collected into batches and
// drawn through batchQuad/finishQuadBatch, which the GPU side fills in.
//
// Nothing allocates per frame once the matrix stack has reached its deepest nesting.
class RenderSupport {
public:
    RenderSupport();
    virtual ~RenderSupport() = default;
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
        utils::MatrixUtil::prependMatrix(matrix, object.transformationMatrix());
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
    void setBlendMode(const BlendModeId& mode);

    // Adds a quad (an image when a texture is given) to the batch being filled.
    virtual void batchQuad(const display::Quad& quad, double parentAlpha,
                           const textures::Texture* texture = nullptr, std::string_view smoothing = {});
    // Draws what has been collected so far, so that an object drawing itself keeps its place in order.
    virtual void finishQuadBatch();

    // Starts a frame: identity model-view, empty stack, normal blending, no draws counted.
    void nextFrame();
    void raiseDrawCount(std::uint32_t value = 1) noexcept { mDrawCount += static_cast<std::int32_t>(value); }
    std::int32_t drawCount() const noexcept { return mDrawCount; }

private:
    host::geom::Matrix mProjectionMatrix;
    host::geom::Matrix mModelViewMatrix;
    host::geom::Matrix mMvpMatrix;
    host::geom::Matrix3D mMvpMatrix3D;
    // Slots beyond mMatrixStackSize are spare matrices kept for the next deeper push.
    std::vector<host::geom::Matrix> mMatrixStack;
    std::size_t mMatrixStackSize = 0;
    std::int32_t mDrawCount = 0;
    BlendModeId mBlendMode{BlendModeId::NORMAL};
};

}  // namespace prism::core
