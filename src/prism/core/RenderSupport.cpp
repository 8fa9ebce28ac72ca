/*
 * Turns a walk of the display tree into device calls: transformations pile up in the model-view
 * matrix, quads are collected in stage coordinates, and a batch is drawn when the next quad does
 * not fit it or when finishQuadBatch() is called. A frame starts with nextFrame(), pairs
 * pushMatrix() with popMatrix() around nested objects, and has to end with finishQuadBatch(),
 * because nothing else draws the last batch. mCurrentQuadBatchID walks through a pool of batches,
 * one step per draw, and returns to 0 for the next frame.
 */
#include "prism/core/RenderSupport.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "host/gpu/GpuEnums.h"
#include "prism/core/Messages.h"
#include "prism/core/CurrentInstance.h"
#include "prism/display/Quad.h"
#include "prism/display/QuadBatch.h"
#include "prism/display/BlendMode.h"
#include "prism/errors/MissingContextError.h"
#include "prism/utils/MatrixUtil.h"
#include "shader/utils/ShaderAssembler.h"

namespace prism::core {

using utils::MatrixUtil;

namespace {

// One assembler for every program the framework makes; assembly happens at start-up, not per frame.
shader::utils::ShaderAssembler& assembler() {
    static shader::utils::ShaderAssembler instance;
    return instance;
}

}  // namespace

// Looked up again on every call instead of being kept in a member, so a change of the current
// instance takes effect with the next device call.
host::GpuContext& RenderSupport::context() {
    host::GpuContext* context = CurrentInstance::context();
    if (!context) throw errors::MissingContextError();
    return *context;
}

RenderSupport::RenderSupport() {
    setOrthographicProjection(0, 0, 400, 300);
}

// Defined here because the header only forward-declares QuadBatch, while this file includes its
// full type.
RenderSupport::~RenderSupport() = default;

// Width and height must not be zero, as both are divisors. For (0, 0, 400, 300) the scale is 2/400
// and -2/300 with offsets -1 and 1, so stage point (0, 0) lands on (-1, 1) and (400, 300) on (1,
// -1).
void RenderSupport::setOrthographicProjection(double x, double y, double width, double height) noexcept {
    mProjectionMatrix.setTo(2.0 / width, 0, 0, -2.0 / height, -(2 * x + width) / width, (2 * y + height) / height);
}

void RenderSupport::translateMatrix(double dx, double dy) noexcept {
    MatrixUtil::prependTranslation(mModelViewMatrix, dx, dy);
}

void RenderSupport::rotateMatrix(double angle) noexcept {
    MatrixUtil::prependRotation(mModelViewMatrix, angle);
}

// Order matters: after translateMatrix(10, 0) and then scaleMatrix(2, 2), a point at x = 3 is
// scaled to 6 first and then moved to 16.
void RenderSupport::scaleMatrix(double sx, double sy) noexcept {
    MatrixUtil::prependScale(mModelViewMatrix, sx, sy);
}

void RenderSupport::prependMatrix(const host::geom::Matrix& matrix) noexcept {
    MatrixUtil::prependMatrix(mModelViewMatrix, matrix);
}

// The stack grows only when the depth passes its previous maximum; otherwise a spare slot is
// overwritten. The current matrix stays as it is, so children start from their parent's
// transformation.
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

// Computed anew on each call: modelViewMatrix() and projectionMatrix() hand out writable
// references, so a cached product could go stale unnoticed.
const host::geom::Matrix& RenderSupport::mvpMatrix() noexcept {
    mMvpMatrix = mModelViewMatrix;
    mMvpMatrix.concat(mProjectionMatrix);
    return mMvpMatrix;
}

const host::geom::Matrix3D& RenderSupport::mvpMatrix3D() noexcept {
    return MatrixUtil::convertTo3D(mvpMatrix(), mMvpMatrix3D);
}

void RenderSupport::setRenderTarget(const host::Ref<host::GpuTexture>& target) {
    if (target)
        context().setRenderToTexture(target, false, 0, 0);
    else
        context().setRenderToBackBuffer();
    // Recorded after the device call, so when context() throws, the remembered target is still the
    // previous one.
    mRenderTarget = target;
}

void RenderSupport::configureBackBuffer(std::int32_t width, std::int32_t height, std::int32_t antiAlias,
                                        bool enableDepthAndStencil) {
    mBackBufferWidth = width;
    mBackBufferHeight = height;
    context().configureBackBuffer(width, height, antiAlias, enableDepthAndStencil, false);
}

// The conversion uses the projection, render target and back buffer size in force at the time of
// the call, and ignores the model-view matrix. Changing one of them later does not convert the
// rectangle again, so set them first.
void RenderSupport::setScissorRectangle(const host::geom::Rectangle* value) {
    if (!value) {
        mScissorRectangle.setEmpty();
        context().setScissorRectangle(std::nullopt);
        return;
    }
    mScissorRectangle = *value;
    const double width = mRenderTarget ? mRenderTarget->width() : mBackBufferWidth;
    const double height = mRenderTarget ? mRenderTarget->height() : mBackBufferHeight;
    // Clip space to target pixels, clamped into the target on every edge: a rectangle partly outside
    // keeps its inside part, one wholly outside becomes empty (never negative, never "no scissor").
    // Edges snap to the nearest pixel: the projection leaves them a hair off whole values, and the
    // device would truncate 19.99999 to 19.
    auto toPixelX = [&](double x, double y) {
        const double clip = MatrixUtil::transformCoords(mProjectionMatrix, x, y).x;
        return std::round(width * std::clamp((clip + 1) / 2, 0.0, 1.0));
    };
    auto toPixelY = [&](double x, double y) {
        const double clip = MatrixUtil::transformCoords(mProjectionMatrix, x, y).y;
        return std::round(height * std::clamp((1 - clip) / 2, 0.0, 1.0));
    };
    // With a 400 x 300 projection and an 800 x 600 back buffer, the rectangle (10, 20, 100, 50)
    // gives left 20, right 220, top 40 and bottom 140, hence a 200 x 100 pixel area.
    const double left = toPixelX(value->x, value->y), top = toPixelY(value->x, value->y);
    const double right = toPixelX(value->right(), value->bottom()), bottom = toPixelY(value->right(), value->bottom());
    context().setScissorRectangle(
        host::GpuRectangle{left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)});
}

void RenderSupport::batchQuad(const display::Quad& quad, double parentAlpha, const textures::Texture* texture,
                              std::optional<textures::Smoothing> smoothing) {
    if (mQuadBatches.empty()) mQuadBatches.push_back(host::make<display::QuadBatch>());
    display::QuadBatch* batch = mQuadBatches[mCurrentQuadBatchID].get();
    if (batch->isStateChange(quad.tinted(), parentAlpha, texture, smoothing, mBlendMode)) {
        finishQuadBatch();
        // Drawing a batch moves the index on, so the pointer has to be fetched again; the old one
        // refers to the batch just emptied.
        batch = mQuadBatches[mCurrentQuadBatchID].get();
    }
    batch->addQuad(quad, parentAlpha, texture, smoothing, &mModelViewMatrix, mBlendMode);
}

void RenderSupport::finishQuadBatch() {
    // An empty batch costs neither a device draw nor a step in the pool, so calling this twice in
    // a row is harmless to the draw count.
    if (mQuadBatches.empty() || mQuadBatches[mCurrentQuadBatchID]->numQuads() == 0) return;
    display::QuadBatch& batch = *mQuadBatches[mCurrentQuadBatchID];
    // Its vertices are in stage coordinates already, and it keeps the blend mode of its quads.
    batch.renderCustom(mProjectionMatrix, 1.0);
    batch.reset();
    // The pool is extended at once if needed, which keeps the rule batchQuad() relies on: once the
    // pool is not empty, the current index names an existing batch.
    ++mCurrentQuadBatchID;
    ++mDrawCount;
    if (mQuadBatches.size() <= mCurrentQuadBatchID) mQuadBatches.push_back(host::make<display::QuadBatch>());
}

void RenderSupport::dispose() {
    for (const host::Ref<display::QuadBatch>& batch : mQuadBatches) batch->dispose();
}

// Batches are not emptied here, and the projection, render target and scissor rectangle carry over
// from the previous frame.
void RenderSupport::nextFrame() {
    resetMatrix();
    mBlendMode = BlendModeId(BlendModeId::NORMAL);
    mCurrentQuadBatchID = 0;
    mDrawCount = 0;
}

void RenderSupport::abandonFrame() {
    // Goes through the whole pool, as quads left in a batch would otherwise be drawn together with
    // those of a later frame.
    for (const host::Ref<display::QuadBatch>& batch : mQuadBatches) batch->reset();
    mRenderTarget = nullptr;
    mScissorRectangle.setEmpty();
    nextFrame();
}

void RenderSupport::setBlendFactors(bool premultipliedAlpha, BlendModeId mode) {
    const display::BlendMode::Factors& factors = display::BlendMode::getBlendFactors(mode, premultipliedAlpha);
    const host::GpuBlendFactor source = host::parseGpuBlendFactor(factors[0]);
    const host::GpuBlendFactor destination = host::parseGpuBlendFactor(factors[1]);
    context().setBlendFactors(source, destination);
}

void RenderSupport::clear(std::uint32_t rgb, double alpha) {
    // Splits the colour into channels from 0 to 1 and ignores the bits above them: 0xFF8000
    // becomes 1.0, 128/255 (about 0.502) and 0. The colour is not multiplied by alpha.
    context().clear(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha, 1.0, 0,
                    0xffffffff);
}

host::Ref<host::GpuProgram> RenderSupport::assembleShaders(std::string_view vertexShader,
                                                           std::string_view fragmentShader,
                                                           host::Ref<host::GpuProgram> resultProgram) {
    // Asked for before assembling, so a missing context is reported ahead of shader errors. With a
    // program supplied by the caller, no context is needed here.
    host::GpuContext* target = resultProgram ? nullptr : &context();
    shader::utils::ShaderAssembler& shaders = assembler();
    // The assembler reuses its buffer: keep the vertex bytes before assembling the fragment program.
    const std::vector<std::uint8_t> vertexBytes = shaders.assemble(shader::utils::ShaderAssembler::VERTEX, vertexShader);
    if (!shaders.error().empty()) throw host::Error(shaders.error());
    const std::vector<std::uint8_t>& fragmentBytes =
        shaders.assemble(shader::utils::ShaderAssembler::FRAGMENT, fragmentShader);
    if (!shaders.error().empty()) throw host::Error(shaders.error());
    // Created only after both sources have assembled, so a shader error leaves no unused program
    // behind.
    if (target) resultProgram = target->createProgram();
    resultProgram->upload(vertexBytes, fragmentBytes);
    return resultProgram;
}

}  // namespace prism::core
