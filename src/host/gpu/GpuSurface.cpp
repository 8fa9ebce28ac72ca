/*
 * Checks a context request at once but answers it later. scheduleDelivery() posts a call to the
 * main scheduler, and deliver() then either creates a context or dispatches an error event.
 * restoreContext() uses the same path, and mPending merges calls that overlap into one delivery.
 * Failures set up by failNextRequest() and throwOnNextRequest() are cleared as they are used, so
 * each strikes once.
 */
#include "host/gpu/GpuSurface.h"

#include <algorithm>
#include <array>

#include "host/core/Error.h"
#include "host/core/Scheduler.h"

namespace host {

namespace {

constexpr std::array<std::string_view, 2> kRenderModes{"auto", "software"};
constexpr std::array<std::string_view, 6> kProfiles{"baselineConstrained", "baseline", "baselineExtended",
                                                    "standardConstrained", "standard", "standardExtended"};

template <std::size_t N>
void checkName(const std::array<std::string_view, N>& names, std::string_view kind, std::string_view value) {
    if (std::find(names.begin(), names.end(), value) == names.end())
        throw ArgumentError("GpuSurface.requestGpuContext: invalid " + std::string(kind) + " " + std::string(value));
}

}  // namespace

GpuSurface::GpuSurface(GpuBackendFactory factory) : mFactory(std::move(factory)) {}

GpuSurface::~GpuSurface() = default;

void GpuSurface::requestGpuContext(std::string_view renderMode, std::string_view profile) {
    checkName(kRenderModes, "render mode", renderMode);
    checkName(kProfiles, "profile", profile);
    if (mNextThrow) {
        const std::string message = std::move(*mNextThrow);
        mNextThrow.reset();
        throw PlatformError(message);
    }
    if (mContext && mContext->isLive())
        throw IllegalOperationError("GpuSurface.requestGpuContext: the surface already has a context");
    // A second request made before the delivery overwrites the profile, so the one context that
    // arrives uses the latest.
    mProfile = std::string(profile);
    scheduleDelivery();
}

void GpuSurface::loseContext() {
    if (!mContext || !mContext->isLive()) return;
    mContext->lose();
    mContextLost = true;
}

void GpuSurface::restoreContext() {
    loseContext();
    scheduleDelivery();
}

void GpuSurface::failNextRequest(int errorID, std::string text) {
    mNextFailure.emplace(std::string(ERROR), errorID, std::move(text));
}

void GpuSurface::throwOnNextRequest(std::string message) { mNextThrow = std::move(message); }

void GpuSurface::scheduleDelivery() {
    if (mPending) return;
    mPending = true;
    // The weak reference lets the surface be destroyed before the call runs, which then does
    // nothing.
    Scheduler::main().post([weak = WeakRef<GpuSurface>(this)] {
        if (Ref<GpuSurface> surface = weak.lock()) surface->deliver();
    });
}

void GpuSurface::deliver() {
    // Cleared before any event goes out, so a listener that requests again gets a new delivery.
    mPending = false;
    if (mNextFailure) {
        GpuErrorEvent failure = std::move(*mNextFailure);
        mNextFailure.reset();
        return dispatchEvent(failure);
    }
    std::unique_ptr<GpuBackend> backend;
    try {
        backend = mFactory();
    } catch (const PlatformError& error) {
        GpuErrorEvent failure(std::string(ERROR), CONTEXT_UNAVAILABLE_ERROR_ID, error.what());
        return dispatchEvent(failure);
    }
    // The first context gets generation 1. The number grows only after the factory succeeds, so a
    // failed delivery uses none up.
    mContext = make<GpuContext>(GpuContext::Key(), std::move(backend), ++mGeneration, mProfile);
    mContextLost = false;
    Event created{std::string(CONTEXT_CREATE)};
    dispatchEvent(created);
}

}  // namespace host
