#pragma once
// The device context of a GpuSurface: render state, constants, bound objects and the factory of device
// objects. Every call is validated here, before any backend sees it, so the recording and the GL
// device accept and refuse exactly the same calls. Once the context is lost or disposed its
// driverInfo reads "Disposed" and every call (its own and its objects') raises GpuContextLostError.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Error.h"
#include "host/core/Ref.h"
#include "host/gpu/GpuBackend.h"
#include "host/gpu/GpuIndexBuffer.h"
#include "host/gpu/GpuProgram.h"
#include "host/gpu/GpuTexture.h"
#include "host/gpu/GpuVertexBuffer.h"

namespace host {

class GpuSurface;

// What the device raises for work asked of a context that is gone (lost, or disposed by its owner) or of
// an object made by one. Its own kind, because it says nothing about the work itself: a caller that goes
// on without a missing picture must not take such a refusal for a broken file, and the loss is reported
// once, by the surface (GpuSurface::contextLost), not once per refused call.
HOST_DECLARE_ERROR(GpuContextLostError, PlatformError);
// The refusal of a context the device lost (GpuSurface::loseContext), not one its owner disposed: one of
// the loss's consequences. The application may hold on to the lost context after a new one arrived (the
// framework shows its banner rather than rebuild), so such refusals can come at any moment until the run
// ends, and each is still the one loss.
HOST_DECLARE_ERROR(GpuDeviceLostError, GpuContextLostError);

// A rectangle in target pixels, top-left origin.
struct GpuRectangle {
    double x = 0, y = 0, width = 0, height = 0;
};

class GpuContext final : public RefCounted {
public:
    // Only a GpuSurface makes contexts.
    class Key {
        friend class GpuSurface;
        Key() = default;
    };

    static constexpr std::string_view DISPOSED = "Disposed";
    static constexpr int VERTEX_CONSTANTS = 128;
    static constexpr int FRAGMENT_CONSTANTS = 28;
    static constexpr int VERTEX_ATTRIBUTES = 8;
    static constexpr int SAMPLERS = 8;
    static constexpr int MIN_BACK_BUFFER_SIZE = 32;
    static constexpr int MAX_BACK_BUFFER_SIZE = 8192;
    static constexpr int MAX_TEXTURE_SIZE = 4096;
    // createTexture's level count for the whole mip chain, down to 1 x 1.
    static constexpr int ALL_LEVELS = 0;
    static constexpr int MAX_VERTICES = 1 << 24;
    static constexpr int MAX_DATA32_PER_VERTEX = 64;
    static constexpr int MAX_INDICES = 1 << 26;

    GpuContext(Key, std::unique_ptr<GpuBackend> backend, std::uint32_t generation, std::string profile);
    ~GpuContext() override;

    const std::string& driverInfo() const { return mDriverInfo; }
    bool isLive() const { return mBackend != nullptr; }
    std::uint32_t generation() const { return mGeneration; }
    // Pixels uploaded into the context's textures so far: a picture on show may change with any of them,
    // so whoever skips drawing a frame that changed nothing else compares this count.
    std::uint64_t textureUploads() const { return mTextureUploads; }
    const std::string& profile() const { return mProfile; }
    // Kept for callers that set it; every call is validated whatever its value.
    bool enableErrorChecking() const { return mEnableErrorChecking; }
    void setEnableErrorChecking(bool value) { mEnableErrorChecking = value; }
    int backBufferWidth() const { return mBackBufferWidth; }
    int backBufferHeight() const { return mBackBufferHeight; }
    // The pixel size of what draws land in: the render texture, else the back buffer.
    int targetWidth() const;
    int targetHeight() const;

    // Frees the device and every object made by it; idempotent. The surface keeps handing out this
    // context (reading "Disposed") until it delivers a new one.
    void dispose();

    // Depth and stencil buffers are not provided and anti-aliasing is not applied: 2D drawing with
    // blending needs neither, and both values are only checked.
    void configureBackBuffer(int width, int height, int antiAlias, bool enableDepthAndStencil = true,
                             bool wantsBestResolution = false);
    // Fills the whole current target, whatever the scissor rectangle; channels are clamped to 0..1.
    void clear(double red = 0, double green = 0, double blue = 0, double alpha = 1, double depth = 1,
               std::uint32_t stencil = 0, std::uint32_t mask = 0xffffffff);
    void present();
    // The back buffer as premultiplied ARGB32 pixels, top row first (frame capture and tests).
    std::vector<std::uint32_t> readBackBuffer();

    void setBlendFactors(GpuBlendFactor source, GpuBlendFactor destination);
    void setDepthTest(bool depthMask, GpuCompareMode passCompareMode);
    void setCulling(GpuTriangleFace triangleFaceToCull);
    // Null for none. The pixel rectangle is truncated to whole pixels and clipped at 0.
    void setScissorRectangle(const std::optional<GpuRectangle>& rectangle);
    void setRenderToTexture(const Ref<GpuTexture>& texture, bool enableDepthAndStencil = false, int antiAlias = 0,
                            int surfaceSelector = 0);
    void setRenderToBackBuffer();

    // Power-of-two sides up to MAX_TEXTURE_SIZE; the contents are undefined until uploaded or drawn.
    // `levels`: the mip levels the texture holds, 1 up to the whole chain (ALL_LEVELS). A picture drawn
    // without mip mapping needs one: the device then stores no chain that nothing reads (the GL driver
    // allocates and zero-fills all of a texture's levels when it is made).
    [[nodiscard]] Ref<GpuTexture> createTexture(int width, int height, GpuTextureFormat format,
                                                bool optimizeForRenderToTexture, int streamingLevels = 0,
                                                int levels = ALL_LEVELS);
    [[nodiscard]] Ref<GpuVertexBuffer> createVertexBuffer(int numVertices, int data32PerVertex);
    [[nodiscard]] Ref<GpuIndexBuffer> createIndexBuffer(int numIndices);
    [[nodiscard]] Ref<GpuProgram> createProgram();

    void setProgram(const Ref<GpuProgram>& program);
    // numRegisters -1: as many whole registers as `data` holds.
    void setProgramConstantsFromVector(GpuProgramType type, int firstRegister, std::span<const double> data,
                                       int numRegisters = -1);
    // `matrix`: 16 values column by column; with `transposedMatrix` register i receives row i, so that
    // m44 with these registers multiplies by the matrix.
    void setProgramConstantsFromMatrix(GpuProgramType type, int firstRegister, std::span<const double, 16> matrix,
                                       bool transposedMatrix = false);
    // `bufferOffset` counts floats within a vertex. A null buffer unbinds.
    void setVertexBufferAt(int index, const Ref<GpuVertexBuffer>& buffer, int bufferOffset = 0,
                           GpuVertexFormat format = GpuVertexFormat::Float4);
    void setTextureAt(int sampler, const Ref<GpuTexture>& texture);

    // Draws with the current program, constants, attributes, textures and blend factors. Raises
    // PlatformError instead of drawing when the program, an attribute or a texture it reads is
    // missing or unusable, a sampled texture is the render target, or an index range or index value
    // falls outside its buffer. numTriangles -1 draws up to the end of the index buffer.
    void drawTriangles(const Ref<GpuIndexBuffer>& indexBuffer, int firstIndex = 0, int numTriangles = -1);

private:
    friend class GpuResource;
    friend class GpuSurface;

    struct VertexBinding {
        Ref<GpuVertexBuffer> buffer;
        int offset = 0;
        GpuVertexFormat format = GpuVertexFormat::Float4;
    };

    // The device, for the context's own objects; callers have checked the context is live.
    GpuBackend& backend() { return *mBackend; }
    // Ends the context: the surface calls it when the device is lost.
    void lose();
    // Frees the device and lets go of the bound objects (a loss, a dispose, the destructor).
    void freeDevice();
    GpuBackend& live(std::string_view operation) const;
    // GpuDeviceLostError when the device lost this context, else GpuContextLostError.
    [[noreturn]] void refuse(std::string message) const;
    void requireUsable(const GpuResource* object, std::string_view operation, std::string_view what) const;
    [[noreturn]] void unusable(const GpuResource* object, std::string_view operation, std::string_view what) const;
    void checkDrawTarget(std::string_view operation) const;
    void checkDrawInputs(const GpuTranslatedProgram& program, std::uint32_t maxIndex) const;
    std::span<float> constants(GpuProgramType type) {
        return type == GpuProgramType::Vertex ? std::span<float>(mVertexConstants) : std::span<float>(mFragmentConstants);
    }

    std::unique_ptr<GpuBackend> mBackend;
    std::uint32_t mGeneration;
    std::uint64_t mTextureUploads = 0;
    std::string mProfile;
    std::string mDriverInfo;
    bool mLost = false;
    bool mEnableErrorChecking = false;
    int mBackBufferWidth = 0;
    int mBackBufferHeight = 0;

    Ref<GpuTexture> mRenderTarget;
    Ref<GpuProgram> mProgram;
    std::array<VertexBinding, VERTEX_ATTRIBUTES> mVertexBindings;
    std::array<Ref<GpuTexture>, SAMPLERS> mTextures;
    std::array<float, VERTEX_CONSTANTS * 4> mVertexConstants{};
    std::array<float, FRAGMENT_CONSTANTS * 4> mFragmentConstants{};
};

}  // namespace host
