/*
 * Owns one GL context on the shared window and copies the device's framebuffer into the window's
 * back buffer. It does not swap: present() only notes the picture, and SdlWindow::show later adds
 * the native layer and swaps.
 */
#include "host/app/SdlWindowGlHost.h"

#include <string>

#include "host/app/SdlWindow.h"
#include "host/core/Error.h"
#include "host/stage/NativeStage.h"

namespace host {

SdlWindowGlHost::SdlWindowGlHost(SdlWindow& window, const NativeStage& stage)
    : mWindow(window), mStage(stage), mContext(SDL_GL_CreateContext(window.window())) {
    if (!mContext) throw PlatformError(std::string("Window: creating a device context: ") + SDL_GetError());
}

SdlWindowGlHost::~SdlWindowGlHost() {
    // Unbinds the context first, so none is current once it is deleted.
    if (SDL_GL_GetCurrentContext() == mContext) SDL_GL_MakeCurrent(mWindow.window(), nullptr);
    SDL_GL_DeleteContext(mContext);
}

void SdlWindowGlHost::makeCurrent() {
    if (SDL_GL_GetCurrentContext() != mContext) SDL_GL_MakeCurrent(mWindow.window(), mContext);
}

void SdlWindowGlHost::present(GLuint framebuffer, int width, int height) {
    makeCurrent();
    // The device keeps its own bindings and scissor between calls: put them back afterwards.
    GLint drawBinding = 0, readBinding = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawBinding);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // A scissor left on by the device would clip both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const std::uint32_t colour = mStage.color();
    glClearColor((colour >> 16 & 0xFF) / 255.f, (colour >> 8 & 0xFF) / 255.f, (colour & 0xFF) / 255.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    const GpuSurface& surface = *mStage.gpuSurfaces().front();
    const int x = static_cast<int>(surface.x());
    // GL counts rows from the bottom. With a window 600 high, y 20 and a picture 400 high, the
    // first stored row lands at 580 and the last at 180; this reversed range turns the picture
    // upright.
    const int top = mWindow.height() - static_cast<int>(surface.y());
    glBlitFramebuffer(0, 0, width, height, x, top, x + width, top - height, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBinding));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
    if (scissor) glEnable(GL_SCISSOR_TEST);
    // Submits the copy before the compositor draws into the same window from another context.
    glFlush();
    mWindow.notePresented();
}

}  // namespace host
