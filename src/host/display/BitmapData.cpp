/*
 * Reads, writes and copies pixels kept as premultiplied words. stored() turns a straight colour
 * into storage form on the way in, and getPixel32() turns it back on the way out. Reads and writes
 * first pass requireValid(), which throws once the bitmap is disposed. Rectangles go through
 * clipped(), so the row loops need no range checks of their own. Writes raise mVersion, either
 * here or when the Canvas behind draw() ends, and Bitmap compares that number to see that it must
 * repaint.
 */
#include "host/display/BitmapData.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "host/display/Argb.h"
#include "host/display/Canvas.h"
#include "host/display/NativeDisplayObject.h"

namespace host {
namespace {

constexpr const char* kInvalidBitmapData = "Invalid BitmapData.";
constexpr const char* kEndOfData = "End of file was encountered.";

// A rectangle in whole pixels, half-open: [x0, x1) x [y0, y1).
struct PixelArea {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
};

// Truncates like the platform, then clips to a width x height bitmap.
PixelArea clipped(const geom::Rectangle& r, int width, int height) {
    // The sums are taken in 64 bits because x + w can exceed the int range. The far edge is
    // derived from the unclipped x: x = -5 and w = 8 on a bitmap 10 wide give [0, 3), not [0, 8).
    std::int64_t x = toInt32(r.x), y = toInt32(r.y);
    std::int64_t w = toInt32(r.width), h = toInt32(r.height);
    return {static_cast<int>(std::clamp<std::int64_t>(x, 0, width)),
            static_cast<int>(std::clamp<std::int64_t>(y, 0, height)),
            static_cast<int>(std::clamp<std::int64_t>(x + w, 0, width)),
            static_cast<int>(std::clamp<std::int64_t>(y + h, 0, height))};
}

}  // namespace

bool BitmapData::fitsLimits(std::int64_t width, std::int64_t height) {
    // The sides are tested before the product, so huge arguments cannot overflow the
    // multiplication. 8192 x 2048 just fits; 8192 x 2049 is refused although each side is allowed.
    return width >= 1 && height >= 1 && width <= kMaxDimension && height <= kMaxDimension &&
           width * height <= kMaxPixels;
}

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : mWidth(width), mHeight(height), mTransparent(transparent) {
    // Must come before the allocation: a negative size would turn into a huge count.
    if (!fitsLimits(width, height)) throw ArgumentError(kInvalidBitmapData);
    mPixels.assign(static_cast<std::size_t>(width) * height, stored(fillColor));
}

BitmapData::BitmapData(PixelBuffer pixels, bool transparent)
    : mWidth(pixels.width), mHeight(pixels.height), mTransparent(transparent), mPixels(std::move(pixels.pixels)) {
    // row() computes addresses from width and height alone, so a buffer of another length would
    // lead it out of the storage.
    if (!fitsLimits(mWidth, mHeight) || mPixels.size() != static_cast<std::size_t>(mWidth) * mHeight)
        throw ArgumentError(kInvalidBitmapData);
    // Sets the alpha byte and leaves the premultiplied colour as it is: 0x80800000 becomes the
    // dark red 0xFF800000.
    if (!transparent)
        for (auto& p : mPixels) p = argb::opaque(p);
}

void BitmapData::requireValid() const {
    if (mDisposed) throw ArgumentError(kInvalidBitmapData);
}

std::uint32_t BitmapData::stored(std::uint32_t argb) const {
    return mTransparent ? argb::premultiply(argb) : argb::opaque(argb);
}

int BitmapData::width() const {
    requireValid();
    return mWidth;
}
int BitmapData::height() const {
    requireValid();
    return mHeight;
}
bool BitmapData::transparent() const {
    requireValid();
    return mTransparent;
}
geom::Rectangle BitmapData::rect() const {
    requireValid();
    return {0, 0, static_cast<double>(mWidth), static_cast<double>(mHeight)};
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    requireValid();
    // At low alpha the value read can differ from the one written: 0x01FF8040 is stored as
    // 0x01010100 and reads back as 0x01FFFF00.
    return contains(x, y) ? argb::unpremultiply(row(y)[x]) : 0;
}

std::uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    requireValid();
    if (!contains(x, y)) return;
    row(y)[x] = stored(argb);
    ++mVersion;
}

std::size_t BitmapData::setPixels(const geom::Rectangle& rect, std::span<const std::uint8_t> bytes) {
    requireValid();
    PixelArea area = clipped(rect, mWidth, mHeight);
    std::size_t used = 0;
    for (int y = area.y0; y < area.y1 && !area.empty(); ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            // `used` never passes the size, so the subtraction cannot wrap. One to three leftover
            // bytes count as the end of the data. The version is raised before the throw because
            // earlier pixels may already have changed.
            if (bytes.size() - used < 4) {
                ++mVersion;
                throw RangeError(kEndOfData);
            }
            const std::uint8_t* b = bytes.data() + used;
            row(y)[x] = stored(std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3]);
            used += 4;
        }
    }
    ++mVersion;
    return used;
}

void BitmapData::fillRect(const geom::Rectangle& rect, std::uint32_t argb) {
    requireValid();
    PixelArea area = clipped(rect, mWidth, mHeight);
    if (area.empty()) return;
    std::uint32_t value = stored(argb);
    for (int y = area.y0; y < area.y1; ++y) std::fill(row(y) + area.x0, row(y) + area.x1, value);
    ++mVersion;
}

void BitmapData::copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint) {
    requireValid();
    source.requireValid();
    // Clip the source rectangle to the source, carry the clipping over to the destination, then clip
    // again against the destination.
    std::int64_t sx = toInt32(sourceRect.x), sy = toInt32(sourceRect.y);
    PixelArea src = clipped(sourceRect, source.mWidth, source.mHeight);
    // Moves the destination by what was cut off the source's left and top: a source x of -3 with a
    // destination x of 10 starts reading at 0 and writing at 13.
    std::int64_t dx = std::int64_t{toInt32(destPoint.x)} + (src.x0 - sx);
    std::int64_t dy = std::int64_t{toInt32(destPoint.y)} + (src.y0 - sy);
    PixelArea dst = clipped({static_cast<double>(dx), static_cast<double>(dy), static_cast<double>(src.width()),
                             static_cast<double>(src.y1 - src.y0)},
                            mWidth, mHeight);
    if (src.empty() || dst.empty()) return;
    // The second clipping is carried back to the source: with dx = -4 the destination starts at 0,
    // so reading starts 4 pixels further right. The copied size is then taken from dst.
    src.x0 += static_cast<int>(dst.x0 - dx);
    src.y0 += static_cast<int>(dst.y0 - dy);

    const bool toOpaque = !mTransparent && source.mTransparent;
    const int count = dst.width();
    // Rows go bottom-up when copying downwards inside one bitmap, so no source row is overwritten
    // before it is read; memmove covers the overlap within a row.
    const bool upwards = &source == this && dst.y0 > src.y0;
    for (int i = 0; i < dst.y1 - dst.y0; ++i) {
        int r = upwards ? dst.y1 - dst.y0 - 1 - i : i;
        const std::uint32_t* from = source.row(src.y0 + r) + src.x0;
        std::uint32_t* to = row(dst.y0 + r) + dst.x0;
        if (toOpaque) {
            // The colour is unpremultiplied before its alpha is dropped, as if written by
            // setPixel32(): 0x80800000 becomes 0xFFFF0000. The other combinations can copy words
            // unchanged, as an opaque pixel is the same in both forms.
            for (int x = 0; x < count; ++x) to[x] = argb::opaque(argb::unpremultiply(from[x]));
        } else {
            std::memmove(to, from, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        }
    }
    ++mVersion;
}

void BitmapData::draw(const BitmapData& source, const geom::Matrix& matrix, bool smoothing) {
    // The canvas raises mVersion in its destructor, so neither draw() does it here.
    Canvas canvas(*this);
    canvas.transform(matrix);
    canvas.paintBitmap(source, smoothing);
}

void BitmapData::draw(const NativeDisplayObject& source, const geom::Matrix& matrix) {
    Canvas canvas(*this);
    canvas.transform(matrix);
    source.paint(canvas);
}

void BitmapData::dispose() {
    mDisposed = true;
    mPixels = {};
    // Disposal counts as a change, so a Bitmap showing this data repaints, now with nothing to
    // show.
    ++mVersion;
}

std::span<const std::uint32_t> BitmapData::premultipliedPixels() const {
    requireValid();
    // A view, not a copy: later writes show through it, and it must not be used after dispose() or
    // the bitmap's end.
    return mPixels;
}

}  // namespace host
