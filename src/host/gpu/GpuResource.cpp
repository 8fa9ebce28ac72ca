/*
 * Ties a device object to its context by a weak reference and a generation number, and checks
 * both, together with the disposed flag, before handing out the backend.
 */
#include "host/gpu/GpuResource.h"

#include "host/core/Error.h"
#include "host/gpu/GpuContext.h"

namespace host {

GpuResource::GpuResource(GpuContext& context, GpuResourceKind kind, GpuHandle handle)
    : mContext(&context), mGeneration(context.generation()), mKind(kind), mHandle(handle) {}

GpuResource::~GpuResource() { freeDeviceMemory(); }

void GpuResource::dispose() {
    freeDeviceMemory();
    mDisposed = true;
}

void GpuResource::freeDeviceMemory() {
    if (mDisposed) return;
    // Set before destroy() is called, so the destructor of an object already disposed returns
    // early and the handle is destroyed at most once.
    mDisposed = true;
    if (Ref<GpuContext> context = liveContext()) context->backend().destroy(mKind, mHandle);
}

Ref<GpuContext> GpuResource::liveContext() const {
    Ref<GpuContext> context = mContext.lock();
    // Being live is not enough: a context whose generation has moved on counts as gone for objects
    // made earlier.
    if (!context || !context->isLive() || context->generation() != mGeneration) return nullptr;
    return context;
}

void GpuResource::countTextureUpload() const {
    if (Ref<GpuContext> context = liveContext()) ++context->mTextureUploads;
}

bool GpuResource::usableIn(const GpuContext& context) const {
    // Compares addresses without locking, since the caller's reference already stands for an
    // existing context.
    return !mDisposed && mContext.address() == &context && context.isLive() && context.generation() == mGeneration;
}

GpuBackend& GpuResource::device(std::string_view operation) const {
    if (mDisposed) throw PlatformError(std::string(operation) + ": the object is disposed");
    if (Ref<GpuContext> context = liveContext()) return context->backend();
    std::string refusal = std::string(operation) + ": its context is lost";
    // A context that still exists tells whether the device lost it; one long gone cannot.
    if (Ref<GpuContext> context = mContext.lock()) context->refuse(std::move(refusal));
    throw GpuContextLostError(std::move(refusal));
}

}  // namespace host
