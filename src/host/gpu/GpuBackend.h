#pragma once
// What a device backend implements. GpuContext validates every call and resolves objects to handles
// before it reaches a backend, so backends never see a disposed object, an out-of-range argument or a
// handle of an earlier context: their only job is to do the work (GLES3) or write it down (recording).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/gpu/GpuEnums.h"
#include "host/gpu/GpuTranslatedProgram.h"

namespace host {

using GpuHandle = std::uint32_t;  // 0 is never a live object

enum class GpuResourceKind { VertexBuffer, IndexBuffer, Texture, Program };

struct GpuPixelRect {
    int x, y, width, height;  // target pixels, top-left origin
};

struct GpuDrawCall {
    GpuHandle indexBuffer;
    int firstIndex;
    int numTriangles;
    // The context's constant registers (four floats each); the backend feeds the ones the program reads.
    std::span<const float> vertexConstants;
    std::span<const float> fragmentConstants;
};

class GpuBackend {
public:
    virtual ~GpuBackend() = default;

    virtual std::string driverInfo() const = 0;

    virtual void configureBackBuffer(int width, int height, int antiAlias, bool enableDepthAndStencil) = 0;
    // Fills the whole current target: the scissor rectangle does not apply.
    virtual void clear(double red, double green, double blue, double alpha, double depth, std::uint32_t stencil,
                       std::uint32_t mask) = 0;
    virtual void present() = 0;
    // The back buffer as premultiplied ARGB32 pixels, top row first.
    virtual std::vector<std::uint32_t> readBackBuffer() = 0;

    virtual void setBlendFactors(GpuBlendFactor source, GpuBlendFactor destination) = 0;
    virtual void setDepthTest(bool depthMask, GpuCompareMode passCompareMode) = 0;
    virtual void setCulling(GpuTriangleFace face) = 0;
    virtual void setScissorRectangle(const GpuPixelRect* rect) = 0;  // null: no scissor
    virtual void setRenderToTexture(GpuHandle texture, int width, int height) = 0;
    virtual void setRenderToBackBuffer() = 0;

    virtual GpuHandle createVertexBuffer(int numVertices, int data32PerVertex) = 0;
    virtual void uploadVertexBuffer(GpuHandle buffer, std::span<const float> values, int startVertex,
                                    int numVertices) = 0;
    virtual GpuHandle createIndexBuffer(int numIndices) = 0;
    virtual void uploadIndexBuffer(GpuHandle buffer, std::span<const std::uint32_t> indices, int startOffset) = 0;

    // `levels`: the mip levels to store, 1 up to the whole chain (the context has checked it).
    virtual GpuHandle createTexture(int width, int height, GpuTextureFormat format,
                                    bool optimizeForRenderToTexture, int levels) = 0;
    // `argb`: premultiplied ARGB32 pixels in rows of `stride` pixels, top row first, of which the level's
    // width x height are the top-left corner; valid only during the call. `maxLevel`: the highest level
    // that, with every level below it, now holds pixels.
    virtual void uploadTexture(GpuHandle texture, int level, int width, int height,
                               std::span<const std::uint32_t> argb, int stride, int maxLevel) = 0;
    // `blocks`: DXT1 (Compressed) or DXT5 (CompressedAlpha) 4x4 blocks, block rows top first.
    virtual void uploadCompressedTexture(GpuHandle texture, int level, int width, int height, GpuTextureFormat format,
                                         std::span<const std::uint8_t> blocks, int maxLevel) = 0;

    virtual GpuHandle createProgram() = 0;
    virtual void uploadProgram(GpuHandle program, std::shared_ptr<const GpuTranslatedProgram> translated) = 0;
    virtual void setProgram(GpuHandle program) = 0;  // 0: none
    virtual void setProgramConstants(GpuProgramType type, int firstRegister, std::span<const float> values) = 0;
    virtual void setVertexBufferAt(int index, GpuHandle buffer, int bufferOffset, GpuVertexFormat format) = 0;
    virtual void setTextureAt(int sampler, GpuHandle texture) = 0;
    virtual void drawTriangles(const GpuDrawCall& call) = 0;

    virtual void destroy(GpuResourceKind kind, GpuHandle handle) = 0;
};

// Makes the backend of a new context; raises PlatformError when no device is available.
using GpuBackendFactory = std::function<std::unique_ptr<GpuBackend>()>;

}  // namespace host
