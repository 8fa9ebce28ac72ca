/*
 * Collects quads into one vertex array and draws them with a single indexed draw call, and
 * flattens a display subtree into a list of such batches. The first quad in an empty batch fixes
 * the state through takeState; later ones are transformed on the CPU and appended, after the
 * caller has asked isStateChange. Adding marks the vertices as stale, and the next renderCustom
 * makes missing buffers, uploads the used part and draws. The compile functions walk the tree
 * recursively, passing along the index of the batch being filled and moving to the next one at a
 * state change.
 */
#include "prism/display/QuadBatch.h"

#include <array>
#include <cmath>
#include <cxxabi.h>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>

#include "host/core/Error.h"
#include "host/geom/Matrix3D.h"
#include "host/gpu/GpuContext.h"
#include "host/gpu/GpuSurface.h"
#include "prism/core/CurrentInstance.h"
#include "prism/core/RenderSupport.h"
#include "prism/display/DisplayObjectContainer.h"
#include "prism/display/Image.h"
#include "prism/display/Messages.h"
#include "prism/display/Quad.h"
#include "prism/display/QuadBatchPrograms.h"
#include "prism/errors/MissingContextError.h"
#include "prism/filters/FragmentFilter.h"
#include "prism/utils/MatrixUtil.h"

namespace prism::display {

using core::BlendModeId;
using core::VertexData;
using host::geom::Matrix;
using host::geom::Rectangle;
using textures::Smoothing;
using textures::Texture;

namespace {

// Two triangles of three corners each; the four vertices are shared through the indices.
constexpr int INDICES_PER_QUAD = 6;

// Shared by buffer creation and drawing, so both fail with the same error when no context is
// current.
host::GpuContext& requireContext() {
    host::GpuContext* context = core::CurrentInstance::context();
    if (!context) throw errors::MissingContextError();
    return *context;
}

// "package::Class" with the package's parts joined by dots, as class names are shown to users.
std::string qualifiedClassName(const DisplayObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must go back through free, not delete. On
    // failure the status is not 0 and the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 ? demangled.get() : mangled;
    const std::size_t last = name.rfind("::");
    if (last == std::string::npos) return name;
    std::string package = name.substr(0, last);
    // The search resumes at the replaced position: the dot is one character long, so the next
    // separator can only lie after it.
    for (std::size_t at = package.find("::"); at != std::string::npos; at = package.find("::", at))
        package.replace(at, 2, ".");
    return package + name.substr(last);
}

}  // namespace

QuadBatch::QuadBatch() {
    // The handler captures this, so the connection is kept in mContextListener and cut in dispose.
    // A batch made without a current surface hears of no new context; renderCustom then replaces
    // its buffers when it finds them unusable.
    if (host::GpuSurface* surface = core::CurrentInstance::gpuSurface())
        mContextListener = surface->addEventListener(
            host::GpuSurface::CONTEXT_CREATE, [this](host::Event&) { onContextCreated(); }, 0);
}

// Setting the count to zero is what empties the batch: old vertices stay in memory and are
// overwritten from the start. mWholeTexels needs no reset here, because the next quad finds an
// empty batch and goes through takeState.
void QuadBatch::reset() {
    mNumQuads = 0;
    mTexture = nullptr;
    mBase = nullptr;
    mSmoothing.reset();
    mSyncRequired = true;
    markChanged();
}

void QuadBatch::takeState(const Texture* texture, std::optional<Smoothing> smoothing, bool tinted,
                          bool premultipliedAlpha, BlendModeId blendMode) {
    // Runs only while the batch is empty, since every quad already stored would otherwise change
    // its look.
    setBlendMode(blendMode);
    mTexture = host::Ref<Texture>(const_cast<Texture*>(texture));
    // The device texture stays while the batch fills: asked once here, not for every quad that joins.
    mBase = texture ? texture->base() : nullptr;
    // Starts true for a textured batch and can only fall to false as quads join; without a texture
    // there are no texels to match.
    mWholeTexels = mBase != nullptr;
    mTinted = tinted;
    mSmoothing = smoothing;
    // There are no stored colours to convert yet, so only the flag changes.
    mVertexData.setPremultipliedAlpha(premultipliedAlpha, false);
}

void QuadBatch::prepareFor(const Quad& quad, double parentAlpha, const Texture* texture,
                           std::optional<Smoothing> smoothing, std::optional<BlendModeId> blendMode) {
    // Called from addQuad when the batch is empty or full, so both cases are tested again here.
    // Room is made first; the state is taken only for the first quad, while a full batch keeps the
    // one it has.
    if (mNumQuads + 1 > capacity()) expand();
    if (mNumQuads == 0)
        takeState(texture, smoothing, texture && (quad.tinted() || parentAlpha != 1.0),
                  texture ? texture->premultipliedAlpha() : true, blendMode.value_or(quad.blendMode()));
}

// The quad itself must stay untouched, so its vertices go through a scratch copy. The order
// matters: the scratch is first labelled with the quad's alpha mode, then filled, and only then
// converted to the batch's mode. The scratch is static and shared by all batches, so two threads
// must not add quads at once.
void QuadBatch::copyConverted(const Quad& quad, std::int32_t vertexID, const Matrix& matrix) {
    static VertexData converted(VERTICES_PER_QUAD);
    converted.setPremultipliedAlpha(quad.premultipliedAlpha(), false);
    quad.drawnVertexData().copyTo(converted, 0);
    converted.setPremultipliedAlpha(mVertexData.premultipliedAlpha(), true);
    converted.copyTransformedTo(mVertexData, vertexID, matrix, 0, VERTICES_PER_QUAD);
}

void QuadBatch::addImage(const Image& image, double parentAlpha, const Matrix* modelViewMatrix,
                         std::optional<BlendModeId> blendMode) {
    addQuad(image, parentAlpha, &image.texture(), image.smoothingMode(), modelViewMatrix, blendMode);
}

void QuadBatch::addQuadBatch(const QuadBatch& quadBatch, double parentAlpha, const Matrix* modelViewMatrix,
                             std::optional<BlendModeId> blendMode) {
    const Matrix& matrix = modelViewMatrix ? *modelViewMatrix : quadBatch.transformationMatrix();
    // Any parent alpha other than 1 needs the tinted program, because the untinted one ignores
    // vertex colours.
    const bool tinted = quadBatch.mTinted || parentAlpha != 1.0;
    const double alpha = parentAlpha * quadBatch.alpha();
    // The index of the first new vertex, taken before the count grows: with 10 quads present the
    // new ones start at vertex 40.
    const std::int32_t vertexID = mNumQuads * VERTICES_PER_QUAD;
    const std::int32_t count = quadBatch.mNumQuads;
    // Unlike the doubling for single quads, this asks for the exact total: capacity 16 with 10
    // quads used and 10 more coming grows to 20, not 32.
    if (capacity() < mNumQuads + count) expand(mNumQuads + count);
    if (mNumQuads == 0)
        takeState(quadBatch.mTexture.get(), quadBatch.mSmoothing, tinted, quadBatch.mVertexData.premultipliedAlpha(),
                  blendMode.value_or(quadBatch.blendMode()));

    // The vertices are copied as they are, then moved and faded in place. Both later steps cover
    // only the new range, so quads already in the batch keep their positions and alpha.
    quadBatch.mVertexData.copyTo(mVertexData, vertexID, 0, count * VERTICES_PER_QUAD);
    mVertexData.transformVertex(vertexID, matrix, count * VERTICES_PER_QUAD);
    // The appended quads are not checked one by one, so the batch gives up the nearest-sampling
    // shortcut. This must follow takeState, which sets the flag to true for a textured batch.
    mWholeTexels = false;
    mVertexData.scaleAlpha(vertexID, alpha, count * VERTICES_PER_QUAD);
    mSyncRequired = true;
    markChanged();
    mNumQuads += count;
}

// Needs a textured batch, as mBase is read without a check; addQuad asks only while mWholeTexels
// is true, which implies a texture. The test uses the transformed positions already stored in the
// batch.
bool QuadBatch::coversWholeTexels(std::int32_t vertexID) const {
    // Texture coordinates are floats of a division by the texture size: a thousandth of a texel is
    // rounding, far below what bilinear weights resolve.
    constexpr double kTolerance = 1e-3;
    const auto whole = [](double value) { return std::abs(value - std::round(value)) < kTolerance; };
    const float* v = mVertexData.rawData().data() + static_cast<std::size_t>(vertexID) * VertexData::ELEMENTS_PER_VERTEX;
    const auto at = [v](int vertex, int element) -> double { return v[vertex * VertexData::ELEMENTS_PER_VERTEX + element]; };
    constexpr int X = VertexData::POSITION_OFFSET, Y = X + 1, U = VertexData::TEXCOORD_OFFSET, V = U + 1;
    // Corners 0 top left, 1 top right, 2 bottom left, 3 bottom right, in position and in texture.
    const bool axisAligned = at(1, X) == at(3, X) && at(2, X) == at(0, X) && at(1, Y) == at(0, Y) &&
                             at(2, Y) == at(3, Y) && at(1, U) == at(3, U) && at(2, U) == at(0, U) &&
                             at(1, V) == at(0, V) && at(2, V) == at(3, V);
    // Rotated or skewed quads stop here; the tests below then need only the two opposite corners 0
    // and 3.
    if (!axisAligned) return false;
    const double texelsX = mBase->width(), texelsY = mBase->height();
    // A quad from (10, 20) to (74, 84) with u and v from 0 to 0.25 on a 256 by 256 texture passes:
    // 64 units cover 0.25 * 256 = 64 texels. A mirrored quad fails, because its texture span is
    // negative: 64 - (-64) = 128. Corner 3 needs no texel test of its own, since a whole start
    // plus an equal whole size ends on a whole texel.
    return at(0, X) == std::floor(at(0, X)) && at(0, Y) == std::floor(at(0, Y)) && at(3, X) == std::floor(at(3, X)) &&
           at(3, Y) == std::floor(at(3, Y)) && whole(at(0, U) * texelsX) && whole(at(0, V) * texelsY) &&
           std::abs(at(3, X) - at(0, X) - (at(3, U) - at(0, U)) * texelsX) < kTolerance &&
           std::abs(at(3, Y) - at(0, Y) - (at(3, V) - at(0, V)) * texelsY) < kTolerance;
}

Smoothing QuadBatch::drawnSmoothing(const Matrix& mvpMatrix, const host::GpuContext& context) const {
    // Without a stated smoothing the batch samples bilinearly. An explicit None or Trilinear is
    // returned unchanged.
    const Smoothing smoothing = mSmoothing.value_or(Smoothing::Bilinear);
    if (smoothing != Smoothing::Bilinear || !mWholeTexels) return smoothing;
    // Clip space to target pixels (top row first): x' = (x + 1) w / 2, y' = (1 - y) h / 2.
    constexpr double kTolerance = 1e-9;
    const auto near = [](double a, double b) { return std::abs(a - b) < kTolerance; };
    // The target size counts as well as the matrix, so the answer is worked out anew for each
    // draw.
    const double halfWidth = context.targetWidth() / 2.0, halfHeight = context.targetHeight() / 2.0;
    const double offsetX = (mvpMatrix.tx + 1) * halfWidth, offsetY = (1 - mvpMatrix.ty) * halfHeight;
    // On a target 800 pixels wide, halfWidth is 400 and a = 0.0025 gives 1 pixel per unit; tx = -1
    // gives offset 0. The sign of d is turned because clip space points up while pixel rows run
    // down. A shift of half a pixel fails the rounding test and keeps bilinear sampling.
    const bool unitPerPixel = near(mvpMatrix.a * halfWidth, 1) && near(-mvpMatrix.d * halfHeight, 1) &&
                              mvpMatrix.b == 0 && mvpMatrix.c == 0 && near(offsetX, std::round(offsetX)) &&
                              near(offsetY, std::round(offsetY));
    return unitPerPixel ? Smoothing::None : smoothing;
}

// A negative argument means doubling, and an empty batch starts with 16 quads, so single additions
// grow it 0, 16, 32, 64. It never shrinks. Growing makes GPU buffers at once, so it needs a
// current context and throws MissingContextError without one.
void QuadBatch::expand(std::int32_t newCapacity) {
    const std::int32_t oldCapacity = capacity();
    if (newCapacity < 0) newCapacity = oldCapacity * 2;
    if (newCapacity == 0) newCapacity = 16;
    if (newCapacity <= oldCapacity) return;

    mVertexData.setNumVertices(newCapacity * VERTICES_PER_QUAD);
    mIndexData.resize(static_cast<std::size_t>(newCapacity) * INDICES_PER_QUAD);
    // Indices depend only on a quad's place, so those of the old quads stay valid and only the new
    // ones are written. Quad 1 gets 4, 5, 6 and 5, 7, 6: two triangles sharing the edge from top
    // right to bottom left.
    for (std::int32_t quad = oldCapacity; quad < newCapacity; ++quad) {
        const auto first = static_cast<std::uint32_t>(quad * VERTICES_PER_QUAD);
        std::uint32_t* indices = mIndexData.data() + static_cast<std::size_t>(quad) * INDICES_PER_QUAD;
        indices[0] = first;
        indices[1] = first + 1;
        indices[2] = first + 2;
        indices[3] = first + 1;
        indices[4] = first + 3;
        indices[5] = first + 2;
    }
    // The GPU buffers have a fixed size, so larger arrays need new ones.
    createBuffers();
    QuadBatchPrograms::registerOnCurrentInstance();
}

// Replaces both buffers with ones sized for the full capacity, so that further quads can join
// without new buffers. The old ones are released first, even when nothing new is made because the
// batch has no capacity.
void QuadBatch::createBuffers() {
    if (mVertexBuffer) mVertexBuffer->dispose();
    if (mIndexBuffer) mIndexBuffer->dispose();
    mVertexBuffer = nullptr;
    mIndexBuffer = nullptr;
    const std::int32_t numVertices = mVertexData.numVertices();
    if (numVertices == 0) return;

    host::GpuContext& context = requireContext();
    const auto numIndices = static_cast<std::int32_t>(mIndexData.size());
    mVertexBuffer = context.createVertexBuffer(numVertices, VertexData::ELEMENTS_PER_VERTEX);
    mIndexBuffer = context.createIndexBuffer(numIndices);
    // Indices do not change when quads are added within the capacity, so one upload lasts for the
    // life of the buffer.
    mIndexBuffer->uploadFromVector(mIndexData, 0, numIndices);
    // The vertices go up with the next draw, and only the quads in use.
    mSyncRequired = true;
}

void QuadBatch::syncBuffers() {
    if (!mVertexBuffer) createBuffers();
    const std::int32_t numVertices = mNumQuads * VERTICES_PER_QUAD;
    // The array is sized for the capacity; the span cuts it to the quads in use. With 3 quads, 12
    // vertices are sent, whatever the capacity.
    const std::span<const float> used(mVertexData.rawData().data(),
                                      static_cast<std::size_t>(numVertices) * VertexData::ELEMENTS_PER_VERTEX);
    mVertexBuffer->uploadFromVector(used, 0, numVertices);
    mSyncRequired = false;
}

// Buffers and programs belong to a context, so both are made again for the new one. A batch that
// never held a quad has no vertices and gets no buffers.
void QuadBatch::onContextCreated() {
    createBuffers();
    QuadBatchPrograms::registerOnCurrentInstance();
}

void QuadBatch::renderCustom(const Matrix& mvpMatrix, double parentAlpha, std::optional<BlendModeId> blendMode) {
    if (mNumQuads == 0) return;
    host::GpuContext& context = requireContext();
    // Buffers made before this context (a batch that missed the context event) are made anew.
    if (!mVertexBuffer || !mVertexBuffer->usableIn(context)) createBuffers();
    // Must follow the buffer check: new buffers hold no vertices, and createBuffers sets this flag
    // so that they are filled before the draw.
    if (mSyncRequired) syncBuffers();

    const bool premultiplied = mVertexData.premultipliedAlpha();
    // An alpha given for this draw alone also needs the tinted program, since the plain image
    // program never reads the alpha constant. mTinted itself stays as it was.
    const bool tinted = mTinted || parentAlpha != 1.0;
    const std::string& programName =
        mTexture ? QuadBatchPrograms::imageProgramName(tinted, mTexture->mipMapping(), mTexture->repeat(),
                                                       mTexture->format(), drawnSmoothing(mvpMatrix, context))
                 : QuadBatchPrograms::quadProgramName();
    host::GpuProgram& program = QuadBatchPrograms::program(programName);

    // Premultiplied colours fade in all four channels, straight ones only in alpha.
    const double colorFactor = premultiplied ? parentAlpha : 1.0;
    // With parentAlpha 0.5 this is (0.5, 0.5, 0.5, 0.5) for premultiplied colours and (1, 1, 1,
    // 0.5) for straight ones.
    const std::array<double, 4> renderAlpha{colorFactor, colorFactor, colorFactor, parentAlpha};
    host::geom::Matrix3D renderMatrix;
    utils::MatrixUtil::convertTo3D(mvpMatrix, renderMatrix);

    core::RenderSupport::setBlendFactors(premultiplied, blendMode.value_or(this->blendMode()));
    context.setProgram(host::Ref<host::GpuProgram>(&program));
    // The register numbers must match the shader texts in QuadBatchPrograms: constant 0 is the
    // alpha, the matrix starts at constant 1, and streams 0, 1 and 2 are position, colour and
    // texture coordinates.
    context.setProgramConstantsFromVector(host::GpuProgramType::Vertex, 0, renderAlpha, 1);
    context.setProgramConstantsFromMatrix(host::GpuProgramType::Vertex, 1, renderMatrix.rawData(), true);
    context.setVertexBufferAt(0, mVertexBuffer, VertexData::POSITION_OFFSET, host::GpuVertexFormat::Float2);
    // The untinted image program has no colour input, so stream 1 stays unbound for it.
    if (!mTexture || tinted)
        context.setVertexBufferAt(1, mVertexBuffer, VertexData::COLOR_OFFSET, host::GpuVertexFormat::Float4);
    if (mTexture) {
        context.setTextureAt(0, host::Ref<host::GpuTexture>(mTexture->base()));
        context.setVertexBufferAt(2, mVertexBuffer, VertexData::TEXCOORD_OFFSET, host::GpuVertexFormat::Float2);
    }
    // The count is in triangles, two for each quad, so indices of unused capacity are not drawn.
    context.drawTriangles(mIndexBuffer, 0, mNumQuads * 2);

    // Texture and streams are unbound so that the next draw, perhaps with a program that reads
    // fewer inputs, does not inherit them.
    if (mTexture) {
        context.setTextureAt(0, nullptr);
        context.setVertexBufferAt(2, nullptr);
    }
    context.setVertexBufferAt(1, nullptr);
    context.setVertexBufferAt(0, nullptr);
}

void QuadBatch::render(core::RenderSupport& support, double parentAlpha) {
    if (mNumQuads == 0) return;
    // Quads collected so far must be drawn before this batch, or objects behind it would end up in
    // front.
    support.finishQuadBatch();
    support.raiseDrawCount();
    renderCustom(support.mvpMatrix(), alpha() * parentAlpha, support.blendMode());
}

Rectangle& QuadBatch::getBounds(const DisplayObject* targetSpace, Rectangle& resultRect) const {
    const std::int32_t numVertices = mNumQuads * VERTICES_PER_QUAD;
    // The vertices are already in the batch's own space, so no matrix is needed.
    if (targetSpace == this) return mVertexData.getBounds(nullptr, 0, numVertices, resultRect);
    Matrix matrix;
    getTransformationMatrix(targetSpace, matrix);
    return mVertexData.getBounds(&matrix, 0, numVertices, resultRect);
}

// The copy's capacity equals its number of quads, so the next quad added makes it grow. It shares
// the texture but gets no GPU buffers here; its first draw makes them.
host::Ref<QuadBatch> QuadBatch::clone() const {
    auto clone = host::make<QuadBatch>();
    clone->mVertexData = mVertexData.clone(0, mNumQuads * VERTICES_PER_QUAD);
    clone->mIndexData.assign(mIndexData.begin(),
                             mIndexData.begin() + static_cast<std::ptrdiff_t>(mNumQuads) * INDICES_PER_QUAD);
    clone->mNumQuads = mNumQuads;
    clone->mTinted = mTinted;
    clone->mTexture = mTexture;
    clone->mBase = mBase;
    clone->mWholeTexels = mWholeTexels;
    clone->mSmoothing = mSmoothing;
    clone->mSyncRequired = true;
    clone->setBlendMode(blendMode());
    clone->setAlpha(alpha());
    return clone;
}

void QuadBatch::dispose() {
    // Disconnecting comes first, so that a new context cannot make buffers for a disposed batch.
    mContextListener.disconnect();
    if (mVertexBuffer) mVertexBuffer->dispose();
    if (mIndexBuffer) mIndexBuffer->dispose();
    DisplayObject::dispose();
}

void QuadBatch::compile(DisplayObject& object, std::vector<host::Ref<QuadBatch>>& quadBatches,
                        std::vector<host::Ref<Texture>>* filterTextures) {
    Compilation compilation{quadBatches, filterTextures};
    // At least one batch exists from here on, because compileObject reads the batch at index 0
    // without a check. Only the first is reset now; the others are reset when the walk reaches
    // them.
    if (quadBatches.empty())
        quadBatches.push_back(host::make<QuadBatch>());
    else
        quadBatches.front()->reset();
    // The root's own alpha and transformation are applied when the flattened object is drawn.
    const Matrix identity;
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    // A container goes straight to compileChildren, since compileObject would multiply in its own
    // alpha. The result is the index of the last batch used.
    const std::int32_t lastUsed =
        object.filter() ? compileFiltered(object, compilation, 0, identity, 1.0, object.blendMode())
        : container     ? compileChildren(*container, compilation, 0, identity, 1.0, object.blendMode())
                        : compileObject(object, compilation, 0, identity, 1.0, object.blendMode());
    // With lastUsed = 2 and five batches held, the last two are disposed and three remain. The
    // first batch stays even when the subtree drew nothing.
    while (quadBatches.size() > static_cast<std::size_t>(lastUsed) + 1) {
        quadBatches.back()->dispose();
        quadBatches.pop_back();
    }
}

std::int32_t QuadBatch::compileChildren(DisplayObjectContainer& container, Compilation& compilation,
                                        std::int32_t quadBatchID, const Matrix& transformationMatrix, double alpha,
                                        BlendModeId blendMode) {
    const std::int32_t numChildren = container.numChildren();
    for (std::int32_t i = 0; i < numChildren; ++i) {
        DisplayObject& child = *container.getChildAt(i);
        if (!child.hasVisibleArea()) continue;
        // Each child starts from a fresh copy of the parent's matrix, so siblings do not affect
        // one another.
        Matrix childMatrix = transformationMatrix;
        core::RenderSupport::transformMatrixForObject(childMatrix, child);
        // The index returned by one child is passed to the next, so neighbouring children with the
        // same state share a batch and the drawing order is kept. The child's own alpha is left to
        // compileObject; an automatic blend mode takes the parent's.
        quadBatchID = compileObject(child, compilation, quadBatchID, childMatrix, alpha,
                                    child.blendMode().isAuto() ? blendMode : child.blendMode());
    }
    return quadBatchID;
}

std::int32_t QuadBatch::compileFiltered(DisplayObject& object, Compilation& compilation, std::int32_t quadBatchID,
                                        const Matrix& transformationMatrix, double alpha, BlendModeId blendMode) {
    const host::Ref<filters::FragmentFilter> filter = object.filter();
    // Whatever is compiled first lies underneath: in ABOVE mode the object comes before the
    // filter's output, in BELOW mode after it. In any other mode only the output is added. The
    // final true skips the filter check, which would otherwise lead back here without end.
    if (filter->mode() == filters::FragmentFilterMode::ABOVE)
        quadBatchID = compileObject(object, compilation, quadBatchID, transformationMatrix, alpha, blendMode, true);
    const host::Ref<QuadBatch> output = filter->compile(internal::key(), object);
    quadBatchID = compileObject(*output, compilation, quadBatchID, transformationMatrix, alpha, blendMode);
    // A fresh output was only a carrier: its quads are copied, its texture now belongs to the caller.
    if (!filter->isCache(internal::key(), *output)) {
        // The texture must be handed over before the carrier is disposed. An output the filter
        // keeps as its cache is left alone, because the filter will use it again.
        if (output->mTexture && compilation.filterTextures) compilation.filterTextures->push_back(output->mTexture);
        output->dispose();
    }
    if (filter->mode() == filters::FragmentFilterMode::BELOW)
        quadBatchID = compileObject(object, compilation, quadBatchID, transformationMatrix, alpha, blendMode, true);
    return quadBatchID;
}

std::int32_t QuadBatch::compileObject(DisplayObject& object, Compilation& compilation, std::int32_t quadBatchID,
                                      const Matrix& transformationMatrix, double alpha, BlendModeId blendMode,
                                      bool ignoreCurrentFilter) {
    // Filters are handled before the type of the object matters, so containers, quads and batches
    // can all be filtered.
    if (object.filter() && !ignoreCurrentFilter)
        return compileFiltered(object, compilation, quadBatchID, transformationMatrix, alpha, blendMode);
    std::vector<host::Ref<QuadBatch>>& quadBatches = compilation.quadBatches;
    // Containers draw nothing themselves: their alpha is folded into the value passed down, so 0.5
    // inside 0.5 reaches the children as 0.25.
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object))
        return compileChildren(*container, compilation, quadBatchID, transformationMatrix, alpha * object.alpha(),
                               blendMode);

    const Texture* texture = nullptr;
    std::optional<Smoothing> smoothing;
    bool tinted = false;
    std::int32_t count = 1;
    // Quad is tried first and Image within it, because an image is also a quad. A plain quad keeps
    // the null texture and the empty smoothing.
    const auto* quad = dynamic_cast<const Quad*>(&object);
    const auto* batch = quad ? nullptr : dynamic_cast<const QuadBatch*>(&object);
    if (quad) {
        if (const auto* image = dynamic_cast<const Image*>(quad)) {
            texture = &image->texture();
            smoothing = image->smoothingMode();
        }
        tinted = quad->tinted();
    } else if (batch) {
        texture = batch->mTexture.get();
        smoothing = batch->mSmoothing;
        tinted = batch->mTinted;
        count = batch->mNumQuads;
    } else {
        throw host::Error(std::string(messages::UNSUPPORTED_OBJECT) + qualifiedClassName(object));
    }

    QuadBatch* current = quadBatches[static_cast<std::size_t>(quadBatchID)].get();
    // The object's own alpha counts here because it can decide the tint: an image at alpha 0.5
    // cannot join a batch of untinted images. A batch is tested with all its quads at once, so it
    // is never split over two batches.
    if (current->isStateChange(tinted, alpha * object.alpha(), texture, smoothing, blendMode, count)) {
        ++quadBatchID;
        // The index is at most one past the end, so a single new batch is enough. A batch left
        // from an earlier compile is reused, and the reset clears its old quads.
        if (quadBatches.size() <= static_cast<std::size_t>(quadBatchID)) quadBatches.push_back(host::make<QuadBatch>());
        current = quadBatches[static_cast<std::size_t>(quadBatchID)].get();
        current->reset();
    }
    if (quad)
        current->addQuad(*quad, alpha, texture, smoothing, &transformationMatrix, blendMode);
    else
        current->addQuadBatch(*batch, alpha, &transformationMatrix, blendMode);
    return quadBatchID;
}

}  // namespace prism::display
