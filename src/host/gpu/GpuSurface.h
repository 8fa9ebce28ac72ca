#pragma once
// A drawing surface of the native stage and the owner of its device context. The context is always
// delivered on a later loop turn, never inside the request: "gpuContextCreate" (or "error" with a
// GpuErrorEvent) is posted to Scheduler::main(). Listeners run by priority (the framework's 10 before
// the batches' 0) and may stop the rest with stopImmediatePropagation.
//
// Loss hooks let tests (and a debug key) drive the device's failure paths: loseContext ends the
// current context, restoreContext delivers a new context object later, failNextRequest makes the
// next delivery an error event, throwOnNextRequest makes the next request raise.
#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "host/gpu/GpuBackend.h"
#include "host/gpu/GpuContext.h"
#include "host/gpu/GpuErrorEvent.h"

namespace host {

class GpuSurface final : public RefCounted, public EventSource {
public:
    static constexpr std::string_view CONTEXT_CREATE = "gpuContextCreate";
    static constexpr std::string_view ERROR = "error";
    // The error id of a request no device could serve.
    static constexpr int CONTEXT_UNAVAILABLE_ERROR_ID = 3600;

    explicit GpuSurface(GpuBackendFactory factory);
    ~GpuSurface() override;

    double x() const { return mX; }
    double y() const { return mY; }
    void setX(double value) { mX = value; }
    void setY(double value) { mY = value; }
    bool visible() const { return mVisible; }
    void setVisible(bool value) { mVisible = value; }

    // Null until the first context arrives; after a loss, the lost context (driverInfo "Disposed")
    // until its replacement arrives.
    GpuContext* gpuContext() const { return mContext.get(); }
    // The context was lost and no new one has arrived since. The application may never learn of a loss
    // that is not followed by a new context (the framework's banner waits for one), so the drivers ask
    // here when a run ends, to report it as the failure it is.
    bool contextLost() const { return mContextLost; }

    // renderMode "auto" or "software"; profile one of "baselineConstrained", "baseline",
    // "baselineExtended", "standardConstrained", "standard", "standardExtended" (ArgumentError
    // otherwise). Raises IllegalOperationError while a live context exists; a second request while one
    // is pending is answered by the same delivery.
    void requestGpuContext(std::string_view renderMode = "auto", std::string_view profile = "baseline");

    // Data that the layers above keep per surface. It lives exactly as long as the surface, survives
    // the loss of a context, and the device never reads it.
    std::any& data() { return mData; }

    void loseContext();
    void restoreContext();
    void failNextRequest(int errorID, std::string text);
    void throwOnNextRequest(std::string message);

private:
    void scheduleDelivery();
    void deliver();

    GpuBackendFactory mFactory;
    Ref<GpuContext> mContext;
    std::string mProfile = "baseline";
    std::uint32_t mGeneration = 0;
    bool mPending = false;
    bool mContextLost = false;
    std::optional<GpuErrorEvent> mNextFailure;
    std::optional<std::string> mNextThrow;
    double mX = 0;
    double mY = 0;
    bool mVisible = true;
    std::any mData;
};

}  // namespace host
