/*
 * Opens a GLES 3.0 context that needs no window. The constructor takes the shared display, creates
 * a context on it and makes it current, throwing PlatformError at the step that fails. gCurrent
 * remembers the host last made current, so a repeated makeCurrent skips EGL. Each backend from
 * backendFactory owns a host of its own.
 */
#include "host/gpu/gles/EglSurfacelessHost.h"

#include <EGL/eglext.h>

#include <cstdio>
#include <string>

#include "host/core/Error.h"
#include "host/gpu/gles/GlesGpuBackend.h"

namespace host {

namespace {

[[noreturn]] void fail(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    throw PlatformError(std::string("EGL: ") + step + " failed (" + code + ")");
}

// One display for the process: it is initialised once and never terminated, since terminating it
// would end every other context as well.
EGLDisplay surfacelessDisplay() {
    // The static local runs the lambda once, at first use. A failure is kept as EGL_NO_DISPLAY, so
    // later hosts fail too, without another try.
    static const EGLDisplay display = [] {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) return EGL_NO_DISPLAY;
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (d == EGL_NO_DISPLAY || !eglInitialize(d, &major, &minor)) return EGL_NO_DISPLAY;
        return d;
    }();
    return display;
}

const EglSurfacelessHost* gCurrent = nullptr;

}  // namespace

EglSurfacelessHost::EglSurfacelessHost() : mDisplay(surfacelessDisplay()) {
    if (mDisplay == EGL_NO_DISPLAY) fail("opening the surfaceless display");
    if (!eglBindAPI(EGL_OPENGL_ES_API)) fail("binding OpenGL ES");
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    mContext = eglCreateContext(mDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (mContext == EGL_NO_CONTEXT) fail("creating a config-less GLES 3.0 context");
    makeCurrent();
}

EglSurfacelessHost::~EglSurfacelessHost() {
    // A context destroyed while current is only marked for deletion, so it is released first.
    // Clearing gCurrent keeps a later host at the same address from passing as current.
    if (gCurrent == this) {
        eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        gCurrent = nullptr;
    }
    eglDestroyContext(mDisplay, mContext);
}

void EglSurfacelessHost::makeCurrent() {
    if (gCurrent == this) return;
    if (!eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext)) fail("making the context current");
    gCurrent = this;
}

GpuBackendFactory EglSurfacelessHost::backendFactory() {
    return [] { return std::make_unique<GlesGpuBackend>(std::make_unique<EglSurfacelessHost>()); };
}

}  // namespace host
