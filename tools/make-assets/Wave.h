#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace makeassets {

// Mono audio as floats in [-1, 1], read from and written to 16-bit PCM WAV files.
struct Wave {
    int rate = 22050;
    std::vector<float> samples;

    static Wave read(const std::filesystem::path& file);
    void write(const std::filesystem::path& file) const;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    void prependSilence(double seconds);
    void appendSilence(double seconds);
    void append(const Wave& other);
    // The loudest sample's magnitude.
    float peak() const;
    // Scales so that the loudest sample reaches target.
    void normalise(float target);

    // Loudness in dB below full scale: the mean power of the 20 ms blocks that carry sound. Blocks under
    // -70 dBFS, or more than 10 dB under the mean of the others, are left out, so the pauses of a sentence
    // and the tail of a note do not make a sound seem quieter than it is heard (gated loudness, without
    // a frequency weighting). Silence is -infinity.
    double loudness() const;
    // Scales to the given loudness (no change for silence).
    void setLoudness(double dbfs);
    // Turns the gain down around every sample louder than the ceiling (dBFS): ahead of it over a few
    // milliseconds and back up over tens of them, so nothing clips and no click is made. Quieter sounds
    // pass unchanged.
    void limit(double ceilingDb);
    // Where the sound is heard: from the first to past the last sample louder than the threshold; empty
    // for silence.
    std::pair<std::size_t, std::size_t> audible(double thresholdDbfs) const;
    // Cuts the silence at both ends, keeping what audible finds.
    void trim(double thresholdDbfs);
    // Ramps both ends over the given time so a loop or a cut never clicks.
    void fadeEnds(double seconds);
};

}  // namespace makeassets
