/*
 * Turns backend calls into lines of text in a shared log, without doing any graphics work. Create
 * calls take the next number from a counter for their kind, and later calls print the same object
 * through name(), so a log line can be matched to the line that created it. The only other state
 * is the back buffer size, kept from configureBackBuffer for readBackBuffer. Bulk data such as
 * vertices, indices and pixels is left out of the lines, while program constants are written in
 * full.
 */
#include "host/gpu/RecordingGpuBackend.h"

#include "host/core/Numbers.h"

namespace host {

namespace {

// An empty span gives "[]".
std::string list(std::span<const float> values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        text += formatNumber(values[i]);
    }
    return text + "]";
}

// Needed because a string_view cannot be joined to a std::string with + directly.
std::string str(std::string_view view) { return std::string(view); }
// Integers pass through double too, which holds every 32-bit value exactly.
std::string num(double value) { return formatNumber(value); }

}  // namespace

RecordingGpuBackend::RecordingGpuBackend(std::shared_ptr<GpuCallLog> log) : mLog(std::move(log)) {}

GpuBackendFactory RecordingGpuBackend::factory(std::shared_ptr<GpuCallLog> log) {
    // The lambda holds its own share of the log, and each call builds a new backend with fresh
    // counters. Two contexts writing to one log can therefore both report a "vb1".
    return [log] { return std::make_unique<RecordingGpuBackend>(log); };
}

std::string RecordingGpuBackend::name(GpuResourceKind kind, GpuHandle handle) {
    if (handle == 0) return "null";
    // Indexed by the numeric value of GpuResourceKind, so the order here must follow the enum. A
    // new kind needs an entry here and a counter in mNextHandle.
    static constexpr const char* kPrefixes[] = {"vb", "ib", "t", "p"};
    return kPrefixes[static_cast<int>(kind)] + std::to_string(handle);
}

std::string RecordingGpuBackend::driverInfo() const { return "Recording"; }

void RecordingGpuBackend::configureBackBuffer(int width, int height, int antiAlias, bool enableDepthAndStencil) {
    mBackBufferWidth = width;
    mBackBufferHeight = height;
    add("configureBackBuffer(" + num(width) + ", " + num(height) + ", " + num(antiAlias) + ", " +
        (enableDepthAndStencil ? "true" : "false") + ")");
}

void RecordingGpuBackend::clear(double red, double green, double blue, double alpha, double depth,
                                std::uint32_t stencil, std::uint32_t mask) {
    add("clear(" + num(red) + ", " + num(green) + ", " + num(blue) + ", " + num(alpha) + ", " + num(depth) + ", " +
        num(stencil) + ", " + num(mask) + ")");
}

void RecordingGpuBackend::present() { add("present()"); }

// Returns zeros in the size last configured, so a caller gets the pixel count it expects; before
// any configuration the result is empty. The read itself is logged as well.
std::vector<std::uint32_t> RecordingGpuBackend::readBackBuffer() {
    add("readBackBuffer()");
    return std::vector<std::uint32_t>(static_cast<std::size_t>(mBackBufferWidth) * mBackBufferHeight, 0);
}

void RecordingGpuBackend::setBlendFactors(GpuBlendFactor source, GpuBlendFactor destination) {
    add("setBlendFactors(" + str(toString(source)) + ", " + str(toString(destination)) + ")");
}

void RecordingGpuBackend::setDepthTest(bool depthMask, GpuCompareMode passCompareMode) {
    add(std::string("setDepthTest(") + (depthMask ? "true" : "false") + ", " + str(toString(passCompareMode)) + ")");
}

void RecordingGpuBackend::setCulling(GpuTriangleFace face) { add("setCulling(" + str(toString(face)) + ")"); }

// A null pointer is logged as "null", which keeps it distinct from a rectangle of zero size.
void RecordingGpuBackend::setScissorRectangle(const GpuPixelRect* rect) {
    if (!rect) return add("setScissorRectangle(null)");
    add("setScissorRectangle(" + num(rect->x) + ", " + num(rect->y) + ", " + num(rect->width) + ", " +
        num(rect->height) + ")");
}

// The size is not logged; handle 0 would print as "null" through name().
void RecordingGpuBackend::setRenderToTexture(GpuHandle texture, int, int) {
    add("setRenderToTexture(" + name(GpuResourceKind::Texture, texture) + ")");
}

void RecordingGpuBackend::setRenderToBackBuffer() { add("setRenderToBackBuffer()"); }

GpuHandle RecordingGpuBackend::createVertexBuffer(int numVertices, int data32PerVertex) {
    // The counter is read before it is raised, so the first vertex buffer gets 1. Other kinds
    // count separately, so the first texture is also 1 but prints as "t1".
    const GpuHandle handle = mNextHandle[static_cast<int>(GpuResourceKind::VertexBuffer)]++;
    add("createVertexBuffer(" + num(numVertices) + ", " + num(data32PerVertex) + ") -> " +
        name(GpuResourceKind::VertexBuffer, handle));
    return handle;
}

// Only the range is logged, so two uploads that differ just in their values give the same line.
void RecordingGpuBackend::uploadVertexBuffer(GpuHandle buffer, std::span<const float>, int startVertex,
                                             int numVertices) {
    add(name(GpuResourceKind::VertexBuffer, buffer) + ".uploadFromVector(" + num(startVertex) + ", " +
        num(numVertices) + ")");
}

GpuHandle RecordingGpuBackend::createIndexBuffer(int numIndices) {
    const GpuHandle handle = mNextHandle[static_cast<int>(GpuResourceKind::IndexBuffer)]++;
    add("createIndexBuffer(" + num(numIndices) + ") -> " + name(GpuResourceKind::IndexBuffer, handle));
    return handle;
}

void RecordingGpuBackend::uploadIndexBuffer(GpuHandle buffer, std::span<const std::uint32_t> indices,
                                            int startOffset) {
    // The count comes from the span itself, as no separate argument carries it.
    add(name(GpuResourceKind::IndexBuffer, buffer) + ".uploadFromVector(" + num(startOffset) + ", " +
        num(static_cast<double>(indices.size())) + ")");
}

GpuHandle RecordingGpuBackend::createTexture(int width, int height, GpuTextureFormat format,
                                             bool optimizeForRenderToTexture, int levels) {
    const GpuHandle handle = mNextHandle[static_cast<int>(GpuResourceKind::Texture)]++;
    // The line ends in the new name, as in "-> t1", which ties later lines to these creation
    // arguments.
    add("createTexture(" + num(width) + ", " + num(height) + ", " + str(toString(format)) + ", " +
        (optimizeForRenderToTexture ? "true" : "false") + ", levels " + num(levels) + ") -> " +
        name(GpuResourceKind::Texture, handle));
    return handle;
}

// Pixels, stride and the highest usable level are dropped, so a test on the log sees the level and
// its size but not those three.
void RecordingGpuBackend::uploadTexture(GpuHandle texture, int level, int width, int height,
                                        std::span<const std::uint32_t>, int, int) {
    add(name(GpuResourceKind::Texture, texture) + ".upload(level " + num(level) + ", " + num(width) + "x" +
        num(height) + ")");
}

// Logged under another name than uploadTexture and with the format, so a test can tell which path
// a texture took.
void RecordingGpuBackend::uploadCompressedTexture(GpuHandle texture, int level, int width, int height,
                                                  GpuTextureFormat format, std::span<const std::uint8_t>, int) {
    add(name(GpuResourceKind::Texture, texture) + ".uploadCompressed(level " + num(level) + ", " + num(width) +
        "x" + num(height) + ", " + str(toString(format)) + ")");
}

GpuHandle RecordingGpuBackend::createProgram() {
    const GpuHandle handle = mNextHandle[static_cast<int>(GpuResourceKind::Program)]++;
    add("createProgram() -> " + name(GpuResourceKind::Program, handle));
    return handle;
}

// The translated program is neither logged nor kept, so this call does not extend its lifetime.
void RecordingGpuBackend::uploadProgram(GpuHandle program, std::shared_ptr<const GpuTranslatedProgram>) {
    add(name(GpuResourceKind::Program, program) + ".upload()");
}

void RecordingGpuBackend::setProgram(GpuHandle program) {
    add("setProgram(" + name(GpuResourceKind::Program, program) + ")");
}

void RecordingGpuBackend::setProgramConstants(GpuProgramType type, int firstRegister, std::span<const float> values) {
    // The values are spelled out, so a changed constant shows up as a changed line.
    add("setProgramConstants(" + str(toString(type)) + ", " + num(firstRegister) + ", " + list(values) + ")");
}

void RecordingGpuBackend::setVertexBufferAt(int index, GpuHandle buffer, int bufferOffset, GpuVertexFormat format) {
    // Unbinding has a short form, because offset and format mean nothing without a buffer.
    if (buffer == 0) return add("setVertexBufferAt(" + num(index) + ", null)");
    add("setVertexBufferAt(" + num(index) + ", " + name(GpuResourceKind::VertexBuffer, buffer) + ", " +
        num(bufferOffset) + ", " + str(toString(format)) + ")");
}

void RecordingGpuBackend::setTextureAt(int sampler, GpuHandle texture) {
    add("setTextureAt(" + num(sampler) + ", " + name(GpuResourceKind::Texture, texture) + ")");
}

// Logs the index buffer, first index and triangle count; state set earlier shows in its own lines.
void RecordingGpuBackend::drawTriangles(const GpuDrawCall& call) {
    add("drawTriangles(" + name(GpuResourceKind::IndexBuffer, call.indexBuffer) + ", " + num(call.firstIndex) +
        ", " + num(call.numTriangles) + ")");
}

// The number is not given out again: counters only rise, so a name stays unique within one
// backend.
void RecordingGpuBackend::destroy(GpuResourceKind kind, GpuHandle handle) { add(name(kind, handle) + ".dispose()"); }

}  // namespace host
