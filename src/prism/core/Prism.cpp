/*
 * Binds the framework to a native stage and GPU surface and runs its life from context request to
 * frame loop. The constructor wires native listeners and either requests a context or, if the
 * surface already has a live one, schedules a start on it; both ways lead to initialize(), which
 * sets up graphics before it makes the root. After that, native input is queued by onTouch,
 * advanced by advanceTime and drawn by render, which skips frames whose picture cannot have
 * changed. The static current instance is shared state: entry points that run application code set
 * it first, because that code reaches the instance through the statics.
 */
#include "prism/core/Prism.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "host/core/Clock.h"
#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "host/core/ScopeGuard.h"
#include "host/core/Trace.h"
#include "host/display/TextField.h"
#include "host/gpu/GpuErrorEvent.h"
#include "host/input/Mouse.h"
#include "host/input/Multitouch.h"
#include "host/stage/KeyboardEvent.h"
#include "host/stage/MouseEvent.h"
#include "host/stage/TouchEvent.h"
#include "prism/core/Messages.h"
#include "prism/core/StatsDisplay.h"
#include "prism/errors/MissingContextError.h"
#include "prism/events/KeyboardEvent.h"
#include "prism/events/Listener.h"
#include "prism/events/ResizeEvent.h"
#include "prism/utils/HAlign.h"
#include "prism/utils/VAlign.h"

namespace prism::core {

namespace {

using events::TouchPhase;

// Compared with mProfile in updateViewPort, where this profile gets an extra back buffer step.
constexpr std::string_view kConstrainedProfile = "baselineConstrained";
// The platform's error id for a surface whose render mode cannot give it a context.
constexpr int kWrongRenderModeErrorId = 3702;
// Listeners of the surface's context events run before the default priority 0 of those that rebuild
// their device objects, so that they find the instance already re-initialised.
constexpr int kSurfacePriority = 10;
constexpr std::uint32_t kBannerBackground = 0x440000;

// The host timer counts milliseconds, the framework seconds: 1500 becomes 1.5.
double nowSeconds() { return host::getTimer() / 1000.0; }

// Maps both native input families onto one set of phases. Only a mouse move depends on the button:
// MOVED while it is down, HOVER otherwise. Any other type gives nullopt, and onTouch then drops
// the event.
std::optional<TouchPhase> phaseOf(std::string_view type, bool leftMouseDown) {
    if (type == host::TouchEvent::TOUCH_BEGIN || type == host::MouseEvent::MOUSE_DOWN) return TouchPhase::BEGAN;
    if (type == host::TouchEvent::TOUCH_MOVE) return TouchPhase::MOVED;
    if (type == host::TouchEvent::TOUCH_END || type == host::MouseEvent::MOUSE_UP) return TouchPhase::ENDED;
    if (type == host::MouseEvent::MOUSE_MOVE) return leftMouseDown ? TouchPhase::MOVED : TouchPhase::HOVER;
    return std::nullopt;
}

// White centred text on dark red, three quarters of the stage wide, centred on the stage; long
// messages wrap and grow around the centre.
host::Ref<host::TextField> makeBanner(std::string_view message, double stageWidth, double stageHeight) {
    host::TextFormat format;
    format.font = "Verdana";
    format.size = 12;
    format.color = 0xFFFFFF;
    format.align = host::TextFormatAlign::Center;
    auto banner = host::make<host::TextField>();
    banner->setDefaultTextFormat(format);
    banner->setWordWrap(true);
    banner->setWidth(0.75 * stageWidth);
    banner->setAutoSize(host::TextFieldAutoSize::Center);
    banner->setText(std::string(message));
    // Placed only after width, wrapping and text are set, since these decide the size that the
    // centring reads back.
    banner->setX((stageWidth - banner->width()) / 2);
    banner->setY((stageHeight - banner->height()) / 2);
    banner->setBackground(true);
    banner->setBackgroundColor(kBannerBackground);
    return banner;
}

}  // namespace

Prism::Prism(RootClass rootClass, host::NativeStage* stage, std::shared_ptr<host::geom::Rectangle> viewPort,
             host::GpuSurface* gpuSurface, std::string_view renderMode, std::string_view profile)
    : mJuggler(host::make<animation::Juggler>()), mLastFrameTimestamp(std::numeric_limits<double>::quiet_NaN()) {
    // Arguments are checked before makeCurrent(), so a rejected call leaves the previous current
    // instance in place.
    if (!stage) throw host::ArgumentError(std::string(messages::STAGE_NULL));
    if (!rootClass) throw host::ArgumentError(std::string(messages::ROOT_CLASS_NULL));
    if (!viewPort)
        viewPort = std::make_shared<host::geom::Rectangle>(host::geom::Rectangle{
            0, 0, static_cast<double>(stage->stageWidth()), static_cast<double>(stage->stageHeight())});
    if (!gpuSurface) gpuSurface = stage->gpuSurfaces().front().get();

    makeCurrent();
    // A constructor that throws never runs the destructor, so this guard keeps sCurrent from
    // pointing at a half-built object. It leaves the pointer alone if another instance has become
    // current meanwhile.
    host::ScopeGuard leaveCurrentOnFailure([this] {
        if (sCurrent == this) sCurrent = nullptr;
    });
    mRootClass = std::move(rootClass);
    mViewPort = std::move(viewPort);
    mGpuSurface = gpuSurface;
    // The stage takes its logical size from the viewport once, so the scale starts at about 1. A
    // later viewport change alters the ratio between the two and thereby scales the content.
    mStage = host::make<display::Stage>(host::toInt32(mViewPort->width), host::toInt32(mViewPort->height),
                                        stage->color());
    mNativeOverlay = host::make<host::Sprite>();
    mNativeStage = stage;
    stage->addChild(mNativeOverlay);
    mTouchProcessor = host::make<events::TouchProcessor>(mStage.get());
    mProfile = std::string(profile);
    mLastFrameTimestamp = nowSeconds();
    mSupport = std::make_unique<RenderSupport>();
    ContextData::install(*mGpuSurface);

    // The viewport arithmetic below counts native stage units from the top left corner with no
    // scaling applied.
    stage->setScaleMode(host::NativeStage::NO_SCALE);
    stage->setAlign(host::NativeStage::TOP_LEFT);
    // Each handler captures this. The connections are stored in the instance, so the handlers go
    // when dispose() clears them or the members are destroyed.
    for (std::string_view type : touchEventTypes())
        mStageConnections.push_back(stage->addEventListener(type, [this](host::Event& e) { onTouch(e); }));
    mStageConnections.push_back(
        stage->addEventListener(host::NativeStage::ENTER_FRAME, [this](host::Event&) { onEnterFrame(); }));
    mStageConnections.push_back(
        stage->addEventListener(host::KeyboardEvent::KEY_DOWN, [this](host::Event& e) { onKey(e); }));
    mStageConnections.push_back(
        stage->addEventListener(host::KeyboardEvent::KEY_UP, [this](host::Event& e) { onKey(e); }));
    mStageConnections.push_back(
        stage->addEventListener(host::NativeStage::RESIZE, [this](host::Event&) { onResize(); }));
    mStageConnections.push_back(
        stage->addEventListener(host::NativeStage::MOUSE_LEAVE, [this](host::Event&) { onMouseLeave(); }));
    // Registered before the context is requested below, so that even an immediate answer is heard.
    mSurfaceConnections.push_back(mGpuSurface->addEventListener(
        host::GpuSurface::CONTEXT_CREATE, [this](host::Event& e) { onContextCreated(e); }, kSurfacePriority));
    mSurfaceConnections.push_back(mGpuSurface->addEventListener(
        host::GpuSurface::ERROR, [this](host::Event& e) { onGpuSurfaceError(e); }, kSurfacePriority));

    // A surface may still hold a disposed context; that one does not count, and a new one is
    // requested.
    const host::GpuContext* existing = mGpuSurface->gpuContext();
    if (existing && existing->driverInfo() != host::GpuContext::DISPOSED) {
        // Someone else owns the context: start up on a later turn all the same, as with an own one.
        mShareContext = true;
        // Because initialisation waits for the timer, the caller can still add listeners for the
        // context and root events after the constructor returns.
        mInitializeTimer = host::setTimeout(
            [this] {
                // The timer has fired, so its id is forgotten before anything else; dispose() and
                // the destructor then have nothing to clear, even if initialize() throws.
                mInitializeTimer.reset();
                initialize();
            },
            1);
    } else {
        requestContext(renderMode);
    }
    leaveCurrentOnFailure.dismiss();
}

// Less than dispose(): it cancels the timer, whose callback captures this, and clears the static
// pointer. Members release the rest, and the GPU context is not explicitly disposed here.
Prism::~Prism() {
    if (mInitializeTimer) host::clearTimeout(*mInitializeTimer);
    if (sCurrent == this) sCurrent = nullptr;
}

// A request that fails at once becomes a banner instead of an exception, so construction still
// succeeds. Failures reported later arrive in onGpuSurfaceError.
void Prism::requestContext(std::string_view renderMode) {
    try {
        mGpuSurface->requestGpuContext(renderMode, mProfile);
    } catch (const host::Error& error) {
        showFatalError(std::string(messages::GPU_CONTEXT_ERROR) + error.what());
    }
}

// Resets the timestamp so that the time spent stopped is not passed to the first frame as one
// large step. Has no effect after a fatal stop.
void Prism::start() {
    if (mFatallyStopped) return;
    mStarted = true;
    mLastFrameTimestamp = nowSeconds();
}

// Native sources are cut off first, so no frame or input handler runs against disposed parts. The
// surface listeners go before the context is disposed, so that nothing the surface reports about
// it reaches this instance. A shared context is left to its owner.
void Prism::dispose() {
    stop();
    // Takes the id out and empties the member in one step, so a second call finds no timer to
    // clear.
    if (mInitializeTimer) host::clearTimeout(*std::exchange(mInitializeTimer, std::nullopt));
    mStageConnections.clear();
    // The overlay may have been removed already, by an earlier dispose() for example, so its
    // parent is checked first.
    if (mNativeOverlay->parent() == &mNativeStage->displayList()) mNativeStage->removeChild(mNativeOverlay.get());
    mSurfaceConnections.clear();
    mStage->dispose();
    mTouchProcessor->dispose();
    mSupport->dispose();
    if (mContext && !mShareContext) mContext->dispose();
    if (sCurrent == this) sCurrent = nullptr;
}

// Runs for the first context and again for each one rebuilt after a loss. Graphics come before the
// root because the root's constructor may already use the current context, for instance to create
// textures.
void Prism::initialize() {
    makeCurrent();
    initializeGraphicsAPI();
    initializeRoot();
    // A value set before the context existed was only stored; it is handed over here.
    mTouchProcessor->setSimulateMultitouch(mSimulateMultitouch);
    // The first frame after a (re)initialisation must not count the wait for the context.
    mLastFrameTimestamp = nowSeconds();
}

// Takes up the surface's present context, which on a rebuild is a new object, and applies the
// stored settings to it. The event goes out last, so its listeners find the back buffer configured
// and the program registry empty.
void Prism::initializeGraphicsAPI() {
    mContext = mGpuSurface->gpuContext();
    mContext->setEnableErrorChecking(mEnableErrorChecking);
    // Programs of an earlier context died with it: dropped, not disposed.
    contextData().resetPrograms();
    // Forced, because a new context has no configured back buffer even when the viewport is the
    // same as before.
    updateViewPort(true);
    host::trace(messages::INITIALIZATION_COMPLETE);
    host::trace(std::string(messages::DISPLAY_DRIVER) + " " + mContext->driverInfo());
    dispatchEventWith(events::Event::GPU_CONTEXT_CREATE, false, mContext.get());
}

void Prism::initializeRoot() {
    // A rebuilt context keeps the root it has.
    if (mRoot) return;
    // The factory may return any reference-counted object. One that is not a display object casts
    // to null and raises the error below.
    mRoot = host::ref_cast<display::DisplayObject>(mRootClass.create());
    if (!mRoot) throw host::Error(std::string(messages::INVALID_ROOT_CLASS) + mRootClass.name);
    // Index 0 puts the root beneath anything a context listener has already added, such as the
    // statistics overlay.
    mStage->addChildAt(mRoot, 0);
    // Sent once the root is on the stage; a waiting showStatsAt is carried out from here.
    dispatchEventWith(events::Event::ROOT_CREATED, false, mRoot.get());
}

bool Prism::contextValid() const noexcept { return mContext && mContext->driverInfo() != host::GpuContext::DISPOSED; }

// The timestamp is taken before any work, so the time this frame costs is counted in the next
// interval. With the last frame at 10.000 and now at 10.016, about 0.016 seconds are passed on.
void Prism::nextFrame() {
    const double now = nowSeconds();
    const double passedTime = now - mLastFrameTimestamp;
    mLastFrameTimestamp = now;
    advanceTime(passedTime);
    render();
}

// Queued touches go first, so what their listeners change, tweens added to the juggler included,
// is advanced and drawn in the same frame.
void Prism::advanceTime(double passedTime) {
    makeCurrent();
    mTouchProcessor->advanceTime(passedTime);
    mStage->advanceTime(passedTime);
    mJuggler->advanceTime(passedTime);
}

// drawFrame clears the change marks before it draws, so after an exception the stage has to be
// marked again or the next frame could be skipped as unchanged.
void Prism::render() {
    if (!contextValid()) return;
    makeCurrent();
    try {
        drawFrame();
    } catch (...) {
        // The back buffer holds part of a frame at most: the next one is drawn whole.
        requestRedraw();
        // A context that is still valid means a genuine error, which goes on to the caller. If it
        // was lost while drawing, the exception is swallowed and the support drops its unfinished
        // frame.
        if (contextValid()) throw;
        mSupport->abandonFrame();
    }
}

// Reads mContext without a null check, so it may be called only after contextValid(), as render()
// does. Any difference in the upload count counts as a change, not just a larger one.
bool Prism::frameChanged() const noexcept {
    return mDrawEveryFrame || mShareContext || mStage->changed() ||
           mContext->textureUploads() != mDrawnTextureUploads;
}

// The viewport is updated first because that sets the back buffer size tested next and may mark
// the stage changed, which frameChanged then sees. The overlay follows the viewport even when the
// frame is skipped.
void Prism::drawFrame() {
    updateViewPort();
    updateNativeOverlay();
    // A viewport with nothing on screen (a minimised window, a zero-sized stage) has no back buffer.
    if (mSupport->backBufferWidth() <= 0 || mSupport->backBufferHeight() <= 0) return;
    if (!frameChanged()) return;
    // Cleared before the walk: what changes while the tree draws is drawn again in the next frame.
    mStage->clearChanged(internal::key());
    // Like the change marks, the count is read before drawing, so textures uploaded during the
    // walk cause another frame.
    mDrawnTextureUploads = mContext->textureUploads();

    mSupport->nextFrame();
    // The owner of a shared context clears and presents, so several users can draw into one frame.
    if (!mShareContext) RenderSupport::clear(mStage->color(), 1.0);
    // Native units per stage unit: a viewport 640 wide on a stage 320 wide gives 2.
    const double scaleX = mViewPort->width / mStage->stageWidth();
    const double scaleY = mViewPort->height / mStage->stageHeight();
    mContext->setDepthTest(false, host::GpuCompareMode::Always);
    mContext->setCulling(host::GpuTriangleFace::None);
    mSupport->setRenderTarget(nullptr);
    // Exactly the part of the stage inside the clipped viewport: what sticks out left or above the
    // native stage is skipped, what sticks out right or below is cut by the clipped size.
    mSupport->setOrthographicProjection(mViewPort->x < 0 ? -mViewPort->x / scaleX : 0,
                                        mViewPort->y < 0 ? -mViewPort->y / scaleY : 0,
                                        mClippedViewPort.width / scaleX, mClippedViewPort.height / scaleY);
    mStage->render(*mSupport, 1.0);
    // The last batch is finished before the draw count is read and the frame presented. The stage
    // has already been walked, so the overlay can show this count in a later frame at the
    // earliest.
    mSupport->finishQuadBatch();
    if (mStatsDisplay) mStatsDisplay->setDrawCount(mSupport->drawCount());
    if (!mShareContext) mContext->present();
    ++mFramesDrawn;
}

// Called every frame and compared with a copy of the last rectangle, since the caller may change
// the shared one without notice. With updateAliasing the comparison is skipped and the buffer is
// configured again.
void Prism::updateViewPort(bool updateAliasing) {
    const host::geom::Rectangle& viewPort = *mViewPort;
    // Comparisons fail for NaN, so a NaN side counts as a change.
    if (!updateAliasing && mPreviousViewPort.width == viewPort.width && mPreviousViewPort.height == viewPort.height &&
        mPreviousViewPort.x == viewPort.x && mPreviousViewPort.y == viewPort.y)
        return;
    mPreviousViewPort = viewPort;
    requestRedraw();
    // On a native stage of 800 by 600, a viewport at (-100, 0) of 640 by 480 is clipped to (0, 0)
    // with 540 by 480.
    mClippedViewPort = viewPort.intersection(host::geom::Rectangle{
        0, 0, static_cast<double>(mNativeStage->stageWidth()), static_cast<double>(mNativeStage->stageHeight())});
    const std::int32_t width = host::toInt32(mClippedViewPort.width);
    const std::int32_t height = host::toInt32(mClippedViewPort.height);

    // The owner of a shared context configures it; an empty viewport has no buffer to configure.
    if (mShareContext || width <= 0 || height <= 0) {
        // For a shared context the size is only recorded. For an own context 0 marks the buffer as
        // absent, which makes drawFrame return early.
        mSupport->setBackBufferWidth(mShareContext ? width : 0);
        mSupport->setBackBufferHeight(mShareContext ? height : 0);
        return;
    }
    // The constrained profile wants the smallest buffer first, before the real size.
    if (mProfile == kConstrainedProfile) mSupport->configureBackBuffer(32, 32, mAntiAliasing, false);
    // The surface sits at the clipped corner, not the viewport's own; the projection offset in
    // drawFrame makes up for the part cut off at the left or top.
    mGpuSurface->setX(mClippedViewPort.x);
    mGpuSurface->setY(mClippedViewPort.y);
    mSupport->configureBackBuffer(width, height, mAntiAliasing, false);
}

// Gives the overlay the same offset and scale as the framework stage, so its native children are
// laid out in stage coordinates.
void Prism::updateNativeOverlay() {
    mNativeOverlay->setX(mViewPort->x);
    mNativeOverlay->setY(mViewPort->y);
    mNativeOverlay->setScaleX(mViewPort->width / mStage->stageWidth());
    mNativeOverlay->setScaleY(mViewPort->height / mStage->stageHeight());
}

// With a shared context the host calls nextFrame() or render() itself; reacting here too would
// advance time and draw twice.
void Prism::onEnterFrame() {
    if (mShareContext) return;
    if (mStarted)
        nextFrame();
    else
        render();
}

// Picks one family only, so that a finger is not queued both as touch and as mouse. A platform
// with a cursor gets mouse events even when multitouch is on.
std::vector<std::string_view> Prism::touchEventTypes() {
    if (host::Mouse::supportsCursor() || !multitouchEnabled())
        return {host::MouseEvent::MOUSE_DOWN, host::MouseEvent::MOUSE_MOVE, host::MouseEvent::MOUSE_UP};
    return {host::TouchEvent::TOUCH_BEGIN, host::TouchEvent::TOUCH_MOVE, host::TouchEvent::TOUCH_END};
}

// Turns a native event into a queued touch; listeners hear of it only when advanceTime processes
// the queue. Mouse input uses touch id 0 with pressure and size 1.
void Prism::onTouch(host::Event& event) {
    if (!mStarted) return;
    double x = 0, y = 0, pressure = 1, width = 1, height = 1;
    std::int32_t touchID = 0;
    if (const auto* mouse = dynamic_cast<const host::MouseEvent*>(&event)) {
        x = mouse->stageX;
        y = mouse->stageY;
        if (event.type() == host::MouseEvent::MOUSE_DOWN) mLeftMouseDown = true;
        if (event.type() == host::MouseEvent::MOUSE_UP) mLeftMouseDown = false;
    } else if (const auto* touch = dynamic_cast<const host::TouchEvent*>(&event)) {
        x = touch->stageX;
        y = touch->stageY;
        touchID = touch->touchPointID;
        pressure = touch->pressure;
        width = touch->sizeX;
        height = touch->sizeY;
    } else {
        return;
    }
    const std::optional<TouchPhase> phase = phaseOf(event.type(), mLeftMouseDown);
    if (!phase) return;
    // Not clamped: input outside the viewport lands outside the stage.
    const double stageX = mStage->stageWidth() * (x - mViewPort->x) / mViewPort->width;
    const double stageY = mStage->stageHeight() * (y - mViewPort->y) / mViewPort->height;
    mTouchProcessor->enqueue(touchID, *phase, stageX, stageY, pressure, width, height);
}

// Unlike touches, keys are not queued: the framework event is dispatched on the stage at once, so
// the instance must be made current for its listeners.
void Prism::onKey(host::Event& event) {
    if (!mStarted) return;
    const auto* key = dynamic_cast<const host::KeyboardEvent*>(&event);
    if (!key) return;
    makeCurrent();
    const auto framework = host::make<events::KeyboardEvent>(key->type(), key->charCode, key->keyCode,
                                                             key->keyLocation, key->ctrlKey, key->altKey,
                                                             key->shiftKey);
    mStage->dispatchEvent(*framework);
}

// Reports the native stage's new size but changes neither viewport nor stage size; adapting these
// is up to the listeners.
void Prism::onResize() {
    requestRedraw();
    const auto resize = host::make<events::ResizeEvent>(events::ResizeEvent::RESIZE, mNativeStage->stageWidth(),
                                                        mNativeStage->stageHeight());
    mStage->dispatchEvent(*resize);
}

void Prism::onMouseLeave() { mTouchProcessor->enqueueMouseLeftStage(); }

// mContext is null only until the first initialisation, which tells a first context from a
// replacement. The first one always initialises, a replacement only when lost contexts are
// handled.
void Prism::onContextCreated(host::Event& event) {
    if (sHandleLostContext || !mContext) return initialize();
    // A replacement for a lost context, and nobody rebuilds on it: stop for good, and keep the
    // lower-priority listeners from building on a context the instance will never draw with.
    stop();
    // Makes start() a no-op from now on, since stop() alone could be undone.
    mFatallyStopped = true;
    event.stopImmediatePropagation();
    showFatalError(messages::CONTEXT_LOST_BANNER);
    host::trace(messages::CONTEXT_LOST_LOG);
}

// The wrong render mode gets a message of its own. An event that is not a GpuErrorEvent shows just
// the general prefix.
void Prism::onGpuSurfaceError(host::Event& event) {
    const auto* error = dynamic_cast<const host::GpuErrorEvent*>(&event);
    if (error && error->errorID() == kWrongRenderModeErrorId) return showFatalError(messages::WRONG_RENDER_MODE);
    showFatalError(std::string(messages::GPU_SURFACE_ERROR) + (error ? error->text() : std::string()));
}

// The banner goes on the native overlay, so it needs no working GPU context. It is laid out in
// stage units because the overlay carries the viewport's scale.
void Prism::showFatalError(std::string_view message) {
    mNativeOverlay->addChild(makeBanner(message, mStage->stageWidth(), mStage->stageHeight()));
    mNativeStage->reportFatalError(message);
}

void Prism::registerProgram(const std::string& name, std::span<const std::uint8_t> vertexProgram,
                            std::span<const std::uint8_t> fragmentProgram) {
    if (!mContext) throw errors::MissingContextError();
    // The old program stays until its replacement uploaded: a failed upload leaves the registry as it was.
    host::Ref<host::GpuProgram> program = mContext->createProgram();
    host::ScopeGuard disposeOnFailure([&] { program->dispose(); });
    program->upload(vertexProgram, fragmentProgram);
    // Dismissed before the reference is moved into the map, because the guard works through that
    // same variable.
    disposeOnFailure.dismiss();
    // Disposes the earlier program of this name; insert_or_assign alone would only drop the
    // reference to it.
    deleteProgram(name);
    programs().insert_or_assign(name, std::move(program));
}

// An unknown name is ignored. The reference is moved out before the erase, so the program outlives
// its map entry and is disposed when the registry no longer lists it.
void Prism::deleteProgram(const std::string& name) {
    ContextData::Programs& map = programs();
    const auto found = map.find(name);
    if (found == map.end()) return;
    const host::Ref<host::GpuProgram> program = std::move(found->second);
    map.erase(found);
    program->dispose();
}

// The pointer is borrowed from the registry: replacing or deleting the program disposes what it
// points to.
host::GpuProgram* Prism::getProgram(const std::string& name) {
    const ContextData::Programs& map = programs();
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.get();
}

bool Prism::hasProgram(const std::string& name) { return programs().contains(name); }

// Before the first context the value is only stored; initialize() passes it on.
void Prism::setSimulateMultitouch(bool value) {
    mSimulateMultitouch = value;
    if (mContext) mTouchProcessor->setSimulateMultitouch(value);
}

// Decided by the overlay's parent and not by a flag, so an overlay removed by other means also
// counts as hidden.
bool Prism::showStats() const noexcept { return mStatsDisplay && mStatsDisplay->parent(); }

void Prism::setShowStats(bool value) {
    if (value == showStats()) return;
    // Here showStats() was true, so the overlay exists.
    if (!value)
        mStatsDisplay->removeFromParent();
    else if (mStatsDisplay)
        mStage->addChild(mStatsDisplay);
    else
        showStatsAt();
}

void Prism::showStatsAt(std::string_view hAlign, std::string_view vAlign, double scale) {
    if (!mContext) {
        // Only the first waiting call adds the listener. Later ones just replace the placement, so
        // the last call wins.
        if (!mPendingStats)
            addEventListener(events::Event::ROOT_CREATED, events::listener(this, &Prism::onRootCreatedShowStats));
        mPendingStats = StatsPlacement{std::string(hAlign), std::string(vAlign), scale};
        return;
    }
    if (!mStatsDisplay) {
        mStatsDisplay = host::make<StatsDisplay>();
        // Touches pass through to what lies below.
        mStatsDisplay->setTouchable(false);
        mStage->addChild(mStatsDisplay);
    }
    mStatsDisplay->setScaleY(scale);
    mStatsDisplay->setScaleX(scale);
    const double stageWidth = mStage->stageWidth();
    const double stageHeight = mStage->stageHeight();
    // Read after scaling, since the size must include the new scale for the edges to line up.
    const double width = mStatsDisplay->width();
    const double height = mStatsDisplay->height();
    // Any value other than left or right centres, on a whole number: a stage 320 wide and an
    // overlay 51 wide give 134.5, so x becomes 134.
    mStatsDisplay->setX(hAlign == utils::HAlign::LEFT    ? 0
                        : hAlign == utils::HAlign::RIGHT ? stageWidth - width
                                                         : host::toInt32((stageWidth - width) / 2));
    mStatsDisplay->setY(vAlign == utils::VAlign::TOP      ? 0
                        : vAlign == utils::VAlign::BOTTOM ? stageHeight - height
                                                          : host::toInt32((stageHeight - height) / 2));
}

// The context exists once the root is created, so this call places the overlay instead of waiting
// again. The placement is taken out first, which leaves nothing pending.
void Prism::onRootCreatedShowStats() {
    removeEventListener(events::Event::ROOT_CREATED, events::listener(this, &Prism::onRootCreatedShowStats));
    const StatsPlacement placement = *std::exchange(mPendingStats, std::nullopt);
    showStatsAt(placement.hAlign, placement.vAlign, placement.scale);
}

void Prism::setEnableErrorChecking(bool value) {
    mEnableErrorChecking = value;
    if (mContext) mContext->setEnableErrorChecking(value);
}

void Prism::setAntiAliasing(std::int32_t value) {
    if (value == mAntiAliasing) return;
    mAntiAliasing = value;
    // Forced, as the viewport itself has not changed. Without a valid context the value waits for
    // the next initialisation.
    if (contextValid()) updateViewPort(true);
}

// Puts a new rectangle in place of the shared one, so the one given to the constructor no longer
// moves the viewport.
void Prism::setViewPort(const host::geom::Rectangle& value) {
    mViewPort = std::make_shared<host::geom::Rectangle>(value);
}

// Uses the widths only: a viewport 640 wide on a stage 320 wide gives 2, whatever the heights are.
double Prism::contentScaleFactor() const noexcept {
    return mViewPort->width / static_cast<double>(mStage->stageWidth());
}

bool Prism::multitouchEnabled() { return host::Multitouch::inputMode() == host::Multitouch::TOUCH_POINT; }

void Prism::setMultitouchEnabled(bool value) {
    // The constructor picks its touch listeners by this mode and does not change them later, so a
    // switch under a current instance would not reach it.
    if (sCurrent) throw host::IllegalOperationError(std::string(messages::MULTITOUCH_TOO_LATE));
    host::Multitouch::setInputMode(value ? host::Multitouch::TOUCH_POINT : host::Multitouch::NONE);
}

// onContextCreated reads the flag when a context arrives; refusing changes while an instance is
// current keeps its behaviour fixed.
void Prism::setHandleLostContext(bool value) {
    if (sCurrent) throw host::IllegalOperationError(std::string(messages::LOST_CONTEXT_TOO_LATE));
    sHandleLostContext = value;
}

}  // namespace prism::core
