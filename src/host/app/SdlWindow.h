#pragma once
// The application window: an SDL2 window with GLES 3.0 and the compositor that shows each frame.
//
// The GPU device draws into its own back-buffer framebuffer, in a GL context of its own (one per
// device context, so a lost context takes its GL objects with it). On present it copies that
// picture into the window (SdlWindowGlHost). Then, in the window's own GL context, the compositor
// fills what the device did not present with the stage colour, draws the native layer above it from a
// texture that is uploaded only when the layer was rasterised again, and swaps. Nothing is read back
// unless a capture is asked for.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include "host/core/Ref.h"
#include "host/display/BitmapData.h"

namespace host {

class SdlWindow {
public:
    // Why no window opens when no display answers and the user named no video driver.
    static constexpr std::string_view NO_DISPLAY =
        "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY, or use --headless)";

    // Raises PlatformError with SDL's or GL's reason when the window or its context cannot be made, and
    // with NO_DISPLAY when there is no display to open it on.
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return mWindow; }
    std::uint32_t id() const { return SDL_GetWindowID(mWindow); }
    int height() const;

    // The device presented a picture into the window during this turn.
    void notePresented() { mPresented = true; }
    bool presented() const { return mPresented; }

    // Shows the turn's frame. `nativeLayer` is null when the native display list is empty;
    // `nativeLayerChanged` says it was rasterised again. With `capture`, returns the frame as shown.
    Ref<BitmapData> show(std::uint32_t stageColour, const BitmapData* nativeLayer, bool nativeLayerChanged,
                         bool capture);

    // Cursor names of host::Mouse; applied only when they change.
    void setCursor(std::string_view name);

private:
    void makeCurrent();
    void drawNativeLayer(const BitmapData& layer, bool changed);
    Ref<BitmapData> readBack();

    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
    GLuint mProgram = 0;
    GLuint mLayerTexture = 0;
    int mLayerWidth = 0;
    int mLayerHeight = 0;
    bool mPresented = false;
    std::string mCursorName;
    SDL_Cursor* mCursor = nullptr;
};

}  // namespace host
