#pragma once
// The GL context of one device context in the window. Each device context gets its own GL context on
// the window, so losing a context deletes exactly its GL objects and never disturbs the compositor's
// state. Presenting copies the device's back buffer (stored top row first) into the window upright,
// at the GPU surface's position, over the stage colour.
#include <SDL.h>

#include "host/gpu/gles/GlContextHost.h"

namespace host {

class NativeStage;
class SdlWindow;

class SdlWindowGlHost final : public GlContextHost {
public:
    // Raises PlatformError when the window cannot give another GLES 3.0 context.
    SdlWindowGlHost(SdlWindow& window, const NativeStage& stage);
    ~SdlWindowGlHost() override;
    SdlWindowGlHost(const SdlWindowGlHost&) = delete;
    SdlWindowGlHost& operator=(const SdlWindowGlHost&) = delete;

    void makeCurrent() override;
    void present(GLuint framebuffer, int width, int height) override;
    std::string name() const override { return "SDL window"; }

private:
    SdlWindow& mWindow;
    const NativeStage& mStage;
    SDL_GLContext mContext;
};

}  // namespace host
