#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "host/geom/Matrix.h"
#include "host/geom/Rectangle.h"
#include "host/gpu/GpuContext.h"
#include "host/gpu/GpuIndexBuffer.h"
#include "host/gpu/GpuProgram.h"
#include "host/gpu/GpuVertexBuffer.h"
#include "prism/core/VertexData.h"
#include "prism/events/Internal.h"
#include "prism/filters/FragmentFilterMode.h"
#include "prism/textures/Texture.h"

namespace prism::core {
class RenderSupport;
}
namespace prism::display {
class DisplayObject;
class QuadBatch;
class Stage;
}  // namespace prism::display

namespace prism::filters {

// The base of per-object image filters. A display object with a filter is drawn through it: the
// object is rendered into a texture covering its bounds on the stage (grown to powers of two), a
// number of passes of the subclass's fragment programs run over that picture, ping-ponging between
// two pass textures, and the last pass draws onto the current target at the object's place, or into
// a cache texture that later frames draw again with one quad.
//
// A subclass supplies its programs (createPrograms, run before the first render and again on every
// new GPU context) and sets its program and constants for each pass (activate); deactivate undoes
// what activate set.
//
// Filters do not nest: a filter cannot start while another one renders into a texture.
//
// The display tree does not see a filter's own settings: each change asks the current instance to draw
// its next frame (core::CurrentInstance::requestRedraw), as a subclass's settings must too.
class FragmentFilter : public host::RefCounted {
public:
    // Pass textures, cache and pass blending use premultiplied alpha.
    static constexpr bool PMA = true;
    static constexpr std::string_view STD_VERTEX_SHADER = "m44 op, va0, vc0 \nmov v0, va1      \n";
    static constexpr std::string_view STD_FRAGMENT_SHADER = "tex oc, v0, fs0 <2d, clamp, linear, mipnone>";

    ~FragmentFilter() override;

    // Frees the device buffers, pass textures and cache, and stops listening for new contexts.
    // Idempotent.
    void dispose();

    // Draws the object through the filter; the support's model-view matrix already maps the object to
    // the stage. Error "Filtered object must be on the stage." off stage; MissingContextError without
    // a context; IllegalOperationError when another filter is rendering (nothing is drawn or changed).
    // Whatever a pass throws, the support's target, projection, matrix and scissor and the device's
    // bindings are put back before the error leaves.
    void render(display::DisplayObject& object, core::RenderSupport& support, double parentAlpha);

    // The next render renders into a cache texture once; later renders draw the cache.
    void cache();
    void clearCache();
    bool isCached() const noexcept { return mCache || mCacheRequested; }

    double resolution() const noexcept { return mResolution; }
    // ArgumentError "Resolution must be > 0" (also for NaN), and the resolution stays.
    void setResolution(double value);
    const std::string& mode() const noexcept { return mMode; }
    void setMode(std::string_view value);
    double offsetX() const noexcept { return mOffsetX; }
    void setOffsetX(double value) noexcept;
    double offsetY() const noexcept { return mOffsetY; }
    void setOffsetY(double value) noexcept;

    // For flattening: a new batch holding the filter's output for the object, placed in the object's
    // own space (the cache itself when there is one, which stays the filter's). The caller owns a new
    // batch and the texture in it.
    host::Ref<display::QuadBatch> compile(internal::Key, display::DisplayObject& object);
    // Whether compile handed out the cache (which the caller then must not dispose).
    bool isCache(internal::Key, const display::QuadBatch& batch) const noexcept { return mCache.get() == &batch; }

protected:
    // ArgumentError "At least one pass is required." below one pass.
    explicit FragmentFilter(std::int32_t numPasses = 1, double resolution = 1.0);

    virtual void createPrograms() = 0;
    // Called once per pass after the pass input is bound to baseTextureID and the matrix to
    // mvpConstantID: sets the pass's program and any further constants or textures.
    virtual void activate(std::int32_t pass, host::GpuContext& context, textures::Texture& texture) = 0;
    virtual void deactivate(std::int32_t pass, host::GpuContext& context, textures::Texture& texture);

    // Assembles a program of the current context; an empty source means the standard one.
    [[nodiscard]] static host::Ref<host::GpuProgram> assembleShaders(std::string_view fragmentShader = {},
                                                                     std::string_view vertexShader = {});

    double marginX() const noexcept { return mMarginX; }
    void setMarginX(double value) noexcept { mMarginX = value; }
    double marginY() const noexcept { return mMarginY; }
    void setMarginY(double value) noexcept { mMarginY = value; }
    std::int32_t numPasses() const noexcept { return mNumPasses; }
    void setNumPasses(std::int32_t value) noexcept { mNumPasses = value; }
    std::int32_t vertexPosAtID() const noexcept { return mVertexPosAtID; }
    void setVertexPosAtID(std::int32_t value) noexcept { mVertexPosAtID = value; }
    std::int32_t texCoordsAtID() const noexcept { return mTexCoordsAtID; }
    void setTexCoordsAtID(std::int32_t value) noexcept { mTexCoordsAtID = value; }
    std::int32_t baseTextureID() const noexcept { return mBaseTextureID; }
    void setBaseTextureID(std::int32_t value) noexcept { mBaseTextureID = value; }
    std::int32_t mvpConstantID() const noexcept { return mMvpConstantID; }
    void setMvpConstantID(std::int32_t value) noexcept { mMvpConstantID = value; }

private:
    void onContextCreated();
    // Returns the batch holding the output when rendering into the cache (empty for empty bounds).
    host::Ref<display::QuadBatch> renderPasses(display::DisplayObject& object, core::RenderSupport& support,
                                               double parentAlpha, bool intoCache);
    void runPasses(display::DisplayObject& object, core::RenderSupport& support, double parentAlpha,
                   host::GpuContext& context, const host::geom::Rectangle& bounds, textures::Texture* cacheTexture);
    void updateBuffers(host::GpuContext& context, const host::geom::Rectangle& bounds);
    void updatePassTextures(std::int32_t width, std::int32_t height, double scale);
    textures::Texture& getPassTexture(std::int32_t pass) const {
        return *mPassTextures[static_cast<std::size_t>(pass % 2)];
    }
    host::geom::Rectangle calculateBounds(display::DisplayObject& object, const display::Stage& stage,
                                          bool intersectWithStage) const;
    void disposePassTextures();
    void disposeCache();

    std::int32_t mVertexPosAtID = 0;
    std::int32_t mTexCoordsAtID = 1;
    std::int32_t mBaseTextureID = 0;
    std::int32_t mMvpConstantID = 0;
    std::int32_t mNumPasses;
    std::vector<host::Ref<textures::Texture>> mPassTextures;
    std::string mMode{FragmentFilterMode::REPLACE};
    double mResolution;
    double mMarginX = 0;
    double mMarginY = 0;
    double mOffsetX = 0;
    double mOffsetY = 0;
    core::VertexData mVertexData{4};
    host::Ref<host::GpuVertexBuffer> mVertexBuffer;
    std::vector<std::uint32_t> mIndexData{0, 1, 2, 1, 3, 2};
    host::Ref<host::GpuIndexBuffer> mIndexBuffer;
    bool mCacheRequested = false;
    host::Ref<display::QuadBatch> mCache;
    // Made before the first render and again after every new context.
    bool mProgramsCreated = false;
    host::Connection mContextListener;
};

}  // namespace prism::filters
