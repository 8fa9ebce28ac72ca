#pragma once
// A device texture of power-of-two size. Pixels arrive per mip level, from premultiplied ARGB32
// pixels or from a TXC container; a level is taken from the top-left corner of a larger canvas, and
// sampling uses the levels from 0 up to the first one never uploaded.
#include <cstdint>
#include <span>
#include <string_view>

#include "host/core/EventSource.h"
#include "host/display/BitmapData.h"
#include "host/gpu/GpuResource.h"

namespace host {

class TxcContainer;

class GpuTexture final : public GpuResource, public EventSource {
public:
    static constexpr std::string_view TEXTURE_READY = "textureReady";

    GpuTexture(GpuObjectKey, GpuContext& context, GpuHandle handle, int width, int height,
               GpuTextureFormat format, bool optimizeForRenderToTexture, int levels);

    // Levels of the full mip chain of a width x height texture: 1 + log2 of the larger side.
    static int chainLength(int width, int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    GpuTextureFormat format() const { return mFormat; }
    bool optimizeForRenderToTexture() const { return mOptimizeForRenderToTexture; }
    // The mip levels it holds (GpuContext::createTexture): uploads go to levels 0..levelCount() - 1.
    int levelCount() const { return mLevels; }

    // `pixels`: sourceWidth x sourceHeight premultiplied ARGB32 values, top row first. The level's
    // max(1, width >> level) x max(1, height >> level) pixels are read from its top-left corner, so the
    // source may be larger than the level but not smaller. "bgra" textures only.
    void uploadFromPixels(std::span<const std::uint32_t> pixels, int sourceWidth, int sourceHeight, int level = 0);
    // The same from a bitmap's premultiplied storage (inline, so the device links no bitmap code).
    void uploadFromBitmapData(const BitmapData& bitmap, int level = 0) {
        uploadFromPixels(bitmap.premultipliedPixels(), bitmap.width(), bitmap.height(), level);
    }

    // A whole TXC container (TxcContainer.h) starting at `offset`, of this texture's format and size.
    // The data is checked at once; with `async` the pixels reach the device on a later loop turn, which
    // then dispatches "textureReady" once.
    void uploadCompressedTextureFromByteArray(std::span<const std::uint8_t> data, std::size_t offset = 0,
                                              bool async = false);

private:
    void checkContainer(const TxcContainer& container) const;
    void uploadContainer(GpuBackend& backend, const TxcContainer& container);
    // Records `level` as holding pixels and returns the highest level that, with all below it, does.
    int markLevel(int level);

    int mWidth;
    int mHeight;
    GpuTextureFormat mFormat;
    bool mOptimizeForRenderToTexture;
    int mLevels;
    std::uint32_t mLevelsUploaded = 0;
};

}  // namespace host
