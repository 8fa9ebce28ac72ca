#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "host/core/Scheduler.h"
#include "host/display/Sprite.h"
#include "host/geom/Rectangle.h"
#include "host/gpu/GpuContext.h"
#include "host/gpu/GpuProgram.h"
#include "host/gpu/GpuSurface.h"
#include "host/stage/NativeStage.h"
#include "prism/animation/Juggler.h"
#include "prism/core/ContextData.h"
#include "prism/core/RenderSupport.h"
#include "prism/display/DisplayObject.h"
#include "prism/display/Stage.h"
#include "prism/events/EventDispatcher.h"
#include "prism/events/TouchProcessor.h"
#include "prism/utils/getClassName.h"

namespace prism::core {

class StatsDisplay;

// The class of the application's root object: how to make one (with no arguments) and the name that
// errors show. Anything reference-counted may come out; only a display object is accepted as root.
struct RootClass {
    std::string name;
    std::function<host::Ref<host::RefCounted>()> create;

    template <class T>
    static RootClass of() {
        return {utils::getClassName(typeid(T)), [] { return host::Ref<host::RefCounted>(host::make<T>()); }};
    }
    explicit operator bool() const noexcept { return static_cast<bool>(create); }
};

// The framework's context object. One instance binds the framework to a native stage and one of its
// GPU surfaces: it owns the framework stage, the juggler, the touch processor and the render support,
// requests the GPU context, makes the root object once the context exists and runs the frame loop on
// the native "enterFrame".
//
// Frames: while started, a frame advances input, the stage's enter-frame broadcast and the juggler by
// the time since the last one, then draws; while stopped it only draws. Native mouse and touch input is
// queued in stage coordinates and processed at the start of the next frame.
//
// A frame is drawn and presented only when its picture may differ from the last one drawn: something
// on the stage changed (DisplayObject::changed), a texture of the context got pixels, the viewport or
// the context is new, or a redraw was asked for. Otherwise the back buffer keeps the last picture and
// the host keeps showing it. A shared context is drawn every frame: its owner clears it.
//
// Context: "gpuContextCreate" is dispatched on the instance after every (re)initialisation and
// "rootCreated" once. A context lost and replaced is rebuilt when handleLostContext() was set before
// the instance was made; otherwise the instance stops for good and shows a fatal-error banner on the
// native layer, and reports it to the native stage, so that the run ends as a failure.
//
// Views reach the current instance through the statics (current(), currentContext(),
// currentJuggler(), currentContentScaleFactor()); the framework's own modules read what they need of
// it through CurrentInstance, without this header.
class Prism final : public events::EventDispatcher {
public:
    static constexpr std::string_view VERSION = "1.3";
    static constexpr std::string_view PROGRAM_DATA_NAME = ContextData::PROGRAM_DATA_NAME;

    // `viewPort` is shared, not copied: changing the caller's rectangle moves the viewport at the next
    // frame. Null: the native stage's size now. `gpuSurface` null: the native stage's first surface.
    // ArgumentError when the stage or the root class is null.
    Prism(RootClass rootClass, host::NativeStage* stage, std::shared_ptr<host::geom::Rectangle> viewPort = nullptr,
          host::GpuSurface* gpuSurface = nullptr, std::string_view renderMode = "auto",
          std::string_view profile = "baselineConstrained");
    ~Prism() override;

    void start();
    // Frames keep drawing; time stands still and input is dropped.
    void stop() { mStarted = false; }
    // Stops, lets go of every native listener and of the stage, render support and touch processor, and
    // disposes an own context. The juggler, the root and the surface's data stay. Idempotent.
    void dispose();
    void makeCurrent() noexcept { sCurrent = this; }

    // One frame: the time since the last one, advanceTime, render. Public for hosts that share their
    // context and drive the frames themselves.
    void nextFrame();
    void advanceTime(double passedTime);
    // Draws the stage when the context is valid. A context lost while drawing ends the frame quietly,
    // with nothing presented: the loss is reported by the surface, and with handleLostContext the frames
    // after the restore draw again. Any other error of the frame propagates.
    void render();

    // Programs of this surface's context by name. registerProgram replaces an earlier program of the
    // name only once the new one uploaded; a failed upload keeps the old one and raises.
    // MissingContextError without a context.
    void registerProgram(const std::string& name, std::span<const std::uint8_t> vertexProgram,
                         std::span<const std::uint8_t> fragmentProgram);
    void deleteProgram(const std::string& name);
    [[nodiscard]] host::GpuProgram* getProgram(const std::string& name);
    [[nodiscard]] bool hasProgram(const std::string& name);

    bool isStarted() const noexcept { return mStarted; }
    animation::Juggler* juggler() const noexcept { return mJuggler.get(); }
    // Null before the first initialisation.
    host::GpuContext* context() const noexcept { return mContext.get(); }
    // The surface's data, shared by every instance on it.
    ContextData& contextData() const { return ContextData::of(*mGpuSurface); }
    bool simulateMultitouch() const noexcept { return mSimulateMultitouch; }
    // Reaches the touch processor once the context exists (its markers need one).
    void setSimulateMultitouch(bool value);
    // The statistics overlay: shown while it is on the stage. Hiding keeps it for the next showing,
    // at its last place and scale.
    bool showStats() const noexcept;
    void setShowStats(bool value);
    // Creates the overlay (shown) when there is none, and places it in a corner or centre of the stage
    // at the scale. Before the context exists the call waits for the root to be created.
    void showStatsAt(std::string_view hAlign = "left", std::string_view vAlign = "top", double scale = 1);
    bool enableErrorChecking() const noexcept { return mEnableErrorChecking; }
    void setEnableErrorChecking(bool value);
    std::int32_t antiAliasing() const noexcept { return mAntiAliasing; }
    void setAntiAliasing(std::int32_t value);
    // The live rectangle: changing it moves the viewport at the next frame.
    host::geom::Rectangle& viewPort() const noexcept { return *mViewPort; }
    // Keeps a copy.
    void setViewPort(const host::geom::Rectangle& value);
    double contentScaleFactor() const noexcept;
    host::Sprite* nativeOverlay() const noexcept { return mNativeOverlay.get(); }
    display::Stage* stage() const noexcept { return mStage.get(); }
    host::GpuSurface* gpuSurface() const noexcept { return mGpuSurface.get(); }
    host::NativeStage* nativeStage() const noexcept { return mNativeStage.get(); }
    display::DisplayObject* root() const noexcept { return mRoot.get(); }
    bool shareContext() const noexcept { return mShareContext; }
    void setShareContext(bool value) noexcept { mShareContext = value; }
    const std::string& profile() const noexcept { return mProfile; }
    RenderSupport& support() const noexcept { return *mSupport; }
    // Frames drawn into the back buffer since the instance was made.
    std::uint64_t framesDrawn() const noexcept { return mFramesDrawn; }
    // Draws the next frame even if nothing the instance watches changed.
    void requestRedraw() noexcept { mStage->markChanged(); }
    // Draws every frame, changed or not (to compare with frames that are skipped).
    bool drawEveryFrame() const noexcept { return mDrawEveryFrame; }
    void setDrawEveryFrame(bool value) noexcept { mDrawEveryFrame = value; }

    static Prism* current() noexcept { return sCurrent; }
    static host::GpuContext* currentContext() noexcept { return sCurrent ? sCurrent->context() : nullptr; }
    static animation::Juggler* currentJuggler() noexcept { return sCurrent ? sCurrent->juggler() : nullptr; }
    static double currentContentScaleFactor() noexcept { return sCurrent ? sCurrent->contentScaleFactor() : 1.0; }
    // Touch events from the platform instead of mouse events. Both switches are read when an instance
    // is made: IllegalOperationError while one is current.
    static bool multitouchEnabled();
    static void setMultitouchEnabled(bool value);
    static bool handleLostContext() noexcept { return sHandleLostContext; }
    static void setHandleLostContext(bool value);

private:
    void requestContext(std::string_view renderMode);
    void initialize();
    void initializeGraphicsAPI();
    void initializeRoot();
    bool contextValid() const noexcept;
    bool frameChanged() const noexcept;
    void drawFrame();
    void updateViewPort(bool updateAliasing = false);
    void updateNativeOverlay();
    void showFatalError(std::string_view message);

    void onEnterFrame();
    void onKey(host::Event& event);
    void onResize();
    void onMouseLeave();
    void onTouch(host::Event& event);
    void onContextCreated(host::Event& event);
    void onGpuSurfaceError(host::Event& event);
    void onRootCreatedShowStats();
    static std::vector<std::string_view> touchEventTypes();

    ContextData::Programs& programs() const { return contextData().programs(); }

    host::Ref<host::GpuSurface> mGpuSurface;
    host::Ref<display::Stage> mStage;
    RootClass mRootClass;
    host::Ref<display::DisplayObject> mRoot;
    const host::Ref<animation::Juggler> mJuggler;
    bool mStarted = false;
    std::unique_ptr<RenderSupport> mSupport;
    host::Ref<events::TouchProcessor> mTouchProcessor;
    std::int32_t mAntiAliasing = 0;
    bool mSimulateMultitouch = false;
    bool mEnableErrorChecking = false;
    double mLastFrameTimestamp;
    bool mLeftMouseDown = false;
    bool mShareContext = false;
    // Set once the lost-context banner is up: nothing may start the instance again.
    bool mFatallyStopped = false;
    std::uint64_t mFramesDrawn = 0;
    bool mDrawEveryFrame = false;
    // The context's texture uploads when the last frame was drawn.
    std::uint64_t mDrawnTextureUploads = 0;
    std::string mProfile;
    host::Ref<host::GpuContext> mContext;
    std::shared_ptr<host::geom::Rectangle> mViewPort;
    host::geom::Rectangle mPreviousViewPort;
    host::geom::Rectangle mClippedViewPort;
    host::Ref<host::NativeStage> mNativeStage;
    host::Ref<host::Sprite> mNativeOverlay;
    host::Ref<StatsDisplay> mStatsDisplay;
    // A showStatsAt that waits for the root: alignments and scale.
    struct StatsPlacement {
        std::string hAlign, vAlign;
        double scale;
    };
    std::optional<StatsPlacement> mPendingStats;

    // Dropping these removes the listeners; the touch ones are exactly the types chosen at construction.
    std::vector<host::Connection> mStageConnections;
    std::vector<host::Connection> mSurfaceConnections;
    std::optional<host::Scheduler::TimerId> mInitializeTimer;

    static inline Prism* sCurrent = nullptr;
    static inline bool sHandleLostContext = false;
};

}  // namespace prism::core
