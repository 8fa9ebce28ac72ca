#pragma once

#include <filesystem>
#include <vector>

namespace makeassets {

// Mono audio as floats in [-1, 1], read from and written to 16-bit PCM WAV files.
struct Wave {
    int rate = 22050;
    std::vector<float> samples;

    static Wave read(const std::filesystem::path& file);
    void write(const std::filesystem::path& file) const;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    void appendSilence(double seconds);
    void append(const Wave& other);
    // Scales so that the loudest sample reaches peak.
    void normalise(float peak);
    // Ramps both ends over the given time so a loop or a cut never clicks.
    void fadeEnds(double seconds);
};

}  // namespace makeassets
