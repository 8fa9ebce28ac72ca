#pragma once
// The device on OpenGL ES 3.0. Every target, the back buffer included, is an RGBA8 framebuffer object
// stored top row first (the translated vertex programs flip y), so scissor rectangles, read-back and
// render-to-texture use the same top-left pixel coordinates. Programs are compiled and linked at their
// first draw and cached per context by their GLSL text; each distinct sampler word becomes one sampler
// object. DXT blocks go to the driver when it samples S3TC and are decoded on the CPU otherwise.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/gpu/GpuBackend.h"
#include "host/gpu/gles/GlContextHost.h"

namespace host {

class GlesGpuBackend final : public GpuBackend {
public:
    explicit GlesGpuBackend(std::unique_ptr<GlContextHost> host);
    ~GlesGpuBackend() override;

    std::string driverInfo() const override;
    void configureBackBuffer(int width, int height, int antiAlias, bool enableDepthAndStencil) override;
    void clear(double red, double green, double blue, double alpha, double depth, std::uint32_t stencil,
               std::uint32_t mask) override;
    void present() override;
    std::vector<std::uint32_t> readBackBuffer() override;
    void setBlendFactors(GpuBlendFactor source, GpuBlendFactor destination) override;
    void setDepthTest(bool depthMask, GpuCompareMode passCompareMode) override;
    void setCulling(GpuTriangleFace face) override;
    void setScissorRectangle(const GpuPixelRect* rect) override;
    void setRenderToTexture(GpuHandle texture, int width, int height) override;
    void setRenderToBackBuffer() override;
    GpuHandle createVertexBuffer(int numVertices, int data32PerVertex) override;
    void uploadVertexBuffer(GpuHandle buffer, std::span<const float> values, int startVertex, int numVertices) override;
    GpuHandle createIndexBuffer(int numIndices) override;
    void uploadIndexBuffer(GpuHandle buffer, std::span<const std::uint32_t> indices, int startOffset) override;
    GpuHandle createTexture(int width, int height, GpuTextureFormat format, bool optimizeForRenderToTexture,
                            int levels) override;
    void uploadTexture(GpuHandle texture, int level, int width, int height,
                       std::span<const std::uint32_t> argb, int stride, int maxLevel) override;
    void uploadCompressedTexture(GpuHandle texture, int level, int width, int height, GpuTextureFormat format,
                                 std::span<const std::uint8_t> blocks, int maxLevel) override;
    GpuHandle createProgram() override;
    void uploadProgram(GpuHandle program, std::shared_ptr<const GpuTranslatedProgram> translated) override;
    void setProgram(GpuHandle program) override;
    void setProgramConstants(GpuProgramType type, int firstRegister, std::span<const float> values) override;
    void setVertexBufferAt(int index, GpuHandle buffer, int bufferOffset, GpuVertexFormat format) override;
    void setTextureAt(int sampler, GpuHandle texture) override;
    void drawTriangles(const GpuDrawCall& call) override;
    void destroy(GpuResourceKind kind, GpuHandle handle) override;

private:
    struct LinkedProgram {
        GLuint program = 0;
        GLint vertexConstants = -1;
        GLint fragmentConstants = -1;
    };
    struct VertexBuffer {
        int stride = 0;  // floats per vertex
        int numVertices = 0;
    };
    // An uploaded program and, from its first draw on, its linked GL program, so that later draws find
    // it by handle instead of by its text.
    struct Program {
        std::shared_ptr<const GpuTranslatedProgram> translated;
        const LinkedProgram* linked = nullptr;
    };
    struct Attribute {
        GpuHandle buffer = 0;
        int offset = 0;
        GpuVertexFormat format = GpuVertexFormat::Float4;
    };

    const LinkedProgram& link(const GpuTranslatedProgram& program);
    GLuint samplerObject(std::uint32_t word);
    void bindTarget(GLuint framebuffer, int width, int height);
    void uploadLevel(GpuHandle texture, int level, int maxLevel, const std::function<void()>& specify);
    // The internal format a texture's storage takes for pictures of that format.
    GLenum storageFormat(GpuTextureFormat format) const;
    void checkErrors(const char* operation);

    std::unique_ptr<GlContextHost> mHost;
    std::string mDriverInfo;
    bool mS3tc = false;

    GLuint mBackBuffer = 0;
    GLuint mBackBufferColour = 0;
    int mBackBufferWidth = 0;
    int mBackBufferHeight = 0;
    GLuint mTextureTarget = 0;  // the framebuffer textures are attached to when drawn into
    bool mDrawingToTexture = false;
    std::optional<GpuPixelRect> mScissor;

    std::unordered_map<GpuHandle, VertexBuffer> mVertexBuffers;
    std::unordered_map<GpuHandle, Program> mPrograms;
    GpuHandle mNextProgram = 1;
    GpuHandle mCurrentProgram = 0;
    std::map<std::pair<std::string, std::string>, LinkedProgram> mLinked;  // nodes stay put: Program points in
    std::unordered_map<std::uint32_t, GLuint> mSamplers;
    std::array<Attribute, 8> mAttributes{};
    std::array<GpuHandle, 8> mTextures{};
    std::vector<std::uint8_t> mBand;  // pixels being uploaded, as the driver takes them
};

}  // namespace host
