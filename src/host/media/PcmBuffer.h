#pragma once
// Decoded sound in the one format the mixer plays: interleaved stereo, signed 16-bit, 44.1 kHz.
// Converting every sound once at load keeps the mixing loop a plain weighted sum.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

struct PcmBuffer {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    std::vector<std::int16_t> samples;

    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size() / kChannels); }
    double durationMs() const { return msFromFrames(frames()); }

    // Positions are kept in frames so that loops restart on an exact sample; milliseconds are what
    // callers see. A NaN or negative time is the start.
    static std::int64_t framesFromMs(double ms) {
        return ms > 0 ? static_cast<std::int64_t>(std::floor(ms * kSampleRate / 1000.0)) : 0;
    }
    static double msFromFrames(std::int64_t frames) { return frames * 1000.0 / kSampleRate; }
};

}  // namespace host
