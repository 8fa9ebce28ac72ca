/*
 * Declares the backend that replaces drawing with logging. The overrides format their arguments
 * and pass one line to add(), except driverInfo, which returns a fixed text and logs nothing.
 * Handles come from counters in the object, while the log is shared and can outlive it.
 */
#pragma once
// A device that draws nothing and writes every call it receives into a GpuCallLog: fast, exact
// call-order tests of the rendering code without GL. Objects are named by kind and creation order
// ("vb1", "ib1", "t1", "p1"), counted per context.
#include <memory>

#include "host/gpu/GpuBackend.h"
#include "host/gpu/GpuCallLog.h"

namespace host {

class RecordingGpuBackend final : public GpuBackend {
public:
    // `log` must not be null, since add() uses it without a check.
    explicit RecordingGpuBackend(std::shared_ptr<GpuCallLog> log);

    // A factory for GpuSurface whose contexts all write into `log`.
    static GpuBackendFactory factory(std::shared_ptr<GpuCallLog> log);

    std::string driverInfo() const override;
    void configureBackBuffer(int width, int height, int antiAlias, bool enableDepthAndStencil) override;
    void clear(double red, double green, double blue, double alpha, double depth, std::uint32_t stencil,
               std::uint32_t mask) override;
    void present() override;
    // Gives zeros, not rendered pixels, so it suits checks of call order and size but not of image
    // content.
    std::vector<std::uint32_t> readBackBuffer() override;
    void setBlendFactors(GpuBlendFactor source, GpuBlendFactor destination) override;
    void setDepthTest(bool depthMask, GpuCompareMode passCompareMode) override;
    void setCulling(GpuTriangleFace face) override;
    void setScissorRectangle(const GpuPixelRect* rect) override;
    // `width` and `height` do not appear in the log.
    void setRenderToTexture(GpuHandle texture, int width, int height) override;
    void setRenderToBackBuffer() override;
    GpuHandle createVertexBuffer(int numVertices, int data32PerVertex) override;
    void uploadVertexBuffer(GpuHandle buffer, std::span<const float> values, int startVertex, int numVertices) override;
    GpuHandle createIndexBuffer(int numIndices) override;
    void uploadIndexBuffer(GpuHandle buffer, std::span<const std::uint32_t> indices, int startOffset) override;
    GpuHandle createTexture(int width, int height, GpuTextureFormat format, bool optimizeForRenderToTexture,
                            int levels) override;
    // `argb`, `stride` and `maxLevel` are ignored; the span is not read, so its contents do not
    // affect the log.
    void uploadTexture(GpuHandle texture, int level, int width, int height,
                       std::span<const std::uint32_t> argb, int stride, int maxLevel) override;
    void uploadCompressedTexture(GpuHandle texture, int level, int width, int height, GpuTextureFormat format,
                                 std::span<const std::uint8_t> blocks, int maxLevel) override;
    GpuHandle createProgram() override;
    // `translated` is ignored, so a program without usable source text can be passed here.
    void uploadProgram(GpuHandle program, std::shared_ptr<const GpuTranslatedProgram> translated) override;
    void setProgram(GpuHandle program) override;
    void setProgramConstants(GpuProgramType type, int firstRegister, std::span<const float> values) override;
    void setVertexBufferAt(int index, GpuHandle buffer, int bufferOffset, GpuVertexFormat format) override;
    void setTextureAt(int sampler, GpuHandle texture) override;
    void drawTriangles(const GpuDrawCall& call) override;
    void destroy(GpuResourceKind kind, GpuHandle handle) override;

private:
    // Gives "null" for handle 0, otherwise the kind's prefix and the number, such as "p2".
    static std::string name(GpuResourceKind kind, GpuHandle handle);
    void add(std::string line) { mLog->add(std::move(line)); }

    // Shared so that a test can still read the lines after the context and this backend are gone.
    std::shared_ptr<GpuCallLog> mLog;
    // Next handle per kind, indexed by GpuResourceKind. They start at 1 because 0 stands for no
    // object.
    GpuHandle mNextHandle[4] = {1, 1, 1, 1};
    // Both stay zero until configureBackBuffer sets them.
    int mBackBufferWidth = 0;
    int mBackBufferHeight = 0;
};

}  // namespace host
