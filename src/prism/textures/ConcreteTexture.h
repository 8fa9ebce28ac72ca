#pragma once
#include <cstdint>
#include <variant>

#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "host/display/BitmapData.h"
#include "host/gpu/GpuTexture.h"
#include "prism/textures/Texture.h"
#include "prism/textures/TxcData.h"

namespace prism::events {
class EventDispatcher;
}

namespace prism::textures {

// One device texture with its format, pixel size, flags and scale. It can keep the data it was made
// from, and then rebuilds its device texture by itself each time the framework has set up a new GPU
// context ("gpuContextCreate").
class ConcreteTexture final : public Texture {
public:
    // What a texture can be rebuilt from: nothing, a bitmap (mip levels built again when the texture
    // has them), or a TXC record (uploaded again synchronously).
    using RestoreData = std::variant<std::monostate, host::Ref<host::BitmapData>, TxcData>;

    // A scale that is not above 0 (NaN included) means 1.
    ConcreteTexture(host::Ref<host::GpuTexture> base, host::GpuTextureFormat format, std::int32_t width,
                    std::int32_t height, bool mipMapping, bool premultipliedAlpha,
                    bool optimizedForRenderTexture = false, double scale = 1);

    // Frees the device texture and drops the restoration data. Idempotent; the object stays readable.
    void dispose() override;

    // Keeps `data` to rebuild from after a context loss, listening to the current framework instance
    // while there is data; empty data stops listening.
    void restoreOnLostContext(RestoreData data);
    bool restores() const noexcept { return !std::holds_alternative<std::monostate>(mData); }

    // Calls `callback` once, when the device reports the pixels of an asynchronous upload. The pending
    // call holds the texture weakly: a texture nobody keeps, or one disposed first, is never announced.
    // A context lost before the pixels arrived leaves the call waiting for the restore, which uploads
    // again asynchronously and announces the rebuilt texture (a texture that keeps no data to restore
    // from belongs to an instance that does not survive the loss).
    void whenReady(ReadyCallback callback);

    double width() const override { return mWidth / mScale; }
    double height() const override { return mHeight / mScale; }
    double nativeWidth() const override { return mWidth; }
    double nativeHeight() const override { return mHeight; }
    double scale() const override { return mScale; }
    host::GpuTexture* base() const override { return mBase.get(); }
    ConcreteTexture* root() const override { return const_cast<ConcreteTexture*>(this); }
    host::GpuTextureFormat format() const override { return mFormat; }
    bool mipMapping() const override { return mMipMapping; }
    bool premultipliedAlpha() const override { return mPremultipliedAlpha; }
    bool optimizedForRenderTexture() const noexcept { return mOptimizedForRenderTexture; }

private:
    void onContextCreated();
    void stopListening();

    host::Ref<host::GpuTexture> mBase;
    host::GpuTextureFormat mFormat;
    std::int32_t mWidth;
    std::int32_t mHeight;
    bool mMipMapping;
    bool mPremultipliedAlpha;
    bool mOptimizedForRenderTexture;
    RestoreData mData;
    double mScale;
    // The instance heard for new contexts, so the listener leaves the instance it was added to.
    host::WeakRef<events::EventDispatcher> mRestoreSource;
    // The announcement still owed for an asynchronous upload, and its listener on the device texture.
    ReadyCallback mPendingReady;
    host::Connection mReady;
};

}  // namespace prism::textures
