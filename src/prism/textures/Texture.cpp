/*
 * Turns bitmaps, prepared canvases, plain colours and TXC bytes into device textures, and fits
 * quads to framed ones. Bitmaps, colours and canvases all end in fromLaidOut, which uploads the
 * canvas and then hands it to context restoration, disposes it or leaves it alone. When a picture
 * is smaller than its power-of-two texture, the result is a region that owns the concrete texture
 * and hides the padding. Sizes are checked against the device maximum before pixels are allocated,
 * and scales divide pixels back into points.
 */
#include "prism/textures/Texture.h"

#include <cmath>
#include <string>
#include <utility>

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "host/core/ScopeGuard.h"
#include "host/display/PixelBuffer.h"
#include "host/gpu/GpuContext.h"
#include "prism/core/CurrentInstance.h"
#include "prism/errors/MissingContextError.h"
#include "prism/textures/ConcreteTexture.h"
#include "prism/textures/Messages.h"
#include "prism/textures/MipChain.h"
#include "prism/textures/SubTexture.h"
#include "prism/utils/getNextPowerOfTwo.h"

namespace prism::textures {

using host::Ref;
using host::geom::Rectangle;

namespace {

// Looked up anew on each call, since the current instance can change; throwing here lets the
// factories use the reference without a null test.
host::GpuContext& requireContext() {
    host::GpuContext* context = core::CurrentInstance::context();
    if (!context) throw errors::MissingContextError();
    return *context;
}

// Refuses a picture larger than the device takes, before any size could wrap in a conversion.
void checkSize(double width, double height) {
    constexpr double max = host::GpuContext::MAX_TEXTURE_SIZE;
    // Compared as doubles: a huge product of points and scale is still exact enough to be refused
    // here, while an int32 could no longer hold it.
    if (width > max || height > max)
        throw host::ArgumentError(std::string(messages::TEXTURE_TOO_LARGE) + host::formatNumber(width) + "x" +
                                  host::formatNumber(height) + " pixels exceed " + host::formatNumber(max));
}

// Scale for the sized factories: NaN means 1, a value not above 0 the content scale factor.
double sizedScale(double scale) noexcept {
    // NaN needs its own test, because NaN > 0 is false and would otherwise select the content
    // scale factor.
    if (std::isnan(scale)) return 1;
    return scale > 0 ? scale : core::CurrentInstance::contentScaleFactor();
}

// Pixels of a size in points, checked against the device maximum first.
std::pair<std::int32_t, std::int32_t> toPixels(double width, double height, double scale) {
    // 100 x 50 points at scale 2 are checked and returned as 200 x 100 pixels.
    checkSize(width * scale, height * scale);
    return {host::toInt32(width * scale), host::toInt32(height * scale)};
}

// Creates a device texture of `levels` mip levels and runs `upload` on it; a failed upload frees the
// device texture at once rather than leaving it to the context.
template <class Upload>
Ref<host::GpuTexture> createAndUpload(host::GpuContext& context, std::int32_t width, std::int32_t height,
                                      host::GpuTextureFormat format, bool optimizeForRenderToTexture,
                                      int levels, Upload upload) {
    Ref<host::GpuTexture> texture =
        context.createTexture(width, height, format, optimizeForRenderToTexture, 0, levels);
    // Armed only once the texture exists, so a failing createTexture has nothing to free. If
    // upload throws, the guard disposes the texture on the way out; dismiss must therefore stay
    // after the upload.
    host::ScopeGuard disposeOnFailure([&] { texture->dispose(); });
    upload(*texture);
    disposeOnFailure.dismiss();
    return texture;
}

// The concrete texture itself, or a region owning it that shows only `width` x `height` points of it.
Ref<Texture> wrapToSize(Ref<ConcreteTexture> texture, bool sameSize, double width, double height) {
    if (sameSize) return texture;
    return host::make<SubTexture>(texture, Rectangle{0, 0, width, height}, true);
}

// A texture of `canvas`, showing the `width` x `height` picture in its top-left corner. A canvas made for
// the texture (`ownsCanvas`) is disposed once uploaded unless context restoration keeps it; the caller's
// own bitmap never is.
Ref<Texture> fromLaidOut(host::GpuContext& context, Ref<host::BitmapData> canvas, std::int32_t width,
                         std::int32_t height, bool ownsCanvas, bool generateMipMaps,
                         bool optimizeForRenderToTexture, double scale) {
    const std::int32_t canvasWidth = canvas->width(), canvasHeight = canvas->height();
    bool mipMapped = false;
    // The levels are computed from the same canvas size and flag that the upload gets, so storage
    // and uploaded levels agree. The upload sets mipMapped through its capture, so the flag has
    // its final value only after this call.
    Ref<host::GpuTexture> base = createAndUpload(
        context, canvasWidth, canvasHeight, host::GpuTextureFormat::Bgra, optimizeForRenderToTexture,
        MipChain::levels(canvasWidth, canvasHeight, generateMipMaps),
        [&](host::GpuTexture& texture) { mipMapped = MipChain::upload(texture, *canvas, generateMipMaps); });
    auto texture = host::make<ConcreteTexture>(base, host::GpuTextureFormat::Bgra, canvasWidth, canvasHeight,
                                               mipMapped, true, optimizeForRenderToTexture, scale);
    // Must follow the upload, which reads the canvas pixels. With restoration on, the canvas stays
    // alive even when it was made for this texture, as it is the source for a later upload.
    if (core::CurrentInstance::handleLostContext())
        texture->restoreOnLostContext(canvas);
    else if (ownsCanvas)
        canvas->dispose();
    // Sizes are compared in pixels, but a region is given in points. A 100 x 60 picture on a 128 x
    // 64 canvas at scale 2 gets a region of 50 x 30 points.
    const bool sameSize = width == canvasWidth && height == canvasHeight;
    return wrapToSize(texture, sameSize, width / texture->scale(), height / texture->scale());
}

}  // namespace

void Texture::adjustVertexData(core::VertexData& vertexData, std::int32_t vertexID,
                               std::int32_t count) const {
    if (!mFrame) return;
    // The corner offsets below assume one quad, so a framed texture refuses other counts; without
    // a frame, any count has already returned unchanged.
    if (count != 4) throw host::ArgumentError(std::string(messages::FRAME_ONLY_ON_QUADS));
    // How far the right and bottom edges move inwards. With a 60 x 30 texture and the frame (-10,
    // -5, 100, 50), deltaRight is 100 - 10 - 60 = 30 and deltaBottom is 50 - 5 - 30 = 15. The left
    // edge moves to 10 and the right edge from 100 to 70, which leaves the texture's 60 points
    // between them.
    const double deltaRight = mFrame->width + mFrame->x - width();
    const double deltaBottom = mFrame->height + mFrame->y - height();
    vertexData.translateVertex(vertexID, -mFrame->x, -mFrame->y);
    vertexData.translateVertex(vertexID + 1, -deltaRight, -mFrame->y);
    vertexData.translateVertex(vertexID + 2, -mFrame->x, -deltaBottom);
    vertexData.translateVertex(vertexID + 3, -deltaRight, -deltaBottom);
}

Rectangle Texture::frame() const {
    return mFrame ? *mFrame : Rectangle{0, 0, width(), height()};
}

Ref<Texture> Texture::fromBitmap(const host::Bitmap& bitmap, bool generateMipMaps,
                                 bool optimizeForRenderToTexture, double scale) {
    return fromBitmapData(Ref<host::BitmapData>(bitmap.bitmapData()), generateMipMaps,
                          optimizeForRenderToTexture, scale);
}

Ref<Texture> Texture::fromBitmapData(Ref<host::BitmapData> data, bool generateMipMaps,
                                     bool optimizeForRenderToTexture, double scale) {
    const std::int32_t width = data->width(), height = data->height();
    // Comes before the canvas below, so an oversized picture is refused without allocating a still
    // larger copy.
    checkSize(width, height);
    host::GpuContext& context = requireContext();
    // Sides that are already powers of two upload straight from the caller's bitmap; false for
    // ownsCanvas keeps fromLaidOut from disposing it.
    if (width == utils::getNextPowerOfTwo(width) && height == utils::getNextPowerOfTwo(height))
        return fromLaidOut(context, std::move(data), width, height, false, generateMipMaps,
                           optimizeForRenderToTexture, scale);
    // The picture is laid out on a new canvas, so from here on the texture depends on that canvas
    // and not on the caller's bitmap.
    auto canvas =
        host::make<host::BitmapData>(host::onPowerOfTwoCanvas(data->premultipliedPixels(), width, height));
    return fromLaidOut(context, std::move(canvas), width, height, true, generateMipMaps,
                       optimizeForRenderToTexture, scale);
}

Ref<Texture> Texture::fromCanvas(Ref<host::BitmapData> canvas, std::int32_t width, std::int32_t height,
                                 bool generateMipMaps, bool optimizeForRenderToTexture, double scale) {
    checkSize(canvas->width(), canvas->height());
    // Sides below 1 are refused before they reach getNextPowerOfTwo. A 100 x 60 picture needs
    // exactly 128 x 64; a 256 x 64 canvas is refused although the picture would fit.
    if (width < 1 || height < 1 || canvas->width() != utils::getNextPowerOfTwo(width) ||
        canvas->height() != utils::getNextPowerOfTwo(height))
        throw host::ArgumentError(std::string(messages::CANVAS_SIZE) + host::formatNumber(canvas->width()) +
                                  "x" + host::formatNumber(canvas->height()) + " canvas for a " +
                                  host::formatNumber(width) + "x" + host::formatNumber(height) + " picture");
    return fromLaidOut(requireContext(), std::move(canvas), width, height, true, generateMipMaps,
                       optimizeForRenderToTexture, scale);
}

Ref<Texture> Texture::fromColor(std::int32_t width, std::int32_t height, std::uint32_t color,
                                bool optimizeForRenderToTexture, double scale) {
    // Resolved once and passed on, since fromBitmapData does not replace a scale of 0 or less.
    scale = sizedScale(scale);
    const auto [pixelWidth, pixelHeight] = toPixels(width, height, scale);
    auto bitmap = host::make<host::BitmapData>(pixelWidth, pixelHeight, true, color);
    // The bitmap is in pixels, so the scale must go along: 32 x 32 points at scale 2 make a 64 x
    // 64 bitmap that again measures 32 x 32 points.
    Ref<Texture> texture = fromBitmapData(bitmap, false, optimizeForRenderToTexture, scale);
    // With restoration on, the texture keeps the bitmap (or its own canvas of it).
    if (!core::CurrentInstance::handleLostContext()) bitmap->dispose();
    return texture;
}

Ref<Texture> Texture::empty(std::int32_t width, std::int32_t height, bool premultipliedAlpha,
                            bool optimizeForRenderToTexture, double scale) {
    scale = sizedScale(scale);
    const auto [sourceWidth, sourceHeight] = toPixels(width, height, scale);
    // 50 points at scale 2 are 100 pixels, which need a 128 pixel side; the region returned at the
    // end then shows 50 points of it.
    const std::int32_t textureWidth = utils::getNextPowerOfTwo(sourceWidth);
    const std::int32_t textureHeight = utils::getNextPowerOfTwo(sourceHeight);
    host::GpuContext& context = requireContext();
    // Drawn into or uploaded at level 0 only.
    Ref<host::GpuTexture> base = context.createTexture(
        textureWidth, textureHeight, host::GpuTextureFormat::Bgra, optimizeForRenderToTexture, 0, 1);
    auto texture =
        host::make<ConcreteTexture>(base, host::GpuTextureFormat::Bgra, textureWidth, textureHeight, false,
                                    premultipliedAlpha, optimizeForRenderToTexture, scale);
    return wrapToSize(texture, textureWidth == sourceWidth && textureHeight == sourceHeight, width, height);
}

Ref<Texture> Texture::fromTexture(Ref<Texture> texture, const std::optional<Rectangle>& region,
                                  const std::optional<Rectangle>& frame) {
    // The false marks the region as not owning the texture, unlike the regions wrapToSize makes.
    return host::make<SubTexture>(std::move(texture), region, false, frame);
}

Ref<ConcreteTexture> Texture::fromTxcData(host::ByteArray data, double scale, bool useMipMaps,
                                          ReadyCallback loadAsync) {
    host::GpuContext& context = requireContext();
    // Parsed before a device texture is created, so malformed data throws with nothing to free.
    TxcData record(std::move(data));
    // Read before loadAsync is moved from at the end; the upload and the callback must agree on
    // it.
    const bool async = static_cast<bool>(loadAsync);
    Ref<host::GpuTexture> base =
        createAndUpload(context, record.width(), record.height(), record.format(), false,
                        record.numTextures(), [&](host::GpuTexture& texture) {
                            texture.uploadCompressedTextureFromByteArray(record.data().bytes(), 0, async);
                        });
    // The levels in the container are allocated and uploaded whatever useMipMaps says; it only
    // decides whether the texture counts as mip mapped. A container with a single level never
    // does.
    auto texture = host::make<ConcreteTexture>(base, record.format(), record.width(), record.height(),
                                               useMipMaps && record.numTextures() > 1, false, false, scale);
    if (core::CurrentInstance::handleLostContext()) texture->restoreOnLostContext(record);
    // Registering after the upload has started is early enough, because the pixels arrive on a
    // later loop turn.
    if (async) texture->whenReady(std::move(loadAsync));
    return texture;
}

}  // namespace prism::textures
