#include "prism/textures/ConcreteTexture.h"

#include <utility>

#include "host/gpu/GpuContext.h"
#include "prism/core/CurrentInstance.h"
#include "prism/events/Event.h"
#include "prism/events/EventDispatcher.h"
#include "prism/events/Listener.h"
#include "prism/textures/MipChain.h"

namespace prism::textures {

ConcreteTexture::ConcreteTexture(host::Ref<host::GpuTexture> base, host::GpuTextureFormat format, std::int32_t width,
                                 std::int32_t height, bool mipMapping, bool premultipliedAlpha,
                                 bool optimizedForRenderTexture, double scale)
    : mBase(std::move(base)),
      mFormat(format),
      mWidth(width),
      mHeight(height),
      mMipMapping(mipMapping),
      mPremultipliedAlpha(premultipliedAlpha),
      mOptimizedForRenderTexture(optimizedForRenderTexture),
      mScale(scale > 0 ? scale : 1) {}

void ConcreteTexture::dispose() {
    if (mBase) mBase->dispose();
    mReady.disconnect();
    mPendingReady = nullptr;
    restoreOnLostContext(std::monostate{});
}

void ConcreteTexture::restoreOnLostContext(RestoreData data) {
    const bool wanted = !std::holds_alternative<std::monostate>(data);
    if (wanted && !restores()) {
        if (events::EventDispatcher* prism = core::CurrentInstance::dispatcher()) {
            prism->addEventListener(events::Event::GPU_CONTEXT_CREATE, events::listener(this, &ConcreteTexture::onContextCreated));
            mRestoreSource = host::WeakRef<events::EventDispatcher>(prism);
        }
    } else if (!wanted) {
        stopListening();
    }
    mData = std::move(data);
}

void ConcreteTexture::stopListening() {
    if (host::Ref<events::EventDispatcher> prism = mRestoreSource.lock())
        prism->removeEventListener(events::Event::GPU_CONTEXT_CREATE, events::listener(this, &ConcreteTexture::onContextCreated));
    mRestoreSource = {};
}

void ConcreteTexture::onContextCreated() {
    host::GpuContext* context = core::CurrentInstance::context();
    // The old device texture died with its context; it is not disposed again.
    mBase = nullptr;
    if (!context) return;
    if (const auto* bitmap = std::get_if<host::Ref<host::BitmapData>>(&mData)) {
        mBase =
            context->createTexture(mWidth, mHeight, host::GpuTextureFormat::Bgra, mOptimizedForRenderTexture,
                                   0, MipChain::levels(mWidth, mHeight, mMipMapping));
        MipChain::upload(*mBase, **bitmap, mMipMapping);
    } else if (const auto* record = std::get_if<TxcData>(&mData)) {
        mBase = context->createTexture(record->width(), record->height(), record->format(),
                                       mOptimizedForRenderTexture, 0, record->numTextures());
        // A load still waiting for its pixels waits for these instead.
        const bool announce = static_cast<bool>(mPendingReady);
        mBase->uploadCompressedTextureFromByteArray(record->data().bytes(), 0, announce);
        if (announce) whenReady(std::exchange(mPendingReady, nullptr));
    }
}

void ConcreteTexture::whenReady(ReadyCallback callback) {
    if (!mBase) return;
    mPendingReady = std::move(callback);
    mReady = mBase->addEventListener(host::GpuTexture::TEXTURE_READY,
                                     [self = host::WeakRef<ConcreteTexture>(this)](host::Event&) {
                                         host::Ref<ConcreteTexture> texture = self.lock();
                                         if (!texture) return;
                                         const ReadyCallback callback = std::exchange(texture->mPendingReady, nullptr);
                                         texture->mReady.disconnect();
                                         callback(texture);
                                     });
}

}  // namespace prism::textures
