#include "prism/core/RenderSupport.h"

#include "host/core/Error.h"
#include "prism/core/Messages.h"
#include "prism/utils/MatrixUtil.h"

namespace prism::core {

using utils::MatrixUtil;

RenderSupport::RenderSupport() {
    setOrthographicProjection(0, 0, 400, 300);
}

void RenderSupport::setOrthographicProjection(double x, double y, double width, double height) noexcept {
    mProjectionMatrix.setTo(2.0 / width, 0, 0, -2.0 / height, -(2 * x + width) / width, (2 * y + height) / height);
}

void RenderSupport::translateMatrix(double dx, double dy) noexcept {
    MatrixUtil::prependTranslation(mModelViewMatrix, dx, dy);
}

void RenderSupport::rotateMatrix(double angle) noexcept {
    MatrixUtil::prependRotation(mModelViewMatrix, angle);
}

void RenderSupport::scaleMatrix(double sx, double sy) noexcept {
    MatrixUtil::prependScale(mModelViewMatrix, sx, sy);
}

void RenderSupport::prependMatrix(const host::geom::Matrix& matrix) noexcept {
    MatrixUtil::prependMatrix(mModelViewMatrix, matrix);
}

void RenderSupport::pushMatrix() {
    if (mMatrixStack.size() < mMatrixStackSize + 1) mMatrixStack.emplace_back();
    mMatrixStack[mMatrixStackSize++] = mModelViewMatrix;
}

void RenderSupport::popMatrix() {
    if (mMatrixStackSize == 0) throw host::RangeError(std::string(messages::MATRIX_STACK_EMPTY));
    // A copy, never a swap: holders of modelViewMatrix() keep a valid reference.
    mModelViewMatrix = mMatrixStack[--mMatrixStackSize];
}

void RenderSupport::resetMatrix() noexcept {
    mMatrixStackSize = 0;
    loadIdentity();
}

const host::geom::Matrix& RenderSupport::mvpMatrix() noexcept {
    mMvpMatrix = mModelViewMatrix;
    mMvpMatrix.concat(mProjectionMatrix);
    return mMvpMatrix;
}

const host::geom::Matrix3D& RenderSupport::mvpMatrix3D() noexcept {
    return MatrixUtil::convertTo3D(mvpMatrix(), mMvpMatrix3D);
}

void RenderSupport::setBlendMode(const BlendModeId& mode) {
    if (!mode.isAuto()) mBlendMode = mode;
}

void RenderSupport::batchQuad(const display::Quad&, double, const textures::Texture*, std::string_view) {}

void RenderSupport::finishQuadBatch() {}

void RenderSupport::nextFrame() {
    resetMatrix();
    mBlendMode = BlendModeId(BlendModeId::NORMAL);
    mDrawCount = 0;
}

}  // namespace prism::core
