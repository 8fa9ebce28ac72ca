#pragma once
// A headless GLES 3.0 context: EGL on the surfaceless platform with a config-less context, so it runs
// without a display server (Mesa's llvmpipe where there is no GPU). Every target is a framebuffer
// object, so no window surface is needed.
#include <EGL/egl.h>

#include "host/gpu/GpuBackend.h"
#include "host/gpu/gles/GlContextHost.h"

namespace host {

class EglSurfacelessHost final : public GlContextHost {
public:
    // Raises PlatformError naming the EGL step that failed.
    EglSurfacelessHost();
    ~EglSurfacelessHost() override;
    EglSurfacelessHost(const EglSurfacelessHost&) = delete;
    EglSurfacelessHost& operator=(const EglSurfacelessHost&) = delete;

    void makeCurrent() override;
    // Nothing is shown, but the frame must end in the driver, as a window's swap ends it: otherwise the
    // software driver keeps every frame's draws, and the vertex storage they read, for the whole run
    // (about 90 KB a frame on a game page). A flush alone still lets it grow; waiting for the frame
    // keeps a long run flat.
    void present(GLuint, int, int) override { glFinish(); }
    std::string name() const override { return "EGL surfaceless"; }

    // A GpuSurface factory whose contexts each get their own headless GL context.
    static GpuBackendFactory backendFactory();

private:
    EGLDisplay mDisplay;
    EGLContext mContext = EGL_NO_CONTEXT;
};

}  // namespace host
