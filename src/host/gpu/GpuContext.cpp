/*
 * Checks device calls and passes them on to a GpuBackend, recording what later calls depend on:
 * back buffer size, render target, program, bindings and constant registers. A device call first
 * passes live(), which throws once the backend is gone, then has its arguments tested, and only
 * then changes the recorded state and the backend, so a call refused here leaves both as they
 * were. drawTriangles() compares the recorded bindings with what the uploaded program reads.
 * dispose(), lose() and the destructor share freeDevice(), after which mBackend is null.
 */
#include "host/gpu/GpuContext.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "host/core/Error.h"
#include "host/core/Numbers.h"

namespace host {

namespace {

std::string op(std::string_view name) { return "GpuContext." + std::string(name); }

int registerCount(GpuProgramType type) {
    return type == GpuProgramType::Vertex ? GpuContext::VERTEX_CONSTANTS : GpuContext::FRAGMENT_CONSTANTS;
}

// `count` itself is out of range: with a count of 8, the value 8 is refused and the message names
// 0..7.
void checkIndex(std::string_view operation, std::string_view what, int value, int count) {
    if (value < 0 || value >= count)
        throw RangeError(op(operation) + ": " + std::string(what) + " " + std::to_string(value) + " is outside 0.." +
                         std::to_string(count - 1));
}

}  // namespace

// The driver info is read through mBackend because the parameter has been moved from by then. This
// needs mBackend to be declared, and so initialised, before mDriverInfo. The backend must not be
// null.
GpuContext::GpuContext(Key, std::unique_ptr<GpuBackend> backend, std::uint32_t generation, std::string profile)
    : mBackend(std::move(backend)), mGeneration(generation), mProfile(std::move(profile)),
      mDriverInfo(mBackend->driverInfo()) {}

GpuContext::~GpuContext() { freeDevice(); }

void GpuContext::dispose() { freeDevice(); }

void GpuContext::lose() {
    // A context that was disposed earlier does not become lost: mLost stays unset, and refuse()
    // goes on throwing GpuContextLostError. Otherwise the flag is set before the release, so that
    // calls made from then on report a lost device.
    if (!mBackend) return;
    mLost = true;
    freeDevice();
}

void GpuContext::freeDevice() {
    // Makes a repeated release harmless, such as the destructor running after dispose().
    if (!mBackend) return;
    // Objects released below must see a dead context and leave the device alone: it goes with them.
    std::unique_ptr<GpuBackend> backend = std::move(mBackend);
    mDriverInfo = std::string(DISPOSED);
    // The context's references are dropped while the local `backend` still owns the device, which
    // is destroyed last, when the function returns.
    mRenderTarget.reset();
    mProgram.reset();
    for (auto& binding : mVertexBindings) binding.buffer.reset();
    for (auto& texture : mTextures) texture.reset();
}

// refuse() throws on both of its paths, so the dereference is reached with a backend present. The
// reference is good until freeDevice() runs and should not be kept beyond the call.
GpuBackend& GpuContext::live(std::string_view operation) const {
    if (!mBackend) refuse(op(operation) + ": the context is disposed");
    return *mBackend;
}

// Tells the two ends of a context apart by exception type: GpuDeviceLostError after lose(),
// GpuContextLostError after dispose().
void GpuContext::refuse(std::string message) const {
    if (mLost) throw GpuDeviceLostError(std::move(message));
    throw GpuContextLostError(std::move(message));
}

// `object` must not be null; callers test that first, because null means "unbind" to some of them
// and is an error to others.
void GpuContext::requireUsable(const GpuResource* object, std::string_view operation, std::string_view what) const {
    if (!object->usableIn(*this)) unusable(object, operation, what);
}

void GpuContext::unusable(const GpuResource* object, std::string_view operation, std::string_view what) const {
    // Disposal is asked first, so an object that is both disposed and foreign is reported as
    // disposed.
    const char* why = object->isDisposed() ? " is disposed" : " belongs to another context";
    throw PlatformError(op(operation) + ": the " + std::string(what) + why);
}

// The unnamed last argument is accepted and has no effect.
void GpuContext::configureBackBuffer(int width, int height, int antiAlias, bool enableDepthAndStencil, bool) {
    GpuBackend& backend = live("configureBackBuffer");
    if (width < MIN_BACK_BUFFER_SIZE || height < MIN_BACK_BUFFER_SIZE || width > MAX_BACK_BUFFER_SIZE ||
        height > MAX_BACK_BUFFER_SIZE)
        throw ArgumentError(op("configureBackBuffer") + ": " + std::to_string(width) + "x" + std::to_string(height) +
                            " is outside " + std::to_string(MIN_BACK_BUFFER_SIZE) + ".." +
                            std::to_string(MAX_BACK_BUFFER_SIZE));
    if (antiAlias < 0) throw ArgumentError(op("configureBackBuffer") + ": negative anti-aliasing");
    // A recorded width of 0 is how present(), readBackBuffer() and checkDrawTarget() recognise
    // that no back buffer has been configured, so the size is stored after the range check has
    // passed.
    mBackBufferWidth = width;
    mBackBufferHeight = height;
    backend.configureBackBuffer(width, height, antiAlias, enableDepthAndStencil);
}

int GpuContext::targetWidth() const { return mRenderTarget ? mRenderTarget->width() : mBackBufferWidth; }

int GpuContext::targetHeight() const { return mRenderTarget ? mRenderTarget->height() : mBackBufferHeight; }

// The render target is tested again at each clear and draw, since the texture may have been
// disposed after it was set.
void GpuContext::checkDrawTarget(std::string_view operation) const {
    if (mRenderTarget) {
        requireUsable(mRenderTarget.get(), operation, "render target");
    } else if (mBackBufferWidth == 0) {
        throw PlatformError(op(operation) + ": the back buffer is not configured");
    }
}

void GpuContext::clear(double red, double green, double blue, double alpha, double depth, std::uint32_t stencil,
                       std::uint32_t mask) {
    GpuBackend& backend = live("clear");
    checkDrawTarget("clear");
    // std::clamp would hand NaN through, as comparisons with it are false, so NaN becomes 0 first.
    // Otherwise 1.5 becomes 1 and -2 becomes 0. Stencil and mask pass unchanged.
    auto unit = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); };
    backend.clear(unit(red), unit(green), unit(blue), unit(alpha), unit(depth), stencil, mask);
}

void GpuContext::present() {
    GpuBackend& backend = live("present");
    if (mBackBufferWidth == 0) throw PlatformError(op("present") + ": the back buffer is not configured");
    // The caller has to go back with setRenderToBackBuffer() before presenting.
    if (mRenderTarget) throw PlatformError(op("present") + ": a texture is the render target");
    backend.present();
}

std::vector<std::uint32_t> GpuContext::readBackBuffer() {
    GpuBackend& backend = live("readBackBuffer");
    // Unlike present(), reading is allowed while a texture is the render target.
    if (mBackBufferWidth == 0) throw PlatformError(op("readBackBuffer") + ": the back buffer is not configured");
    return backend.readBackBuffer();
}

void GpuContext::setBlendFactors(GpuBlendFactor source, GpuBlendFactor destination) {
    live("setBlendFactors").setBlendFactors(source, destination);
}

void GpuContext::setDepthTest(bool depthMask, GpuCompareMode passCompareMode) {
    live("setDepthTest").setDepthTest(depthMask, passCompareMode);
}

void GpuContext::setCulling(GpuTriangleFace triangleFaceToCull) { live("setCulling").setCulling(triangleFaceToCull); }

void GpuContext::setScissorRectangle(const std::optional<GpuRectangle>& rectangle) {
    GpuBackend& backend = live("setScissorRectangle");
    if (!rectangle) return backend.setScissorRectangle(nullptr);
    // Both edges are converted on their own and the size is derived afterwards, so clamping a
    // negative origin cuts the rectangle instead of shifting it: x -10 with width 30 becomes 0
    // with width 20. A rectangle wholly left of the target ends with width 0, which still goes to
    // the backend as a rectangle, unlike null, which turns the scissor off.
    const int x = std::max(0, toInt32(rectangle->x)), y = std::max(0, toInt32(rectangle->y));
    const int right = toInt32(rectangle->x + rectangle->width), bottom = toInt32(rectangle->y + rectangle->height);
    const GpuPixelRect pixels{x, y, std::max(0, right - x), std::max(0, bottom - y)};
    backend.setScissorRectangle(&pixels);
}

void GpuContext::setRenderToTexture(const Ref<GpuTexture>& texture, bool, int antiAlias, int surfaceSelector) {
    GpuBackend& backend = live("setRenderToTexture");
    if (!texture) throw ArgumentError(op("setRenderToTexture") + ": the texture is null");
    requireUsable(texture.get(), "setRenderToTexture", "texture");
    if (texture->format() != GpuTextureFormat::Bgra)
        throw ArgumentError(op("setRenderToTexture") + ": a compressed texture cannot be drawn into");
    // antiAlias is tested here but not passed on to the backend, and the unnamed bool is not used
    // at all.
    if (antiAlias < 0 || surfaceSelector != 0)
        throw ArgumentError(op("setRenderToTexture") + ": a 2D texture has only surface 0");
    // The recorded target decides what targetWidth(), present() and the draw checks see, so it has
    // to change together with the backend's.
    mRenderTarget = texture;
    backend.setRenderToTexture(texture->handle(), texture->width(), texture->height());
}

void GpuContext::setRenderToBackBuffer() {
    GpuBackend& backend = live("setRenderToBackBuffer");
    mRenderTarget.reset();
    backend.setRenderToBackBuffer();
}

Ref<GpuTexture> GpuContext::createTexture(int width, int height, GpuTextureFormat format,
                                          bool optimizeForRenderToTexture, int streamingLevels, int levels) {
    GpuBackend& backend = live("createTexture");
    // A power of two has a single bit set: 64 passes, 96 does not. The lower bound is needed as
    // well, because the most negative int has one bit set once it is converted to unsigned.
    auto valid = [](int side) { return side >= 1 && side <= MAX_TEXTURE_SIZE && std::has_single_bit(unsigned(side)); };
    if (!valid(width) || !valid(height))
        throw ArgumentError(op("createTexture") + ": " + std::to_string(width) + "x" + std::to_string(height) +
                            " is not a power-of-two size up to " + std::to_string(MAX_TEXTURE_SIZE));
    if (streamingLevels != 0) throw ArgumentError(op("createTexture") + ": streaming levels are not supported");
    const int chain = GpuTexture::chainLength(width, height);
    if (levels < 0 || levels > chain)
        throw ArgumentError(op("createTexture") + ": " + std::to_string(levels) + " levels are outside 1.." +
                            std::to_string(chain) + " for " + std::to_string(width) + "x" +
                            std::to_string(height));
    // From here on `levels` is a real count, for the backend as well as for the texture object.
    if (levels == ALL_LEVELS) levels = chain;
    const GpuHandle handle = backend.createTexture(width, height, format, optimizeForRenderToTexture, levels);
    // The object receives this context along with its handle; requireUsable() later asks it
    // whether it may be used here.
    return make<GpuTexture>(GpuObjectKey(), *this, handle, width, height, format, optimizeForRenderToTexture,
                            levels);
}

Ref<GpuVertexBuffer> GpuContext::createVertexBuffer(int numVertices, int data32PerVertex) {
    GpuBackend& backend = live("createVertexBuffer");
    if (numVertices < 1 || numVertices > MAX_VERTICES || data32PerVertex < 1 ||
        data32PerVertex > MAX_DATA32_PER_VERTEX)
        throw ArgumentError(op("createVertexBuffer") + ": " + std::to_string(numVertices) + " vertices of " +
                            std::to_string(data32PerVertex) + " values are outside the limits");
    // The object keeps the same sizes as the device buffer: setVertexBufferAt() checks offsets
    // against the values per vertex, and checkDrawInputs() checks indices against the number of
    // vertices.
    const GpuHandle handle = backend.createVertexBuffer(numVertices, data32PerVertex);
    return make<GpuVertexBuffer>(GpuObjectKey(), *this, handle, numVertices, data32PerVertex);
}

Ref<GpuIndexBuffer> GpuContext::createIndexBuffer(int numIndices) {
    GpuBackend& backend = live("createIndexBuffer");
    if (numIndices < 1 || numIndices > MAX_INDICES)
        throw ArgumentError(op("createIndexBuffer") + ": " + std::to_string(numIndices) +
                            " indices are outside the limits");
    const GpuHandle handle = backend.createIndexBuffer(numIndices);
    return make<GpuIndexBuffer>(GpuObjectKey(), *this, handle, numIndices);
}

// Creates the program object without code. drawTriangles() refuses a program for as long as its
// translated() is null.
Ref<GpuProgram> GpuContext::createProgram() {
    const GpuHandle handle = live("createProgram").createProgram();
    return make<GpuProgram>(GpuObjectKey(), *this, handle);
}

void GpuContext::setProgram(const Ref<GpuProgram>& program) {
    GpuBackend& backend = live("setProgram");
    // Null is allowed and unsets the program, which the backend sees as handle 0.
    if (program) requireUsable(program.get(), "setProgram", "program");
    mProgram = program;
    backend.setProgram(program ? program->handle() : 0);
}

void GpuContext::setProgramConstantsFromVector(GpuProgramType type, int firstRegister, std::span<const double> data,
                                               int numRegisters) {
    GpuBackend& backend = live("setProgramConstantsFromVector");
    // -1 takes as many whole registers as the data holds: 10 values give 2 registers, and the last
    // two values are left out. The cap keeps the conversion to int in range; the register check
    // below still applies.
    if (numRegisters == -1) numRegisters = static_cast<int>(std::min<std::size_t>(data.size() / 4, 1024));
    const int count = registerCount(type);
    // Comparing with count - firstRegister avoids the sum of two caller values, which could
    // overflow. firstRegister is known not to be negative by the time it is subtracted.
    if (firstRegister < 0 || numRegisters < 0 || numRegisters > count - firstRegister)
        throw RangeError(op("setProgramConstantsFromVector") + ": registers " + std::to_string(firstRegister) +
                         " + " + std::to_string(numRegisters) + " are outside the " + std::to_string(count) + " " +
                         std::string(toString(type)) + " constants");
    const std::size_t values = static_cast<std::size_t>(numRegisters) * 4;
    if (data.size() < values)
        throw RangeError(op("setProgramConstantsFromVector") + ": " + std::to_string(data.size()) +
                         " values are fewer than " + std::to_string(values));
    // The values are narrowed to float in the context's own registers, and the backend gets a view
    // of these rather than of the caller's doubles.
    const std::span<float> target = constants(type).subspan(static_cast<std::size_t>(firstRegister) * 4, values);
    std::transform(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(values), target.begin(),
                   [](double v) { return static_cast<float>(v); });
    backend.setProgramConstants(type, firstRegister, target);
}

void GpuContext::setProgramConstantsFromMatrix(GpuProgramType type, int firstRegister,
                                               std::span<const double, 16> matrix, bool transposedMatrix) {
    std::array<double, 16> registers;
    // Rearranges into a local array, so the caller's matrix stays untouched. With
    // transposedMatrix, matrix[4] lands in registers[1]. Four registers are written, so
    // firstRegister must leave room for four.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) registers[i * 4 + j] = transposedMatrix ? matrix[j * 4 + i] : matrix[i * 4 + j];
    setProgramConstantsFromVector(type, firstRegister, registers, 4);
}

void GpuContext::setVertexBufferAt(int index, const Ref<GpuVertexBuffer>& buffer, int bufferOffset,
                                   GpuVertexFormat format) {
    GpuBackend& backend = live("setVertexBufferAt");
    checkIndex("setVertexBufferAt", "attribute", index, VERTEX_ATTRIBUTES);
    // Null unbinds the attribute, and the offset and format are then not checked.
    if (buffer) {
        requireUsable(buffer.get(), "setVertexBufferAt", "vertex buffer");
        // Offset and component count are in values, not bytes: three components at offset 5 need a
        // vertex of at least 8 values.
        if (bufferOffset < 0 || bufferOffset + componentCount(format) > buffer->data32PerVertex())
            throw RangeError(op("setVertexBufferAt") + ": " + std::string(toString(format)) + " at offset " +
                             std::to_string(bufferOffset) + " reads past a vertex of " +
                             std::to_string(buffer->data32PerVertex()) + " values");
    }
    mVertexBindings[static_cast<std::size_t>(index)] = {buffer, bufferOffset, format};
    backend.setVertexBufferAt(index, buffer ? buffer->handle() : 0, bufferOffset, format);
}

void GpuContext::setTextureAt(int sampler, const Ref<GpuTexture>& texture) {
    GpuBackend& backend = live("setTextureAt");
    checkIndex("setTextureAt", "sampler", sampler, SAMPLERS);
    if (texture) requireUsable(texture.get(), "setTextureAt", "texture");
    // A texture that is the current render target can be bound here; checkDrawInputs() refuses it
    // at the draw, and then just when the program samples it.
    mTextures[static_cast<std::size_t>(sampler)] = texture;
    backend.setTextureAt(sampler, texture ? texture->handle() : 0);
}

void GpuContext::checkDrawInputs(const GpuTranslatedProgram& program, std::uint32_t maxIndex) const {
    // Draws run every frame: the register names and messages are only made for a call that fails.
    auto name = [](const char* kind, int n) { return kind + std::to_string(n); };
    // Slots the program does not read are skipped, so an old or disposed binding there does not
    // stop a draw. An attributesRead of 5 has va0 and va2 checked.
    for (int n = 0; n < VERTEX_ATTRIBUTES; ++n) {
        if (!(program.attributesRead >> n & 1)) continue;
        const Ref<GpuVertexBuffer>& buffer = mVertexBindings[static_cast<std::size_t>(n)].buffer;
        if (!buffer)
            throw PlatformError(op("drawTriangles") + ": the program reads " + name("va", n) + " but no buffer is bound");
        // The buffer may have been disposed after it was bound. requireUsable() is not called here
        // because its text argument would have to be built for good buffers too.
        if (!buffer->usableIn(*this))
            unusable(buffer.get(), "drawTriangles", "vertex buffer at " + name("va", n));
        // maxIndex is the highest index this draw uses; a buffer of 4 vertices allows up to 3.
        if (maxIndex >= static_cast<std::uint32_t>(buffer->numVertices()))
            throw PlatformError(op("drawTriangles") + ": index " + std::to_string(maxIndex) + " is past the " +
                                std::to_string(buffer->numVertices()) + " vertices of the buffer at " + name("va", n));
    }
    for (int n = 0; n < SAMPLERS; ++n) {
        if (!(program.samplersRead >> n & 1)) continue;
        const Ref<GpuTexture>& texture = mTextures[static_cast<std::size_t>(n)];
        if (!texture)
            throw PlatformError(op("drawTriangles") + ": the program samples " + name("fs", n) +
                                " but no texture is bound");
        if (!texture->usableIn(*this)) unusable(texture.get(), "drawTriangles", "texture at " + name("fs", n));
        // Sampling a texture while drawing into it is a feedback loop, whose results GLES leaves
        // undefined.
        if (texture == mRenderTarget)
            throw PlatformError(op("drawTriangles") + ": the texture at " + name("fs", n) + " is the render target");
        if (program.cubeSamplers >> n & 1)
            throw PlatformError(op("drawTriangles") + ": " + name("fs", n) + " is sampled as a cube but holds a 2D texture");
    }
}

void GpuContext::drawTriangles(const Ref<GpuIndexBuffer>& indexBuffer, int firstIndex, int numTriangles) {
    GpuBackend& backend = live("drawTriangles");
    if (!indexBuffer) throw PlatformError(op("drawTriangles") + ": the index buffer is null");
    requireUsable(indexBuffer.get(), "drawTriangles", "index buffer");
    if (!mProgram) throw PlatformError(op("drawTriangles") + ": no program is set");
    requireUsable(mProgram.get(), "drawTriangles", "program");
    const GpuTranslatedProgram* program = mProgram->translated();
    if (!program) throw PlatformError(op("drawTriangles") + ": the program holds no uploaded code");
    checkDrawTarget("drawTriangles");

    const int available = indexBuffer->numIndices();
    // firstIndex may equal the number of indices, which leaves no triangles to draw but is not an
    // error.
    if (firstIndex < 0 || firstIndex > available || numTriangles < -1)
        throw PlatformError(op("drawTriangles") + ": first index " + std::to_string(firstIndex) + " and " +
                            std::to_string(numTriangles) + " triangles are invalid");
    // -1 draws the whole triangles that remain: 10 indices from index 2 leave 8, which is 2
    // triangles.
    if (numTriangles == -1) numTriangles = (available - firstIndex) / 3;
    // Dividing the remainder avoids multiplying an unchecked count by 3, which could overflow.
    // Once this has passed, the product below is at most the number of available indices.
    if (numTriangles > (available - firstIndex) / 3)
        throw PlatformError(op("drawTriangles") + ": " + std::to_string(numTriangles) + " triangles from index " +
                            std::to_string(firstIndex) + " run past the " + std::to_string(available) + " indices");
    const int indexCount = numTriangles * 3;
    // Comes before the return for zero triangles, so a missing buffer or texture is reported even
    // when nothing would be drawn.
    checkDrawInputs(*program, indexBuffer->maxIndex(firstIndex, indexCount));
    if (numTriangles == 0) return;
    backend.drawTriangles({indexBuffer->handle(), firstIndex, numTriangles, mVertexConstants, mFragmentConstants});
}

}  // namespace host
