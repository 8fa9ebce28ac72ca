/*
 * Validates texel data and hands it to the backend level by level, from a pixel span or a TXC
 * container. Both paths finish their checks before markLevel records a level in mLevelsUploaded,
 * and its result goes to the backend with the pixels as the last usable level. The async path
 * parses and checks within the call, then leaves the device work and the event to a job on the
 * main scheduler.
 */
#include "host/gpu/GpuTexture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#include "host/core/Error.h"
#include "host/core/Scheduler.h"
#include "host/gpu/GpuContext.h"
#include "host/gpu/TxcContainer.h"

namespace host {

// TXC's B, G, R, A bytes are read as ARGB32 words only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

namespace {

std::string size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

GpuTexture::GpuTexture(GpuObjectKey, GpuContext& context, GpuHandle handle, int width, int height,
                       GpuTextureFormat format, bool optimizeForRenderToTexture, int levels)
    : GpuResource(context, GpuResourceKind::Texture, handle),
      mWidth(width),
      mHeight(height),
      mFormat(format),
      mOptimizeForRenderToTexture(optimizeForRenderToTexture),
      mLevels(levels) {}

int GpuTexture::chainLength(int width, int height) {
    // For 256 x 64 the larger side has bit width 9, giving levels 0 to 8, from 256 down to 1.
    return std::bit_width(static_cast<unsigned>(std::max(width, height)));
}

// Sets the level's bit and counts the unbroken run of ones from bit 0. After levels 0 and 2 the
// mask is 101 and the result 0; adding level 1 makes it 111 and the result 2. While level 0 is
// absent the result is -1.
int GpuTexture::markLevel(int level) {
    mLevelsUploaded |= 1u << level;
    return std::countr_one(mLevelsUploaded) - 1;
}

void GpuTexture::uploadFromPixels(std::span<const std::uint32_t> pixels, int sourceWidth, int sourceHeight,
                                  int level) {
    GpuBackend& backend = device("GpuTexture.uploadFromPixels");
    if (mFormat != GpuTextureFormat::Bgra)
        throw ArgumentError("GpuTexture.uploadFromPixels: a " + std::string(toString(mFormat)) +
                            " texture takes TXC data only");
    // Must precede the shifts by `level` here and in markLevel, which are undefined for a negative
    // count.
    if (level < 0 || level >= levelCount())
        throw ArgumentError("GpuTexture.uploadFromPixels: level " + std::to_string(level) + " is outside 0.." +
                            std::to_string(levelCount() - 1));
    // The shorter side reaches zero first: level 2 of 8 x 2 is 2 x 1, not 2 x 0.
    const int w = std::max(1, mWidth >> level), h = std::max(1, mHeight >> level);
    if (sourceWidth < w || sourceHeight < h)
        throw ArgumentError("GpuTexture.uploadFromPixels: the source " + size(sourceWidth, sourceHeight) +
                            " is smaller than level " + std::to_string(level) + " (" + size(w, h) + ")");
    // Both sides are at least 1 by now, so the casts cannot wrap, and widening first keeps the
    // product from overflowing int.
    if (pixels.size() < static_cast<std::size_t>(sourceWidth) * static_cast<std::size_t>(sourceHeight))
        throw ArgumentError("GpuTexture.uploadFromPixels: " + std::to_string(pixels.size()) +
                            " pixels are fewer than " + size(sourceWidth, sourceHeight));

    // The source width is passed as the row stride, so a 300-wide canvas can fill a 256-wide
    // level.
    backend.uploadTexture(handle(), level, w, h, pixels, sourceWidth, markLevel(level));
    countTextureUpload();
}

void GpuTexture::checkContainer(const TxcContainer& container) const {
    if (container.format() != mFormat || container.width() != mWidth || container.height() != mHeight)
        throw ArgumentError("GpuTexture.uploadCompressedTextureFromByteArray: the data holds a " +
                            std::string(toString(container.format())) + " " +
                            size(container.width(), container.height()) + " texture, not " +
                            std::string(toString(mFormat)) + " " + size(mWidth, mHeight));
    // Fewer levels than the texture has are accepted; the others keep whatever upload state they
    // had.
    const auto levels = static_cast<int>(container.levels().size());
    if (levels > mLevels)
        throw ArgumentError("GpuTexture.uploadCompressedTextureFromByteArray: the data holds " +
                            std::to_string(levels) + " levels, the texture " + std::to_string(mLevels));
}

// Expects a container that passed checkContainer, which keeps each level's number below mLevels.
void GpuTexture::uploadContainer(GpuBackend& backend, const TxcContainer& container) {
    for (const TxcLevel& level : container.levels()) {
        const int maxLevel = markLevel(level.level);
        if (mFormat != GpuTextureFormat::Bgra) {
            backend.uploadCompressedTexture(handle(), level.level, level.width, level.height, mFormat, level.bytes,
                                            maxLevel);
            continue;
        }
        // B, G, R, A bytes are ARGB32 words on a little-endian machine.
        std::vector<std::uint32_t> argb(level.bytes.size() / 4);
        // Copied because container bytes need not be aligned for 32-bit words; parse has made the
        // size exactly width x height x 4.
        std::memcpy(argb.data(), level.bytes.data(), level.bytes.size());
        backend.uploadTexture(handle(), level.level, level.width, level.height, argb, level.width, maxLevel);
    }
    // Counts once per container, however many levels it held.
    countTextureUpload();
}

void GpuTexture::uploadCompressedTextureFromByteArray(std::span<const std::uint8_t> data, std::size_t offset,
                                                      bool async) {
    GpuBackend& backend = device("GpuTexture.uploadCompressedTextureFromByteArray");
    // An offset equal to the size passes here and leaves an empty span, which parse rejects as too
    // short for the header.
    if (offset > data.size())
        throw RangeError("GpuTexture.uploadCompressedTextureFromByteArray: offset " + std::to_string(offset) +
                         " is past the " + std::to_string(data.size()) + " bytes");
    if (!async) {
        const TxcContainer container = TxcContainer::parse(data.subspan(offset));
        checkContainer(container);
        return uploadContainer(backend, container);
    }
    // The caller may change its bytes once the call returns: the job keeps its own copy.
    struct Job {
        std::vector<std::uint8_t> bytes;
        // Its levels are views into `bytes`, which must therefore stay unchanged and live as long.
        TxcContainer container;
    };
    auto job = std::make_shared<Job>();
    job->bytes.assign(data.begin() + static_cast<std::ptrdiff_t>(offset), data.end());
    // Parsed from the copy, not from `data`, so that the views outlast the call.
    job->container = TxcContainer::parse(job->bytes);
    checkContainer(job->container);
    // The job is shared by pointer, as a copied Job would have levels pointing into the first
    // one's bytes.
    Scheduler::main().post([self = Ref<GpuTexture>(this), job] {
        // A texture disposed or lost meanwhile has nothing to get ready.
        if (self->isDisposed() || !self->liveContext()) return;
        // The backend is fetched again because the reference taken during the call may no longer
        // be valid on a later turn.
        self->uploadContainer(self->device("GpuTexture.uploadCompressedTextureFromByteArray"), job->container);
        Event ready{std::string(TEXTURE_READY)};
        self->dispatchEvent(ready);
    });
}

}  // namespace host
