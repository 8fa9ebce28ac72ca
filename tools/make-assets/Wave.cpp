/*
 * Loads, stores and reshapes mono samples. The editing methods change the samples in place and
 * turn seconds into whole samples with the wave's rate, dropping fractions. Their order matters:
 * setLoudness may lift peaks past full scale, limit pulls them down to a ceiling, and write clips
 * whatever is still beyond the range.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace makeassets {
namespace {

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened to unsigned first, since shifting it by 24 as an int could run into
    // the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

void put32(std::ofstream& out, std::uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}
void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}

}  // namespace

Wave Wave::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    auto fail = [&](const char* why) { return std::runtime_error(file.string() + ": " + why); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw fail("not a WAV file");
    Wave wave;
    bool haveFormat = false;
    for (std::size_t pos = 12; pos + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + pos;
        // Streaming writers leave the data size unset: take what the file holds.
        const std::size_t size = std::min<std::size_t>(le32(chunk + 4), bytes.size() - pos - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            // Offsets count from the chunk's start, including its 8-byte header: format tag at 8,
            // channels at 10, bits per sample at 22.
            if (le16(chunk + 8) != 1 || le16(chunk + 10) != 1 || le16(chunk + 22) != 16)
                throw fail("only 16-bit mono PCM is read");
            wave.rate = static_cast<int>(le32(chunk + 12));
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) throw fail("data before format");
            // A lone odd byte at the end is ignored. Dividing by 32768 maps the lowest value,
            // -32768, to exactly -1.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wave.samples.push_back(static_cast<std::int16_t>(le16(chunk + 8 + i)) / 32768.0f);
            return wave;
        }
        // Chunks are padded to an even length and the padding is not part of the size: a size of 5
        // moves on by 14 bytes.
        pos += 8 + size + (size & 1);
    }
    throw fail("no audio data");
}

void Wave::write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // This field counts everything after itself: 4 bytes for WAVE, 24 for the format chunk and 8
    // for the data header, plus the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate * 2));
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : samples)
        put16(out, static_cast<std::uint16_t>(
                       static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    if (!out) throw std::runtime_error(file.string() + ": cannot write");
}

void Wave::prependSilence(double seconds) {
    samples.insert(samples.begin(), static_cast<std::size_t>(seconds * rate), 0.0f);
}

void Wave::appendSilence(double seconds) {
    samples.resize(samples.size() + static_cast<std::size_t>(seconds * rate), 0.0f);
}

void Wave::append(const Wave& other) {
    if (other.rate != rate) throw std::runtime_error("cannot join sounds of different rates");
    samples.insert(samples.end(), other.samples.begin(), other.samples.end());
}

float Wave::peak() const {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    return loudest;
}

void Wave::normalise(float target) {
    const float loudest = peak();
    if (loudest > 0)
        for (float& s : samples) s *= target / loudest;
}

double Wave::loudness() const {
    // Short blocks: where they fall on a word hardly matters, so the same sound measures the same with or
    // without silence before it.
    const std::size_t block = std::max<std::size_t>(1, std::min(samples.size(), std::size_t(rate / 50)));
    std::vector<double> powers;
    for (std::size_t start = 0; start + block <= samples.size(); start += block) {
        double sum = 0;
        for (std::size_t i = start; i < start + block; ++i) sum += double(samples[i]) * samples[i];
        powers.push_back(sum / block);
    }
    auto gatedMean = [&powers](double floor) {
        double sum = 0;
        std::size_t count = 0;
        for (double p : powers)
            if (p > floor) sum += p, ++count;
        return count == 0 ? 0.0 : sum / count;
    };
    const double absoluteGate = std::pow(10.0, -70 / 10.0);
    // The first pass finds the mean above the absolute gate, and a tenth of it becomes the gate
    // for the second. Powers 0.1, 0.1 and 0.001 average 0.067, so the gate is 0.0067, the quiet
    // block drops out and the result is 0.1, or -10 dB.
    const double mean = gatedMean(absoluteGate) * std::pow(10.0, -10 / 10.0);
    const double power = gatedMean(std::max(absoluteGate, mean));
    return power > 0 ? 10 * std::log10(power) : -INFINITY;
}

void Wave::setLoudness(double dbfs) {
    const double now = loudness();
    // For silence the gain would be infinite, and multiplying zeros by it would give NaN.
    if (!std::isfinite(now)) return;
    // Divided by 20, not 10, because this scales amplitude rather than power: going from -26 to
    // -20 dB roughly doubles each sample.
    const auto gain = static_cast<float>(std::pow(10.0, (dbfs - now) / 20));
    for (float& s : samples) s *= gain;
}

void Wave::limit(double ceilingDb) {
    const auto ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20));
    // The gain each sample needs, then smoothed so that it only ever goes lower: recovering over
    // ~50 ms after a peak and falling over ~3 ms before one.
    std::vector<float> gain(samples.size(), 1.0f);
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::fabs(samples[i]) > ceiling) gain[i] = ceiling / std::fabs(samples[i]);
    const float release = 1.0f / (0.05f * static_cast<float>(rate));
    const float attack = 1.0f / (0.003f * static_cast<float>(rate));
    // Each sample recovers a fixed share of the missing gain. With a gain of 0.5 at a peak, about
    // 0.82 is reached 50 ms later. Taking the minimum keeps every sample at or below the gain it
    // needs.
    for (std::size_t i = 1; i < gain.size(); ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + (1 - gain[i - 1]) * release);
    // The same backwards, so the gain is already falling before the peak. The loop's test also
    // lets empty and one-sample waves through untouched.
    for (std::size_t i = gain.size(); i-- > 1;)
        gain[i - 1] = std::min(gain[i - 1], gain[i] + (1 - gain[i]) * attack);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gain[i];
}

std::pair<std::size_t, std::size_t> Wave::audible(double thresholdDbfs) const {
    const auto threshold = static_cast<float>(std::pow(10.0, thresholdDbfs / 20));
    auto heard = [threshold](float s) { return std::fabs(s) > threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), heard);
    if (first == samples.end()) return {0, 0};
    // base() of a reverse iterator points one past the element found, which gives the exclusive
    // end: 0, 0.5, 0.5, 0 with a threshold of 0.1 yields {1, 3}.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), heard).base();
    return {static_cast<std::size_t>(first - samples.begin()),
            static_cast<std::size_t>(last - samples.begin())};
}

void Wave::trim(double thresholdDbfs) {
    // Silence gives an empty range, so the wave ends up with no samples.
    const auto [first, end] = audible(thresholdDbfs);
    samples = std::vector<float>(samples.begin() + static_cast<std::ptrdiff_t>(first),
                                 samples.begin() + static_cast<std::ptrdiff_t>(end));
}

void Wave::fadeEnds(double seconds) {
    // Limited to half the wave so the two ramps never overlap. If n is 0 the loop is skipped, and
    // with it the division by n.
    const std::size_t n = std::min(samples.size() / 2, static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
}

}  // namespace makeassets
