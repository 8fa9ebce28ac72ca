#pragma once
// Base of every device object (buffers, textures, programs). An object carries the generation of the
// context that made it: once that context is lost or disposed, the object refuses work with a
// GpuContextLostError and never reaches the device again, so it cannot touch a GL name that a later context
// has reused. dispose() is idempotent; destruction frees the device memory nobody disposed.
#include <string>
#include <string_view>

#include "host/core/Ref.h"
#include "host/gpu/GpuBackend.h"

namespace host {

class GpuContext;

// Only a GpuContext makes device objects.
class GpuObjectKey {
    friend class GpuContext;
    GpuObjectKey() = default;
};

class GpuResource : public RefCounted {
public:
    void dispose();
    bool isDisposed() const { return mDisposed; }
    std::uint32_t generation() const { return mGeneration; }
    // True when the object belongs to `context` and can still work there.
    bool usableIn(const GpuContext& context) const;
    GpuHandle handle() const { return mHandle; }

protected:
    GpuResource(GpuContext& context, GpuResourceKind kind, GpuHandle handle);
    ~GpuResource() override;

    // The device for `operation` ("GpuTexture.uploadFromPixels"), or PlatformError when the object is
    // disposed (GpuContextLostError when its context is gone).
    GpuBackend& device(std::string_view operation) const;
    // The live context of this object, or null.
    Ref<GpuContext> liveContext() const;
    // Counts an upload of pixels into this object (GpuContext::textureUploads).
    void countTextureUpload() const;

private:
    void freeDeviceMemory();

    WeakRef<GpuContext> mContext;
    std::uint32_t mGeneration;
    GpuResourceKind mKind;
    GpuHandle mHandle;
    bool mDisposed = false;
};

}  // namespace host
