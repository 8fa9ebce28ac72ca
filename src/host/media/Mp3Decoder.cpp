/*
 * Decodes a whole MP3 from memory through one mpg123 handle. openFeed() prepares a handle that may
 * only produce the mixer's format; decode() feeds it the bytes in one go, then reads chunks until
 * the library wants more input. Failures found here leave as a PlatformError starting with the
 * sound's name, and the handle's owner frees it on return and throw alike.
 */
#include "host/media/Mp3Decoder.h"

#include <mpg123.h>

#include <memory>
#include <string>

#include "host/core/Error.h"

namespace host {

namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

PlatformError failure(std::string_view name, std::string_view problem) {
    return PlatformError(std::string(name) + ": " + std::string(problem));
}

Handle openFeed(std::string_view name) {
    // Since 1.27 the library initialises itself; the call stays for older builds and is thread-safe.
    static const int initialised = mpg123_init();
    // The result is static, so a failed initialisation is reported again on each later call.
    if (initialised != MPG123_OK) throw failure(name, mpg123_plain_strerror(initialised));

    int error = MPG123_OK;
    Handle handle(mpg123_new(nullptr, &error));
    if (!handle) throw failure(name, mpg123_plain_strerror(error));
    mpg123_handle* mh = handle.get();
    // Only the mixer's format is allowed, so the library converts rate and channel count itself.
    if (mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK || mpg123_format_none(mh) != MPG123_OK ||
        mpg123_format(mh, PcmBuffer::kSampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_open_feed(mh) != MPG123_OK)
        throw failure(name, mpg123_strerror(mh));
    return handle;
}

}  // namespace

PcmBuffer Mp3Decoder::decode(std::span<const std::uint8_t> bytes, std::string_view name) {
    constexpr std::size_t kChunkSamples = 16384;
    // Counts samples of both channels: 600 s * 44100 * 2 = 52,920,000.
    constexpr auto kMaxSamples =
        static_cast<std::size_t>(kMaxDurationSeconds * PcmBuffer::kSampleRate * PcmBuffer::kChannels);

    Handle handle = openFeed(name);
    mpg123_handle* mh = handle.get();
    if (!bytes.empty() && mpg123_feed(mh, bytes.data(), bytes.size()) != MPG123_OK)
        throw failure(name, mpg123_strerror(mh));

    PcmBuffer pcm;
    std::vector<std::int16_t>& out = pcm.samples;
    for (;;) {
        const std::size_t filled = out.size();
        // Grow by a full chunk for the library to write into, then cut back to what it wrote: 4608
        // bytes done keeps 2304 new samples.
        out.resize(filled + kChunkSamples);
        std::size_t doneBytes = 0;
        const int result = mpg123_read(mh, out.data() + filled, kChunkSamples * sizeof(std::int16_t), &doneBytes);
        out.resize(filled + doneBytes / sizeof(std::int16_t));
        // Checked after each chunk, so a stream overshoots the limit by at most 16384 samples
        // before it is refused.
        if (out.size() > kMaxSamples) throw failure(name, "longer than the sound length limit");
        // A new-format result only announces the output format; reading simply goes on.
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT) continue;
        // Everything was fed at once, so asking for more input means the stream has ended.
        if (result == MPG123_NEED_MORE || result == MPG123_DONE) break;
        throw failure(name, mpg123_strerror(mh));
    }
    if (out.empty()) throw failure(name, "no MPEG audio frames");
    out.shrink_to_fit();
    return pcm;
}

}  // namespace host
