/*
 * Carries out device calls as OpenGL ES 3.0 commands. Blend, depth, culling, scissor and target
 * calls reach GL at once, while the program, vertex inputs and textures are only recorded, and
 * drawTriangles binds them just before drawing. Buffer and texture handles are GL names; program
 * handles are the backend's own numbers and lead to linked code cached by source text. Drawing
 * goes to the back-buffer framebuffer or to one shared framebuffer that textures are attached to,
 * and mDrawingToTexture tells which.
 */
#include "host/gpu/gles/GlesGpuBackend.h"

#include "host/gpu/gles/GlProgramLink.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/core/Error.h"
#include "host/gpu/DxtDecoder.h"
#include "host/gpu/ProgramBytecode.h"
#include "host/gpu/gles/GlProgramLink.h"

namespace host {

namespace bc = host::bytecode;

namespace {

constexpr GLenum kDxt1 = 0x83F0;  // GL_COMPRESSED_RGB_S3TC_DXT1_EXT
constexpr GLenum kDxt5 = 0x83F3;  // GL_COMPRESSED_RGBA_S3TC_DXT5_EXT
// A band of converted pixels: small enough to stay in the cache.
constexpr int kBandBytes = 256 << 10;

GLenum blendFactor(GpuBlendFactor factor) {
    switch (factor) {
        case GpuBlendFactor::One: return GL_ONE;
        case GpuBlendFactor::Zero: return GL_ZERO;
        case GpuBlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case GpuBlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case GpuBlendFactor::SourceColor: return GL_SRC_COLOR;
        case GpuBlendFactor::OneMinusSourceColor: return GL_ONE_MINUS_SRC_COLOR;
        case GpuBlendFactor::DestinationAlpha: return GL_DST_ALPHA;
        case GpuBlendFactor::OneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case GpuBlendFactor::DestinationColor: return GL_DST_COLOR;
        case GpuBlendFactor::OneMinusDestinationColor: return GL_ONE_MINUS_DST_COLOR;
    }
    return GL_ONE;
}

GLenum compareFunction(GpuCompareMode mode) {
    switch (mode) {
        case GpuCompareMode::Always: return GL_ALWAYS;
        case GpuCompareMode::Equal: return GL_EQUAL;
        case GpuCompareMode::Greater: return GL_GREATER;
        case GpuCompareMode::GreaterEqual: return GL_GEQUAL;
        case GpuCompareMode::Less: return GL_LESS;
        case GpuCompareMode::LessEqual: return GL_LEQUAL;
        case GpuCompareMode::Never: return GL_NEVER;
        case GpuCompareMode::NotEqual: return GL_NOTEQUAL;
    }
    return GL_ALWAYS;
}

// glGetString gives null on an error, and a std::string must not be built from null.
std::string glText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

}  // namespace

// The context must be current before the first GL call. mS3tc is settled here once, because
// storageFormat must give the same answer when a texture is created and when it is filled.
GlesGpuBackend::GlesGpuBackend(std::unique_ptr<GlContextHost> host) : mHost(std::move(host)) {
    mHost->makeCurrent();
    mDriverInfo = "OpenGL ES (" + glText(GL_VERSION) + "; " + glText(GL_RENDERER) + "; " + mHost->name() + ")";
    mS3tc = glText(GL_EXTENSIONS).find("GL_EXT_texture_compression_s3tc") != std::string::npos;
    glGenFramebuffers(1, &mBackBuffer);
    glGenFramebuffers(1, &mTextureTarget);
    // Blending stays enabled from here on; the factors one and zero simply replace the pixel, so
    // an opaque draw needs no separate switch.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// The host's context takes every GL object with it.
GlesGpuBackend::~GlesGpuBackend() = default;

std::string GlesGpuBackend::driverInfo() const { return mDriverInfo; }

// Throws one pending GL error as PlatformError. GL keeps an error until it is read, so one left by
// an earlier unchecked call, such as a clear, appears under the later operation's name.
void GlesGpuBackend::checkErrors(const char* operation) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", error);
    throw PlatformError(std::string("GL: ") + operation + " failed (" + code + ")");
}

// The viewport belongs to the context, not to the framebuffer, so a change of target must set it
// as well.
void GlesGpuBackend::bindTarget(GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

// Replaces the colour storage but keeps the framebuffer name, so mBackBuffer stays valid through a
// resize. The last two arguments are ignored: there is one RGBA8 colour buffer, without
// multisampling, depth or stencil. Its new pixels are undefined until cleared or drawn.
void GlesGpuBackend::configureBackBuffer(int width, int height, int, bool) {
    mHost->makeCurrent();
    if (mBackBufferColour) glDeleteRenderbuffers(1, &mBackBufferColour);
    glGenRenderbuffers(1, &mBackBufferColour);
    glBindRenderbuffer(GL_RENDERBUFFER, mBackBufferColour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, mBackBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mBackBufferColour);
    mBackBufferWidth = width;
    mBackBufferHeight = height;
    if (!mDrawingToTexture) bindTarget(mBackBuffer, width, height);
    checkErrors("configureBackBuffer");
}

void GlesGpuBackend::clear(double red, double green, double blue, double alpha, double, std::uint32_t,
                           std::uint32_t mask) {
    mHost->makeCurrent();
    if (!(mask & 1)) return;  // only colour exists
    // glClear obeys the scissor rectangle, so the test is switched off to clear the whole target,
    // then restored if a rectangle is set.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(static_cast<GLfloat>(red), static_cast<GLfloat>(green), static_cast<GLfloat>(blue),
                 static_cast<GLfloat>(alpha));
    glClear(GL_COLOR_BUFFER_BIT);
    if (mScissor) glEnable(GL_SCISSOR_TEST);
}

void GlesGpuBackend::present() {
    mHost->makeCurrent();
    mHost->present(mBackBuffer, mBackBufferWidth, mBackBufferHeight);
}

// Returns 0xAARRGGBB words, top row first, whatever the current target is. Only the read binding
// moves, and it is put back afterwards, so the draw target is untouched.
std::vector<std::uint32_t> GlesGpuBackend::readBackBuffer() {
    mHost->makeCurrent();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(mBackBufferWidth) * mBackBufferHeight * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mBackBuffer);
    glReadPixels(0, 0, mBackBufferWidth, mBackBufferHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mDrawingToTexture ? mTextureTarget : mBackBuffer);
    checkErrors("readBackBuffer");
    std::vector<std::uint32_t> argb(rgba.size() / 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        // GL delivers the bytes R, G, B, A: 10 20 30 FF (hex) becomes 0xFF102030.
        argb[i] = std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    }
    return argb;
}

void GlesGpuBackend::setBlendFactors(GpuBlendFactor source, GpuBlendFactor destination) {
    mHost->makeCurrent();
    glBlendFunc(blendFactor(source), blendFactor(destination));
}

void GlesGpuBackend::setDepthTest(bool depthMask, GpuCompareMode passCompareMode) {
    mHost->makeCurrent();
    glDepthMask(depthMask ? GL_TRUE : GL_FALSE);
    glDepthFunc(compareFunction(passCompareMode));
    // GL writes depth only while the test is enabled, so Always with depthMask set must keep it
    // on. It is dropped only when it would neither reject nor write.
    if (passCompareMode == GpuCompareMode::Always && !depthMask)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
}

void GlesGpuBackend::setCulling(GpuTriangleFace face) {
    mHost->makeCurrent();
    if (face == GpuTriangleFace::None) return glDisable(GL_CULL_FACE);
    glEnable(GL_CULL_FACE);
    glCullFace(face == GpuTriangleFace::Back ? GL_BACK : face == GpuTriangleFace::Front ? GL_FRONT : GL_FRONT_AND_BACK);
}

// A null rectangle lifts the restriction. mScissor keeps the rectangle so that clear can restore
// the test; changing the target leaves it in force.
void GlesGpuBackend::setScissorRectangle(const GpuPixelRect* rect) {
    mHost->makeCurrent();
    if (!rect) {
        mScissor.reset();
        return glDisable(GL_SCISSOR_TEST);
    }
    // Targets are stored top row first, so a top-left rectangle is also GL's window rectangle.
    mScissor = *rect;
    glScissor(rect->x, rect->y, rect->width, rect->height);
    glEnable(GL_SCISSOR_TEST);
}

// Attaches level 0 of the texture, which has storage since createTexture, to the shared
// framebuffer. S3TC storage cannot be rendered to, so such a texture ends in the PlatformError.
void GlesGpuBackend::setRenderToTexture(GpuHandle texture, int width, int height) {
    mHost->makeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, mTextureTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    mDrawingToTexture = true;
    bindTarget(mTextureTarget, width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw PlatformError("GL: the texture cannot be drawn into");
}

void GlesGpuBackend::setRenderToBackBuffer() {
    mHost->makeCurrent();
    mDrawingToTexture = false;
    bindTarget(mBackBuffer, mBackBufferWidth, mBackBufferHeight);
}

// A GL buffer knows only its size in bytes, so the shape is recorded here: uploads need the stride
// for byte offsets and draws need it for attribute pointers.
GpuHandle GlesGpuBackend::createVertexBuffer(int numVertices, int data32PerVertex) {
    mHost->makeCurrent();
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Zero-filled, so vertices never uploaded read as 0 rather than as leftover memory.
    const std::vector<float> zeros(static_cast<std::size_t>(numVertices) * data32PerVertex, 0.f);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(zeros.size() * sizeof(float)), zeros.data(), GL_DYNAMIC_DRAW);
    checkErrors("createVertexBuffer");
    mVertexBuffers[buffer] = {data32PerVertex, numVertices};
    return buffer;
}

void GlesGpuBackend::uploadVertexBuffer(GpuHandle buffer, std::span<const float> values, int startVertex, int) {
    mHost->makeCurrent();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // With 5 floats per vertex the stride is 20 bytes, so startVertex 3 writes from byte 60. A
    // handle without a recorded shape makes at() throw std::out_of_range.
    const VertexBuffer& shape = mVertexBuffers.at(buffer);
    const auto stride = static_cast<GLintptr>(shape.stride) * static_cast<GLintptr>(sizeof(float));
    // An upload from the first vertex starts the buffer's contents anew (a batch sends its frame's
    // vertices that way): fresh storage lets the driver fill it while the previous frame's draw still
    // reads the old one, instead of waiting for that draw to finish.
    if (startVertex == 0)
        glBufferData(GL_ARRAY_BUFFER, shape.numVertices * stride, nullptr, GL_DYNAMIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, startVertex * stride, static_cast<GLsizeiptr>(values.size_bytes()), values.data());
}

GpuHandle GlesGpuBackend::createIndexBuffer(int numIndices) {
    mHost->makeCurrent();
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    const std::vector<std::uint32_t> zeros(static_cast<std::size_t>(numIndices), 0);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(zeros.size() * 4), zeros.data(), GL_STATIC_DRAW);
    checkErrors("createIndexBuffer");
    return buffer;
}

// startOffset counts 32-bit indices: 6 writes from byte 24. The range must fit the size given at
// creation, as glBufferSubData does not grow a buffer.
void GlesGpuBackend::uploadIndexBuffer(GpuHandle buffer, std::span<const std::uint32_t> indices, int startOffset) {
    mHost->makeCurrent();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, startOffset * 4, static_cast<GLsizeiptr>(indices.size_bytes()),
                    indices.data());
}

GpuHandle GlesGpuBackend::createTexture(int width, int height, GpuTextureFormat format, bool, int levels) {
    mHost->makeCurrent();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // All its levels are allocated at once, in the form the uploads will take, and uploads only fill
    // them. Levels specified one by one would each get storage of their own, and the driver would copy
    // them all into one new texture at its first draw: for a background, a frame's worth of copying.
    // Level 0 also exists at once, so the texture can be drawn into before anything is uploaded.
    glTexStorage2D(GL_TEXTURE_2D, levels, storageFormat(format), width, height);
    // Only level 0 may be sampled until uploadLevel raises the limit, so levels without pixels are
    // not read.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    checkErrors("createTexture");
    return texture;
}

GLenum GlesGpuBackend::storageFormat(GpuTextureFormat format) const {
    // Without the extension, compressed pictures are decoded and uploaded as RGBA.
    if (!mS3tc || format == GpuTextureFormat::Bgra) return GL_RGBA8;
    return format == GpuTextureFormat::Compressed ? kDxt1 : kDxt5;
}

// The frame around both kinds of upload: specify runs at once, with the texture bound to unit 0,
// and fills one level. Leaving the unit bound does no harm, because drawTriangles binds each unit
// it samples again. The level only words the error.
void GlesGpuBackend::uploadLevel(GpuHandle texture, int level, int maxLevel, const std::function<void()>& specify) {
    mHost->makeCurrent();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    specify();
    // Sampling stops at the last level that, with every level below it, holds pixels: a partial chain
    // stays complete instead of sampling as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, maxLevel);
    checkErrors(level == 0 ? "uploading texture level 0" : "uploading a mip level");
}

void GlesGpuBackend::uploadTexture(GpuHandle texture, int level, int width, int height,
                                   std::span<const std::uint32_t> argb, int stride, int maxLevel) {
    // Converted and handed over a band of rows at a time, through one small buffer: the band is still
    // in the cache when the driver copies it, and no level-sized block is written anew (for a
    // background's 8 MB, 2,000 page faults whenever the allocator gave fresh memory).
    const int bandRows = std::max(1, kBandBytes / (width * 4));
    // A 2048-pixel row takes 8192 bytes, so a band holds 32 rows; a row over 256 KB still gets a
    // band of 1, or the loop below would never advance. A level shorter than a band needs room
    // only for its own rows.
    mBand.resize(static_cast<std::size_t>(std::min(bandRows, height)) * static_cast<std::size_t>(width) * 4);
    uploadLevel(texture, level, maxLevel, [&] {
        for (int top = 0; top < height; top += bandRows) {
            const int rows = std::min(bandRows, height - top);
            std::uint8_t* out = mBand.data();
            for (int y = top; y < top + rows; ++y) {
                // stride counts pixels and may exceed width, so the rows can come out of a wider
                // picture.
                const std::uint32_t* row =
                    argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
                for (int x = 0; x < width; ++x, out += 4) {
                    // A R G B to the bytes R G B A (on a little-endian machine), moved as one word.
                    const std::uint32_t pixel = row[x];
                    // 0xFF102030 becomes 0xFF302010: alpha and green keep their places, red and
                    // blue swap, and memory then holds 10 20 30 FF.
                    const std::uint32_t abgr =
                        (pixel & 0xFF00FF00u) | (pixel >> 16 & 0xFFu) | (pixel & 0xFFu) << 16;
                    std::memcpy(out, &abgr, 4);
                }
            }
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            mBand.data());
        }
    });
}

// With S3TC the blocks go to GL as they are, and their size must match the level exactly or GL
// refuses them. Otherwise they are decoded first, to suit the RGBA8 storage that createTexture
// made.
void GlesGpuBackend::uploadCompressedTexture(GpuHandle texture, int level, int width, int height,
                                             GpuTextureFormat format, std::span<const std::uint8_t> blocks,
                                             int maxLevel) {
    if (!mS3tc) {
        const std::vector<std::uint8_t> rgba = DxtDecoder::decode(format, width, height, blocks);
        return uploadLevel(texture, level, maxLevel, [&] {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                            rgba.data());
        });
    }
    uploadLevel(texture, level, maxLevel, [&] {
        glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, storageFormat(format),
                                  static_cast<GLsizei>(blocks.size()), blocks.data());
    });
}

// No GL object is made before the first draw. Handles count up from 1, so the initial
// mCurrentProgram of 0 matches no program.
GpuHandle GlesGpuBackend::createProgram() { return mNextProgram++; }

// The fresh entry also clears the linked pointer, so the next draw looks the new sources up
// instead of running the old code.
void GlesGpuBackend::uploadProgram(GpuHandle program, std::shared_ptr<const GpuTranslatedProgram> translated) {
    mPrograms[program] = {std::move(translated), nullptr};
}

void GlesGpuBackend::setProgram(GpuHandle program) { mCurrentProgram = program; }

// Constants are read from the context's registers at each draw, for exactly the registers the program uses.
void GlesGpuBackend::setProgramConstants(GpuProgramType, int, std::span<const float>) {}

// The index must be 0 to 7, and bufferOffset counts floats. The GL pointer is set at the draw,
// when the buffer's stride is looked up.
void GlesGpuBackend::setVertexBufferAt(int index, GpuHandle buffer, int bufferOffset, GpuVertexFormat format) {
    mAttributes[static_cast<std::size_t>(index)] = {buffer, bufferOffset, format};
}

void GlesGpuBackend::setTextureAt(int sampler, GpuHandle texture) { mTextures[static_cast<std::size_t>(sampler)] = texture; }

// The key is the source text, so two handles with equal sources share one GL program. A failed
// link throws before anything is cached, and the next draw tries again.
const GlesGpuBackend::LinkedProgram& GlesGpuBackend::link(const GpuTranslatedProgram& translated) {
    const auto key = std::make_pair(translated.vertexSource, translated.fragmentSource);
    if (auto found = mLinked.find(key); found != mLinked.end()) return found->second;
    LinkedProgram linked;
    linked.program = linkGlProgram("GL: the translated program", translated.vertexSource.c_str(),
                                   translated.fragmentSource.c_str());
    linked.vertexConstants = glGetUniformLocation(linked.program, "vc");
    linked.fragmentConstants = glGetUniformLocation(linked.program, "fc");
    // glUniform1i acts on the program in use. Sampler s0 reads unit 0, s1 unit 1 and so on; the
    // values stay with the program, so once per link is enough.
    glUseProgram(linked.program);
    for (std::size_t unit = 0; unit < translated.samplerUnits.size(); ++unit) {
        const std::string name = 's' + std::to_string(unit);
        glUniform1i(glGetUniformLocation(linked.program, name.c_str()), static_cast<GLint>(unit));
    }
    return mLinked.emplace(key, linked).first->second;
}

GLuint GlesGpuBackend::samplerObject(std::uint32_t word) {
    if (auto found = mSamplers.find(word); found != mSamplers.end()) return found->second;
    const bool linear = bc::samplerField(word, bc::SAMPLER_FILTER_SHIFT) == std::uint32_t(bc::SamplerFilter::Linear);
    const auto mip = static_cast<bc::SamplerMipmap>(bc::samplerField(word, bc::SAMPLER_MIPMAP_SHIFT));
    const bool repeat = bc::samplerField(word, bc::SAMPLER_REPEAT_SHIFT) == std::uint32_t(bc::SamplerWrap::Repeat);
    // GL joins the filter and mipmap choices in the minify filter: linear filtering with nearest
    // mipmaps gives GL_LINEAR_MIPMAP_NEAREST. Magnifying has no mip variant and takes the filter
    // alone.
    GLenum minify = linear ? GL_LINEAR : GL_NEAREST;
    if (mip == bc::SamplerMipmap::Nearest) minify = linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    if (mip == bc::SamplerMipmap::Linear) minify = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minify));
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    mSamplers.emplace(word, sampler);
    return sampler;
}

// Brings GL in line with the recorded state, then draws. at() throws when the current handle has
// no uploaded program. The first draw keeps the linked pointer, which spares later ones the lookup
// by source text.
void GlesGpuBackend::drawTriangles(const GpuDrawCall& call) {
    mHost->makeCurrent();
    Program& current = mPrograms.at(mCurrentProgram);
    if (!current.linked) current.linked = &link(*current.translated);
    const GpuTranslatedProgram& program = *current.translated;
    const LinkedProgram& linked = *current.linked;
    glUseProgram(linked.program);
    // The count is in registers of four floats: 5 registers read 20 floats, which the call must
    // supply.
    if (program.vertexConstantsRead > 0)
        glUniform4fv(linked.vertexConstants, program.vertexConstantsRead, call.vertexConstants.data());
    if (program.fragmentConstantsRead > 0)
        glUniform4fv(linked.fragmentConstants, program.fragmentConstantsRead, call.fragmentConstants.data());

    for (GLuint index = 0; index < mAttributes.size(); ++index) {
        const Attribute& a = mAttributes[index];
        // Bit n stands for attribute n: a value of 5 enables 0 and 2. The others are switched off,
        // as an earlier draw may have left them on with a buffer that is now gone or too short.
        if (!(program.attributesRead >> index & 1)) {
            glDisableVertexAttribArray(index);
            continue;
        }
        // glVertexAttribPointer takes its buffer from the current GL_ARRAY_BUFFER binding, so the
        // bind comes first. The offset goes from floats to bytes: 3 becomes 12.
        glBindBuffer(GL_ARRAY_BUFFER, a.buffer);
        const GLsizei stride = mVertexBuffers.at(a.buffer).stride * static_cast<GLsizei>(sizeof(float));
        glVertexAttribPointer(index, componentCount(a.format), GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(a.offset) * sizeof(float)));
        glEnableVertexAttribArray(index);
    }
    for (std::size_t unit = 0; unit < program.samplerUnits.size(); ++unit) {
        // Units are numbered without gaps, while u.sampler picks the recorded texture: if entry 0
        // names sampler 3, unit 0 gets mTextures[3]. The sampler object overrides the texture's
        // own filter and wrap settings, but the level limit from uploadLevel still holds.
        const GpuSamplerUnit& u = program.samplerUnits[unit];
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, mTextures[u.sampler]);
        glBindSampler(static_cast<GLuint>(unit), samplerObject(u.word));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, call.indexBuffer);
    // With firstIndex 6, 2 triangles draw 6 indices from byte 24 of the bound buffer.
    glDrawElements(GL_TRIANGLES, call.numTriangles * 3, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(call.firstIndex) * 4));
    checkErrors("drawTriangles");
}

// A vertex buffer first loses its recorded shape, since GL may later give the same name to an
// index buffer, then shares the deletion below. A program handle is no GL name, so only its table
// entry goes.
void GlesGpuBackend::destroy(GpuResourceKind kind, GpuHandle handle) {
    mHost->makeCurrent();
    switch (kind) {
        case GpuResourceKind::VertexBuffer:
            mVertexBuffers.erase(handle);
            [[fallthrough]];
        case GpuResourceKind::IndexBuffer: glDeleteBuffers(1, &handle); break;
        case GpuResourceKind::Texture: glDeleteTextures(1, &handle); break;
        case GpuResourceKind::Program: mPrograms.erase(handle); break;  // the linked code stays cached
    }
}

}  // namespace host
