#pragma once
// What the GLES3 backend needs from whoever owns the GL context: an EGL surfaceless context headless,
// a window's context later. The backend draws every frame into its own back-buffer framebuffer; a
// host with a window shows that framebuffer on present.
#include <string>

#include <GLES3/gl3.h>

namespace host {

class GlContextHost {
public:
    virtual ~GlContextHost() = default;
    // Makes this host's context current on the calling thread (cheap when it already is).
    virtual void makeCurrent() = 0;
    // Shows `framebuffer` (stored top row first); a headless host has nothing to show.
    virtual void present(GLuint framebuffer, int width, int height) = 0;
    virtual std::string name() const = 0;
};

}  // namespace host
