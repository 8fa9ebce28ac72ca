#pragma once
// MP3 bytes in memory to PCM at the mixer's format (libmpg123 resamples and spreads mono to stereo).
// Encoder delay and padding are trimmed when the file carries the encoder's gapless tag, so a sound lasts
// exactly as long as what was encoded.
#include <cstdint>
#include <span>
#include <string_view>

#include "host/media/PcmBuffer.h"

namespace host {

struct Mp3Decoder {
    Mp3Decoder() = delete;

    // Ten minutes is far above any track the game plays (about 100 MB decoded); a stream that decodes
    // to more is refused rather than allowed to exhaust memory.
    static constexpr double kMaxDurationSeconds = 600;

    // Raises PlatformError "<name>: <problem>" for bytes that hold no MPEG audio, a stream the decoder
    // rejects, or one that exceeds the length limit. Safe to call from any thread.
    static PcmBuffer decode(std::span<const std::uint8_t> bytes, std::string_view name);
};

}  // namespace host
