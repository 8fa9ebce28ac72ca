#include "host/app/SdlWindow.h"

#include <string_view>
#include <vector>

#include "host/core/Error.h"
#include "host/core/QuietStderr.h"
#include "host/gpu/gles/GlProgramLink.h"

namespace host {

namespace {

[[noreturn]] void fail(const std::string& step) {
    throw PlatformError("Window: " + step + ": " + SDL_GetError());
}

// One triangle that covers the window; each fragment fetches its own texel of the native layer, whose
// rows are stored top first while the window counts from the bottom.
constexpr const char* kVertex = R"(#version 300 es
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    gl_Position = vec4(p, 0.0, 1.0);
})";
// The layer's words are 0xAARRGGBB, so its bytes arrive as B, G, R, A; premultiplied already.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D layer;
uniform int windowHeight;
out vec4 colour;
void main() {
    ivec2 size = textureSize(layer, 0);
    ivec2 p = ivec2(int(gl_FragCoord.x), windowHeight - 1 - int(gl_FragCoord.y));
    if (p.x >= size.x || p.y < 0 || p.y >= size.y) discard;
    colour = texelFetch(layer, p, 0).bgra;
})";

// Where no display server answers, the video layer falls back to a driver that shows nothing, and the
// game would run unseen, seeming to hang. A driver the user names in SDL_VIDEODRIVER is taken as given;
// an empty value names none (SDL then picks one itself, and may pick one that shows nothing).
void startVideo() {
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    const bool chosen = named && *named;
    bool started = false;
    {
        // Trying each display system prints its own complaints; the one line below says what matters.
        const QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (chosen) {
        if (!started) fail("starting SDL video");
        return;
    }
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (started && driver != "offscreen" && driver != "dummy") return;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw PlatformError(std::string(SdlWindow::NO_DISPLAY));
}

SDL_SystemCursor systemCursor(std::string_view name) {
    if (name == "button" || name == "hand") return SDL_SYSTEM_CURSOR_HAND;
    if (name == "ibeam") return SDL_SYSTEM_CURSOR_IBEAM;
    return SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    // GLES through EGL on X11 as well, so the device's direct libGLESv2 calls meet an EGL context.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // A click that brings the window forward also counts: a child taps once and expects an answer.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    startVideo();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!mWindow) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("opening the window");
    }
    mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) {
        SDL_DestroyWindow(mWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("creating the GLES 3.0 context");
    }
    // The loop paces itself; waiting for the display as well would halve the rate when the two drift.
    SDL_GL_SetSwapInterval(0);
    mProgram = linkGlProgram("Window: the compositor's program", kVertex, kFragment);
    glGenTextures(1, &mLayerTexture);
    glBindTexture(GL_TEXTURE_2D, mLayerTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

SdlWindow::~SdlWindow() {
    makeCurrent();
    glDeleteTextures(1, &mLayerTexture);
    glDeleteProgram(mProgram);
    if (mCursor) SDL_FreeCursor(mCursor);
    SDL_GL_MakeCurrent(mWindow, nullptr);
    SDL_GL_DeleteContext(mContext);
    SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last SDL user ends SDL itself, which also releases what SDL started beside its subsystems.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

int SdlWindow::height() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(mWindow, &width, &height);
    return height;
}

void SdlWindow::makeCurrent() {
    if (SDL_GL_GetCurrentContext() != mContext) SDL_GL_MakeCurrent(mWindow, mContext);
}

Ref<BitmapData> SdlWindow::show(std::uint32_t stageColour, const BitmapData* nativeLayer,
                                bool nativeLayerChanged, bool capture) {
    makeCurrent();
    int width = 0, windowHeight = 0;
    SDL_GL_GetDrawableSize(mWindow, &width, &windowHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, windowHeight);
    if (!mPresented) {
        glClearColor((stageColour >> 16 & 0xFF) / 255.f, (stageColour >> 8 & 0xFF) / 255.f,
                     (stageColour & 0xFF) / 255.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    mPresented = false;
    if (nativeLayer) drawNativeLayer(*nativeLayer, nativeLayerChanged);
    Ref<BitmapData> frame = capture ? readBack() : nullptr;
    SDL_GL_SwapWindow(mWindow);
    return frame;
}

void SdlWindow::drawNativeLayer(const BitmapData& layer, bool changed) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mLayerTexture);
    const bool resized = layer.width() != mLayerWidth || layer.height() != mLayerHeight;
    if (resized || changed) {
        const void* pixels = layer.premultipliedPixels().data();
        if (resized)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, layer.width(), layer.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, pixels);
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, layer.width(), layer.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels);
        mLayerWidth = layer.width();
        mLayerHeight = layer.height();
    }
    glUseProgram(mProgram);
    glUniform1i(glGetUniformLocation(mProgram, "layer"), 0);
    glUniform1i(glGetUniformLocation(mProgram, "windowHeight"), height());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Ref<BitmapData> SdlWindow::readBack() {
    int width = 0, windowHeight = 0;
    SDL_GL_GetDrawableSize(mWindow, &width, &windowHeight);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * windowHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, windowHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    PixelBuffer frame{width, windowHeight, std::vector<std::uint32_t>(rgba.size() / 4)};
    for (int y = 0; y < windowHeight; ++y) {
        const std::uint8_t* row = &rgba[static_cast<std::size_t>(windowHeight - 1 - y) * width * 4];
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + x * 4;
            frame.pixels[static_cast<std::size_t>(y) * width + x] =
                0xFF000000u | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        }
    }
    return make<BitmapData>(std::move(frame), false);
}

void SdlWindow::setCursor(std::string_view name) {
    if (name == mCursorName) return;
    SDL_Cursor* cursor = SDL_CreateSystemCursor(systemCursor(name));
    if (!cursor) return;  // keep the current look rather than none
    SDL_SetCursor(cursor);
    if (mCursor) SDL_FreeCursor(mCursor);
    mCursor = cursor;
    mCursorName = name;
}

}  // namespace host
