#pragma once
// The native stage: the platform's window area. It carries the stage's size and settings, its one GPU
// surface, the native display list that is composed above the GPU picture (preloader, logo, the
// fatal-error banner), and the native events: "enterFrame" once per loop turn, input ("mouseDown",
// "mouseMove", "mouseUp", "touchBegin", "touchMove", "touchEnd", "keyDown", "keyUp", "mouseLeave"),
// "resize", and "activate"/"deactivate".
//
// The drivers own the stage and dispatch its events from the loop; application code only listens and
// adds native display objects.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "host/display/Sprite.h"
#include "host/gpu/GpuSurface.h"
#include "host/input/NativeApplication.h"

namespace host {

class NativeStage final : public RefCounted, public EventSource {
public:
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view MOUSE_LEAVE = "mouseLeave";
    static constexpr std::string_view ACTIVATE = NativeApplication::ACTIVATE;
    static constexpr std::string_view DEACTIVATE = NativeApplication::DEACTIVATE;

    // Scale modes and alignments.
    static constexpr std::string_view EXACT_FIT = "exactFit";
    static constexpr std::string_view NO_BORDER = "noBorder";
    static constexpr std::string_view NO_SCALE = "noScale";
    static constexpr std::string_view SHOW_ALL = "showAll";
    static constexpr std::string_view TOP_LEFT = "TL";

    static constexpr double DEFAULT_FRAME_RATE = 60;

    // A stage of the screen's size whose GPU surface makes its contexts with `gpu`.
    NativeStage(int width, int height, GpuBackendFactory gpu);
    ~NativeStage() override;

    int stageWidth() const { return mWidth; }
    int stageHeight() const { return mHeight; }
    // The screen the stage fills: the window in the windowed driver, the stage size headless.
    std::uint32_t fullScreenWidth() const { return mFullScreenWidth; }
    std::uint32_t fullScreenHeight() const { return mFullScreenHeight; }
    // Drivers: the window now has this size. Returns true when it changed; the driver then dispatches
    // "resize".
    bool setSize(int width, int height);

    std::uint32_t color() const { return mColor; }
    void setColor(std::uint32_t rgb) { mColor = rgb & 0xFFFFFF; }

    // Frames per second the windowed driver paces to; clamped to 0.01 .. 1000 as the platform does.
    double frameRate() const { return mFrameRate; }
    void setFrameRate(double value);

    // ArgumentError for a name the platform does not know.
    const std::string& scaleMode() const { return mScaleMode; }
    void setScaleMode(std::string_view value);
    const std::string& align() const { return mAlign; }
    void setAlign(std::string_view value);

    // Always exactly one surface.
    const std::vector<Ref<GpuSurface>>& gpuSurfaces() const { return mGpuSurfaces; }

    // The native display list, topmost child last.
    NativeDisplayObject* addChild(const Ref<NativeDisplayObject>& child) {
        return mDisplayList->addChild(child);
    }
    void removeChild(NativeDisplayObject* child) { mDisplayList->removeChild(child); }
    int numChildren() const { return mDisplayList->numChildren(); }
    [[nodiscard]] NativeDisplayObject* getChildAt(int index) const { return mDisplayList->getChildAt(index); }
    // The root the compositor rasterises (its own position and scale are never applied).
    Sprite& displayList() const { return *mDisplayList; }
    // The application shows an error it cannot recover from (the framework's fatal-error banner): the
    // first one is kept, so that the run ends as a failure whatever it draws afterwards.
    void reportFatalError(std::string_view message);
    const std::optional<std::string>& fatalError() const { return mFatalError; }

    // Drivers, when a run ends: empties the native display list, so the application's main object goes
    // while the stage and its device still exist, together with whatever it holds (the framework
    // instance holds the stage: without this the two would keep each other alive).
    void endRun();

private:
    int mWidth;
    int mHeight;
    std::uint32_t mFullScreenWidth;
    std::uint32_t mFullScreenHeight;
    std::uint32_t mColor = 0xFFFFFF;
    double mFrameRate = DEFAULT_FRAME_RATE;
    std::string mScaleMode{SHOW_ALL};
    std::string mAlign;
    std::vector<Ref<GpuSurface>> mGpuSurfaces;
    Ref<Sprite> mDisplayList;
    std::optional<std::string> mFatalError;
};

}  // namespace host
