/*
 * Draws a display object through a chain of shader passes, either afresh or from a cached picture.
 * A fresh run checks its preconditions, computes the object's bounds on the stage, fits the
 * textures and the quad to them, renders the object into the first pass texture and feeds each
 * pass's output to the next. One set of vertex data serves all passes: its texture coordinates
 * change when the pass textures are made, its positions before each run. Render state is borrowed
 * from the caller and handed back by a scope object. Device objects belong to one GPU context and
 * are dropped when a new one appears.
 */
#include "prism/filters/FragmentFilter.h"

#include <optional>
#include <string>

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "host/core/ScopeGuard.h"
#include "host/gpu/GpuSurface.h"
#include "prism/core/CurrentInstance.h"
#include "prism/core/RenderSupport.h"
#include "prism/display/Image.h"
#include "prism/display/QuadBatch.h"
#include "prism/display/Stage.h"
#include "prism/errors/MissingContextError.h"
#include "prism/filters/Messages.h"
#include "prism/textures/ConcreteTexture.h"
#include "prism/utils/MatrixUtil.h"
#include "prism/utils/RectangleUtil.h"
#include "prism/utils/getNextPowerOfTwo.h"

namespace prism::filters {

using core::BlendModeId;
using core::RenderSupport;
using core::VertexData;
using host::Ref;
using host::geom::Matrix;
using host::geom::Rectangle;
using textures::Texture;

namespace {

// Puts the render state back when the passes end, also when one of them throws.
class PassState {
public:
    // The projection and scissor are kept by value, since the passes overwrite the ones in the
    // support. The pushed matrix lets runPasses reset the model-view matrix freely; the destructor
    // pops it on both of its paths.
    PassState(RenderSupport& support, host::GpuContext& context, std::int32_t vertexPosAtID,
              std::int32_t texCoordsAtID, std::int32_t baseTextureID)
        : mSupport(support),
          mContext(context),
          mProjection(support.projectionMatrix()),
          mVertexPosAtID(vertexPosAtID),
          mTexCoordsAtID(texCoordsAtID),
          mBaseTextureID(baseTextureID) {
        if (const Rectangle* scissor = support.scissorRectangle()) mScissor = *scissor;
        mSupport.pushMatrix();
    }
    ~PassState() {
        if (mContext.driverInfo() == host::GpuContext::DISPOSED) {
            // A context lost during the passes has no device state left to put back, and its calls
            // would raise out of this destructor: only the framework's own state is restored.
            mSupport.popMatrix();
            mSupport.projectionMatrix() = mProjection;
            return;
        }
        mContext.setVertexBufferAt(mVertexPosAtID, nullptr);
        mContext.setVertexBufferAt(mTexCoordsAtID, nullptr);
        mContext.setTextureAt(mBaseTextureID, nullptr);
        mSupport.popMatrix();
        toFrame();
    }
    PassState(const PassState&) = delete;
    PassState& operator=(const PassState&) = delete;

    // Drawing into a pass texture: the frame's scissor is in the frame's pixels and must not clip it.
    void toTexture(Texture& target, const Rectangle& bounds) {
        if (mScissor) mSupport.setScissorRectangle(nullptr);
        mSupport.setRenderTarget(Ref<host::GpuTexture>(target.base()));
        // Pass textures are reused between passes and frames, so the old picture has to go. The
        // clear must follow the target switch, or it would wipe the previous target.
        RenderSupport::clear();
        // A texture smaller than its device canvas sits in the canvas's top-left corner: the bounds map
        // onto that region, which is also what the pass quads sample.
        const textures::ConcreteTexture& canvas = *target.root();
        // With bounds 128 wide, a target 128 wide and a canvas 256 wide, the projection spans 256
        // units, so the bounds fill the left half of the canvas.
        mSupport.setOrthographicProjection(bounds.x, bounds.y, bounds.width * canvas.width() / target.width(),
                                           bounds.height * canvas.height() / target.height());
    }
    // Back to the frame: its target, projection and scissor.
    void toFrame() {
        // Null is the right target to return to, because renderPasses refuses to start while
        // another render target is set.
        mSupport.setRenderTarget(nullptr);
        mSupport.projectionMatrix() = mProjection;
        if (mScissor) mSupport.setScissorRectangle(&*mScissor);
    }

private:
    RenderSupport& mSupport;
    host::GpuContext& mContext;
    const Matrix mProjection;
    std::optional<Rectangle> mScissor;
    std::int32_t mVertexPosAtID, mTexCoordsAtID, mBaseTextureID;
};

}  // namespace

FragmentFilter::FragmentFilter(std::int32_t numPasses, double resolution)
    : mNumPasses(numPasses), mResolution(resolution) {
    if (numPasses < 1) throw host::ArgumentError(std::string(messages::NO_PASSES));
    // The corners run top left, top right, bottom left, bottom right. updateBuffers sets positions
    // in the same order, and the index data relies on it for its two triangles.
    mVertexData.setTexCoords(1, 1, 0);
    mVertexData.setTexCoords(2, 0, 1);
    mVertexData.setTexCoords(3, 1, 1);
    if (host::GpuSurface* surface = core::CurrentInstance::gpuSurface())
        mContextListener = surface->addEventListener(
            host::GpuSurface::CONTEXT_CREATE, [this](host::Event&) { onContextCreated(); }, 0);
}

// The header merely declares QuadBatch; here its full type is known when the cache reference is
// released.
FragmentFilter::~FragmentFilter() = default;

void FragmentFilter::dispose() {
    mContextListener.disconnect();
    if (mVertexBuffer) mVertexBuffer->dispose();
    if (mIndexBuffer) mIndexBuffer->dispose();
    disposePassTextures();
    disposeCache();
}

void FragmentFilter::onContextCreated() {
    // The buffers and textures died with the old context: dropped, not disposed.
    mVertexBuffer = nullptr;
    mIndexBuffer = nullptr;
    mPassTextures.clear();
    // The cached picture is gone as well; a cache that was on is made again by the next render.
    if (mCache) {
        disposeCache();
        mCacheRequested = true;
    }
    mProgramsCreated = false;
}

void FragmentFilter::deactivate(std::int32_t, host::GpuContext&, Texture&) {}

host::Ref<host::GpuProgram> FragmentFilter::assembleShaders(std::string_view fragmentShader,
                                                            std::string_view vertexShader) {
    // The order flips here: RenderSupport takes the vertex source first, this method the fragment
    // source, so a subclass can pass just that one.
    return RenderSupport::assembleShaders(vertexShader.empty() ? STD_VERTEX_SHADER : vertexShader,
                                          fragmentShader.empty() ? STD_FRAGMENT_SHADER : fragmentShader);
}

void FragmentFilter::setResolution(double value) {
    // NaN fails every comparison, so the negated form refuses it where "value <= 0" would let it
    // through.
    if (!(value > 0)) throw host::ArgumentError(std::string(messages::INVALID_RESOLUTION));
    mResolution = value;
    core::CurrentInstance::requestRedraw();
}

// render reads the mode on each call, so a change also takes effect while a cache is in place.
void FragmentFilter::setMode(std::string_view value) {
    mMode = value;
    core::CurrentInstance::requestRedraw();
}

// Uncached output moves with the next frame. A cache has the offset built into its batch's matrix,
// so it keeps the old one until it is made again.
void FragmentFilter::setOffsetX(double value) noexcept {
    mOffsetX = value;
    core::CurrentInstance::requestRedraw();
}

void FragmentFilter::setOffsetY(double value) noexcept {
    mOffsetY = value;
    core::CurrentInstance::requestRedraw();
}

// Drops the present picture at once, so calling this on a cached filter refreshes it. isCached()
// stays true in between because of the request.
void FragmentFilter::cache() {
    mCacheRequested = true;
    disposeCache();
    core::CurrentInstance::requestRedraw();
}

void FragmentFilter::clearCache() {
    mCacheRequested = false;
    disposeCache();
    core::CurrentInstance::requestRedraw();
}

void FragmentFilter::render(display::DisplayObject& object, RenderSupport& support, double parentAlpha) {
    if (mMode == FragmentFilterMode::ABOVE) object.render(support, parentAlpha);
    if (mCacheRequested) {
        // The request is spent before the passes run. If they throw, later renders go uncached
        // until cache() is called again.
        mCacheRequested = false;
        // Made at full alpha, because parentAlpha is applied each time the cache is drawn and
        // would otherwise count twice.
        mCache = renderPasses(object, support, 1.0, true);
        // Drawing the cache needs no pass textures; updatePassTextures makes new ones when passes
        // run again.
        disposePassTextures();
    }
    if (mCache)
        mCache->render(support, parentAlpha);
    else
        renderPasses(object, support, parentAlpha, false);
    if (mMode == FragmentFilterMode::BELOW) object.render(support, parentAlpha);
}

Ref<display::QuadBatch> FragmentFilter::compile(internal::Key, display::DisplayObject& object) {
    if (mCache) return mCache;
    display::Stage* stage = object.stage();
    if (!stage) throw host::Error(std::string(messages::NOT_ON_STAGE));
    // There is no frame's support to take over here, so the model-view matrix has to be filled
    // with the object's path to the stage before the passes run.
    RenderSupport support;
    object.getTransformationMatrix(stage, support.modelViewMatrix());
    return renderPasses(object, support, 1.0, true);
}

Ref<display::QuadBatch> FragmentFilter::renderPasses(display::DisplayObject& object, RenderSupport& support,
                                                     double parentAlpha, bool intoCache) {
    display::Stage* stage = object.stage();
    host::GpuContext* context = core::CurrentInstance::context();
    if (!stage) throw host::Error(std::string(messages::NOT_ON_STAGE));
    if (!context) throw errors::MissingContextError();
    // Refused before anything is drawn or pushed, so the outer filter's state stays whole.
    if (support.renderTarget()) throw host::IllegalOperationError(std::string(messages::STACKED_FILTERS));
    if (!mProgramsCreated) {
        createPrograms();
        // Set after createPrograms returns, so a throw there leaves the programs to be tried again
        // on the next render.
        mProgramsCreated = true;
    }

    // Direct output needs just the part on the stage. A cache covers the whole object, since it
    // may be drawn later after the object has moved.
    const Rectangle bounds = calculateBounds(object, *stage, !intoCache);
    if (bounds.isEmpty()) {
        disposePassTextures();
        // An empty batch, not null, goes to the cache: render then finds a cache and does not run
        // the passes again for an object with nothing to show.
        return intoCache ? host::make<display::QuadBatch>() : nullptr;
    }
    const double scale = core::CurrentInstance::contentScaleFactor();
    // Must come before updateBuffers, which uploads the texture coordinates that this call may
    // rewrite.
    updatePassTextures(host::toInt32(bounds.width), host::toInt32(bounds.height), mResolution * scale);
    updateBuffers(*context, bounds);

    // Quads batched so far belong to the frame, so they are drawn before the target, projection
    // and matrix change.
    support.finishQuadBatch();
    support.raiseDrawCount(static_cast<std::uint32_t>(mNumPasses));
    const Ref<Texture> cacheTexture =
        intoCache ? Texture::empty(host::toInt32(bounds.width), host::toInt32(bounds.height), PMA, true,
                                   mResolution * scale)
                  : nullptr;
    // No batch refers to the cache texture until the passes are done, so a throw from them has to
    // free it here.
    host::ScopeGuard disposeOnFailure([&] {
        if (cacheTexture) cacheTexture->dispose();
    });
    runPasses(object, support, parentAlpha, *context, bounds, cacheTexture.get());
    disposeOnFailure.dismiss();
    if (!intoCache) return nullptr;

    // Drawn later with the object's transformation, the batch shows the output where the uncached
    // output would appear.
    Matrix toObject = stage->getTransformationMatrix(&object);
    // The image starts at its own origin, so it is first moved to its place on the stage and then
    // mapped into the object's space. With bounds at (10, 20) and offsets of 4, its corner stands
    // for stage point (14, 24).
    utils::MatrixUtil::prependTranslation(toObject, bounds.x + mOffsetX, bounds.y + mOffsetY);
    auto batch = host::make<display::QuadBatch>();
    batch->addImage(*host::make<display::Image>(cacheTexture), 1.0, &toObject);
    return batch;
}

void FragmentFilter::runPasses(display::DisplayObject& object, RenderSupport& support, double parentAlpha,
                               host::GpuContext& context, const Rectangle& bounds, Texture* cacheTexture) {
    PassState state(support, context, mVertexPosAtID, mTexCoordsAtID, mBaseTextureID);

    state.toTexture(*mPassTextures[0], bounds);
    support.setBlendMode(BlendModeId(BlendModeId::NORMAL));
    // parentAlpha goes into the picture here, so the passes apply none of their own.
    object.render(support, parentAlpha);
    // The object's quads must be drawn while the first pass texture is still the target; left
    // pending, they would land in whichever target comes next.
    support.finishQuadBatch();

    RenderSupport::setBlendFactors(PMA, BlendModeId(BlendModeId::NORMAL));
    // The quad's positions are stage coordinates.
    support.loadIdentity();
    context.setVertexBufferAt(mVertexPosAtID, mVertexBuffer, VertexData::POSITION_OFFSET,
                              host::GpuVertexFormat::Float2);
    context.setVertexBufferAt(mTexCoordsAtID, mVertexBuffer, VertexData::TEXCOORD_OFFSET,
                              host::GpuVertexFormat::Float2);
    // With three passes, pass 0 reads texture 0 and writes 1, pass 1 reads 1 and writes 0, and
    // pass 2 reads 0 and writes the frame or the cache. Input and output never coincide, because
    // pass and pass + 1 differ modulo 2.
    for (std::int32_t pass = 0; pass < mNumPasses; ++pass) {
        if (pass < mNumPasses - 1) {
            state.toTexture(getPassTexture(pass + 1), bounds);
        } else if (cacheTexture) {
            state.toTexture(*cacheTexture, bounds);
        } else {
            state.toFrame();
            // Only output drawn straight to the frame is shifted here; for a cache, renderPasses
            // puts the same offset into the batch's matrix.
            support.translateMatrix(mOffsetX, mOffsetY);
            // An object in "auto" mode keeps the "normal" set above.
            support.setBlendMode(object.blendMode());
            support.applyBlendMode(PMA);
        }
        Texture& input = getPassTexture(pass);
        // Read after the target is chosen, because toTexture and toFrame each set a different
        // projection.
        context.setProgramConstantsFromMatrix(host::GpuProgramType::Vertex, mMvpConstantID,
                                              support.mvpMatrix3D().rawData(), true);
        context.setTextureAt(mBaseTextureID, Ref<host::GpuTexture>(input.base()));
        activate(pass, context, input);
        context.drawTriangles(mIndexBuffer, 0, 2);
        deactivate(pass, context, input);
    }
}

// Positions follow the bounds, so the vertices are uploaded on every run. The indices stay the
// same and are uploaded once, when the buffers are made for a context.
void FragmentFilter::updateBuffers(host::GpuContext& context, const Rectangle& bounds) {
    mVertexData.setPosition(0, bounds.x, bounds.y);
    mVertexData.setPosition(1, bounds.right(), bounds.y);
    mVertexData.setPosition(2, bounds.x, bounds.bottom());
    mVertexData.setPosition(3, bounds.right(), bounds.bottom());
    if (!mVertexBuffer) {
        mVertexBuffer = context.createVertexBuffer(4, VertexData::ELEMENTS_PER_VERTEX);
        mIndexBuffer = context.createIndexBuffer(6);
        mIndexBuffer->uploadFromVector(mIndexData, 0, 6);
    }
    mVertexBuffer->uploadFromVector(mVertexData.rawData(), 0, 4);
}

void FragmentFilter::updatePassTextures(std::int32_t width, std::int32_t height, double scale) {
    // A single pass reads texture 0 and writes to the frame or the cache; longer chains alternate
    // between two textures, however many passes there are.
    const std::size_t count = mNumPasses > 1 ? 2 : 1;
    if (mPassTextures.size() == count && mPassTextures[0]->width() == width && mPassTextures[0]->height() == height)
        return;
    disposePassTextures();
    for (std::size_t i = 0; i < count; ++i) mPassTextures.push_back(Texture::empty(width, height, PMA, true, scale));
    // The pass quads sample exactly the textures' region of their device canvas.
    mVertexData.setTexCoords(0, 0, 0);
    mVertexData.setTexCoords(1, 1, 0);
    mVertexData.setTexCoords(2, 0, 1);
    mVertexData.setTexCoords(3, 1, 1);
    // The coordinates are adjusted in place, which is why they are reset to the full quad first: a
    // second resize would otherwise adjust adjusted values. One call serves both textures, as they
    // are made with equal arguments.
    mPassTextures[0]->adjustVertexData(mVertexData, 0, 4);
}

Rectangle FragmentFilter::calculateBounds(display::DisplayObject& object, const display::Stage& stage,
                                          bool intersectWithStage) const {
    const Rectangle stageBounds{0, 0, static_cast<double>(stage.stageWidth()),
                                static_cast<double>(stage.stageHeight())};
    // The stage and the root object take the stage's size as their bounds, whatever their content
    // covers.
    const bool fullScreen = &object == &stage || &object == core::CurrentInstance::root();
    Rectangle bounds = fullScreen ? stageBounds : object.getBounds(&stage);
    if (intersectWithStage) bounds = utils::RectangleUtil::intersect(bounds, stageBounds);
    // Empty bounds stay empty: such an object is not drawn at all.
    if (bounds.isEmpty()) return bounds;
    // At another resolution the object's edges fall between texels: one texel of room on each side
    // keeps them inside the picture.
    const double deltaMargin = mResolution == 1.0 ? 0.0 : 1.0 / mResolution;
    // At resolution 0.5 the extra margin is 2 stage units, which is one texel. The origin moves
    // back by the margin and the size grows by twice as much, leaving equal room on both sides
    // before the rounding below.
    bounds.x -= mMarginX + deltaMargin;
    bounds.y -= mMarginY + deltaMargin;
    bounds.width += 2 * (mMarginX + deltaMargin);
    bounds.height += 2 * (mMarginY + deltaMargin);
    // Grown right and down to whole powers of two in texels.
    bounds.width = utils::getNextPowerOfTwo(host::toInt32(bounds.width * mResolution)) / mResolution;
    // A height of 100 at resolution 0.5 is 50 texels, which grows to 64 and gives 128 stage units.
    bounds.height = utils::getNextPowerOfTwo(host::toInt32(bounds.height * mResolution)) / mResolution;
    return bounds;
}

void FragmentFilter::disposePassTextures() {
    for (const Ref<Texture>& texture : mPassTextures) texture->dispose();
    // The emptied list no longer has the count updatePassTextures looks for, so its next call
    // makes new textures.
    mPassTextures.clear();
}

void FragmentFilter::disposeCache() {
    if (!mCache) return;
    // The texture is fetched while the batch is still intact and disposed separately. The cache
    // request is left alone, so callers set it as they need.
    if (Texture* texture = mCache->texture()) texture->dispose();
    mCache->dispose();
    mCache = nullptr;
}

}  // namespace prism::filters
