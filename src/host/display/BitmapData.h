#pragma once
// A bitmap of the native layer: pixels stored premultiplied as 0xAARRGGBB words, row-major, top row
// first. The storage is exactly what cairo draws into and what the GPU takes as "bgra" on a
// little-endian machine, so drawing and uploads need no conversion. The getters and setters speak the
// platform's straight (unmultiplied) colours; values with low alpha therefore lose precision on the way
// through storage, as they do on the platform.
//
// A non-transparent bitmap keeps every pixel opaque: colours written into it lose their alpha.
// After dispose() every operation raises ArgumentError "Invalid BitmapData.".
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/core/Ref.h"
#include "host/geom/Matrix.h"
#include "host/display/PixelBuffer.h"
#include "host/geom/Rectangle.h"

namespace host {

class Canvas;
class NativeDisplayObject;

class BitmapData : public RefCounted {
public:
    // Larger bitmaps are refused: by the constructor, and by decoders before they allocate anything.
    static constexpr int kMaxDimension = 8192;
    static constexpr std::int64_t kMaxPixels = std::int64_t{8192} * 2048;
    static bool fitsLimits(std::int64_t width, std::int64_t height);

    // Raises ArgumentError "Invalid BitmapData." unless 1 <= width, height and the size fits the limits.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    // Adopts already premultiplied pixels (a decoder's output) without copying them.
    explicit BitmapData(PixelBuffer pixels, bool transparent = true);

    int width() const;
    int height() const;
    bool transparent() const;
    geom::Rectangle rect() const;

    // Straight colours; a pixel outside the bitmap reads 0.
    std::uint32_t getPixel(int x, int y) const;    // 0xRRGGBB
    std::uint32_t getPixel32(int x, int y) const;  // 0xAARRGGBB
    // A pixel outside the bitmap is ignored.
    void setPixel32(int x, int y, std::uint32_t argb);

    // Writes straight 0xAARRGGBB words stored big-endian (the byte array's default order) row by row
    // across `rect` clipped to the bitmap, and returns the number of bytes used. When the bytes run out
    // the pixels written so far stay and RangeError "End of file was encountered." is raised.
    std::size_t setPixels(const geom::Rectangle& rect, std::span<const std::uint8_t> bytes);

    void fillRect(const geom::Rectangle& rect, std::uint32_t argb);
    // Replaces the destination pixels by those of `sourceRect` (alpha included); `source` may be this
    // bitmap, with overlapping areas.
    void copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint);

    // Draws `source` through `matrix` with source-over blending: nearest-pixel sampling, or bilinear
    // with `smoothing`. The source's edge pixels extend to the edge of its transformed rectangle.
    void draw(const BitmapData& source, const geom::Matrix& matrix = {}, bool smoothing = false);
    // Draws a native display object and its children, anti-aliased, through `matrix`. The object's own
    // position and scale are not applied (the caller's matrix takes their place), its children's are.
    void draw(const NativeDisplayObject& source, const geom::Matrix& matrix = {});

    // Frees the pixels. Idempotent.
    void dispose();
    bool isDisposed() const { return mDisposed; }

    // The premultiplied storage described above, for uploads and encoders.
    std::span<const std::uint32_t> premultipliedPixels() const;
    // Grows with every change of the pixels, so a compositor can tell a stale raster.
    std::uint64_t version() const { return mVersion; }

private:
    friend class Canvas;
    void requireValid() const;
    std::uint32_t stored(std::uint32_t argb) const;  // straight colour -> storage form
    std::uint32_t* row(int y) { return mPixels.data() + static_cast<std::size_t>(y) * mWidth; }
    const std::uint32_t* row(int y) const { return mPixels.data() + static_cast<std::size_t>(y) * mWidth; }
    [[nodiscard]] bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; }

    int mWidth;
    int mHeight;
    bool mTransparent;
    bool mDisposed = false;
    std::uint64_t mVersion = 0;
    std::vector<std::uint32_t> mPixels;
};

}  // namespace host
