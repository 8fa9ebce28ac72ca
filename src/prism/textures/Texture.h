#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "host/core/LiveCount.h"
#include "host/core/Ref.h"
#include "host/display/Bitmap.h"
#include "host/display/BitmapData.h"
#include "host/files/ByteArray.h"
#include "host/geom/Rectangle.h"
#include "host/gpu/GpuEnums.h"
#include "host/gpu/GpuTexture.h"
#include "prism/core/VertexData.h"

namespace prism::textures {

class ConcreteTexture;

// A picture on the GPU, as display objects draw it. Sizes are in points; native sizes in pixels;
// scale is pixels per point. A texture may carry a frame: where its pixels lie inside a larger logical
// picture (a trimmed atlas region), so that an image shows it at the untrimmed size.
//
// The factories make either a ConcreteTexture (one device texture of power-of-two sides) or a
// SubTexture (a region of another texture). Whoever makes a texture disposes it; display objects never
// do. Textures made from bitmaps are premultiplied.
class Texture : public host::RefCounted {
public:
    // Called when the device picture has arrived; a TXC upload without a callback is synchronous.
    using ReadyCallback = std::function<void(const host::Ref<ConcreteTexture>&)>;

    // Frees the GPU memory behind the texture (as far as this texture owns it). Idempotent.
    virtual void dispose() {}

    // Moves the four corners of a quad (top left, top right, bottom left, bottom right from vertexID)
    // so that the quad, laid out at the frame's size, covers only the part of the frame that holds
    // pixels. ArgumentError when a framed texture is applied to anything but four vertices.
    virtual void adjustVertexData(core::VertexData& vertexData, std::int32_t vertexID,
                                  std::int32_t count) const;

    // A copy of the frame, or (0, 0, width, height) when there is none.
    host::geom::Rectangle frame() const;
    bool hasFrame() const noexcept { return mFrame.has_value(); }
    bool repeat() const noexcept { return mRepeat; }
    void setRepeat(bool value) noexcept { mRepeat = value; }

    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual double nativeWidth() const = 0;
    virtual double nativeHeight() const = 0;
    virtual double scale() const = 0;
    // The device texture; null only for a texture whose picture could not be restored.
    virtual host::GpuTexture* base() const = 0;
    // The concrete texture at the bottom of a chain of regions.
    virtual ConcreteTexture* root() const = 0;
    virtual host::GpuTextureFormat format() const = 0;
    virtual bool mipMapping() const = 0;
    virtual bool premultipliedAlpha() const = 0;

    // The factories below need a current framework instance with a GPU context (MissingContextError
    // otherwise), except fromTexture. Pictures larger than the device's largest texture side raise
    // ArgumentError. A NaN scale means 1; a scale of 0 or less means the content scale factor where
    // noted.

    [[nodiscard]] static host::Ref<Texture> fromBitmap(const host::Bitmap& bitmap,
                                                       bool generateMipMaps = true,
                                                       bool optimizeForRenderToTexture = false,
                                                       double scale = 1);
    // A concrete texture, or a region owning one when the bitmap's sides are not powers of two (the
    // picture then sits in the top-left corner of a transparent power-of-two canvas). With context
    // restoration on, the texture keeps the bitmap (or the canvas): the caller must not change it.
    [[nodiscard]] static host::Ref<Texture> fromBitmapData(host::Ref<host::BitmapData> data,
                                                           bool generateMipMaps = true,
                                                           bool optimizeForRenderToTexture = false,
                                                           double scale = 1);
    // The same for a picture already on its canvas (host::ImageDecoder::decodeToCanvasAsync lays it out
    // off the main thread): `canvas` has the next power-of-two sides of `width` x `height` and holds the
    // picture in its top-left corner, transparent elsewhere (ArgumentError for other sides). The texture
    // takes the canvas over: it is disposed once uploaded, unless context restoration keeps it.
    [[nodiscard]] static host::Ref<Texture> fromCanvas(host::Ref<host::BitmapData> canvas, std::int32_t width,
                                                       std::int32_t height, bool generateMipMaps = true,
                                                       bool optimizeForRenderToTexture = false,
                                                       double scale = 1);
    // `color` is 0xAARRGGBB; the size is in points. Scale <= 0: the content scale factor.
    [[nodiscard]] static host::Ref<Texture> fromColor(std::int32_t width, std::int32_t height,
                                                      std::uint32_t color = 0xFFFFFFFF,
                                                      bool optimizeForRenderToTexture = false,
                                                      double scale = -1);
    // A texture with undefined contents, meant to be drawn into. Scale <= 0: the content scale factor.
    [[nodiscard]] static host::Ref<Texture> empty(std::int32_t width = 64, std::int32_t height = 64,
                                                  bool premultipliedAlpha = false,
                                                  bool optimizeForRenderToTexture = true, double scale = -1);
    // A region of `texture` (in its points; none for the whole) that never disposes it.
    [[nodiscard]] static host::Ref<Texture> fromTexture(
        host::Ref<Texture> texture, const std::optional<host::geom::Rectangle>& region = std::nullopt,
        const std::optional<host::geom::Rectangle>& frame = std::nullopt);
    // A texture of a TXC container (see TxcData for its errors). With `loadAsync` the texture is
    // returned at once and its pixels arrive on a later loop turn, announced by the callback.
    [[nodiscard]] static host::Ref<ConcreteTexture> fromTxcData(host::ByteArray data, double scale = 1,
                                                                bool useMipMaps = true,
                                                                ReadyCallback loadAsync = nullptr);

protected:
    explicit Texture(std::optional<host::geom::Rectangle> frame = std::nullopt) : mFrame(frame) {}

private:
    std::optional<host::geom::Rectangle> mFrame;
    bool mRepeat = false;
    // The soak census reads how many textures (concrete and regions) live.
    [[no_unique_address]] host::LiveCount<Texture> mLiveCount;
};

}  // namespace prism::textures
