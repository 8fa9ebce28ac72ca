// The mix as a child hears it, measured on the generated MP3s decoded the way the game decodes them: every
// voice equally loud and well above the music at the volume the game plays it, the effects in between,
// nothing clipping, and a short silence at both ends of every sound but the looping music. The figures
// are printed, for the record of a change to the voice or the levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Wave.h"
#include "assets/AssetFiles.h"
#include "game/soundControl/SoundControl.h"
#include "host/media/Mp3Decoder.h"

namespace assets_test {
namespace {

// Anything quieter is silence: far under the hiss of a room, and above the encoder's noise.
constexpr double kSilenceDbfs = -60;

struct Clip {
    std::string path;
    double loudness = 0;  // dBFS, Wave::loudness
    double peak = 0;      // dBFS
    double leadMs = 0;
    double trailMs = 0;
};

Clip measure(const std::string& path) {
    const std::filesystem::path file = assetsRoot() / path;
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    const host::PcmBuffer pcm = host::Mp3Decoder::decode(bytes, path);
    // The files are mono, spread to both channels by the decoder: the left one is the sound.
    makeassets::Wave wave{host::PcmBuffer::kSampleRate, {}};
    for (std::size_t i = 0; i < pcm.samples.size(); i += host::PcmBuffer::kChannels)
        wave.samples.push_back(pcm.samples[i] / 32768.0f);
    const auto [first, end] = wave.audible(kSilenceDbfs);
    const double msPerSample = 1000.0 / wave.rate;
    return {path, wave.loudness(), 20 * std::log10(wave.peak()), first * msPerSample,
            (wave.samples.size() - end) * msPerSample};
}

struct Range {
    double low = INFINITY;
    double high = -INFINITY;
    double sum = 0;
    int count = 0;

    void add(double v) {
        low = std::min(low, v);
        high = std::max(high, v);
        sum += v;
        ++count;
    }
};

// Every generated sound by its manifest kind: "voice", "voice+sound", "instrument", "music".
class SoundMix : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in(assetsRoot() / "manifest.tsv");
        ASSERT_TRUE(in) << "manifest.tsv is missing: build the generated_assets target";
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t tab = line.find('\t');
            const std::string path = line.substr(0, tab);
            if (path.ends_with(".mp3"))
                sClips[line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1)].push_back(measure(path));
        }
        std::printf("%-12s %6s %24s %8s %8s\n", "kind", "sounds", "loudness dBFS min/mean/max", "spread",
                    "peak max");
        for (const auto& [kind, clips] : sClips) {
            Range loudness, peak;
            for (const Clip& c : clips) loudness.add(c.loudness), peak.add(c.peak);
            std::printf("%-12s %6zu %8.1f %7.1f %7.1f %8.2f %8.1f\n", kind.c_str(), clips.size(),
                        loudness.low, loudness.sum / loudness.count, loudness.high,
                        loudness.high - loudness.low, peak.high);
        }
        std::printf("music at the game's volume %.2f: %+.1f dB\n", kMusicVolume, musicGainDb());
    }

    static const std::vector<Clip>& clips(const std::string& kind) { return sClips[kind]; }
    static Range loudnessOf(const std::string& kind, double gainDb = 0) {
        Range r;
        for (const Clip& c : clips(kind)) r.add(c.loudness + gainDb);
        return r;
    }
    static double musicGainDb() { return 20 * std::log10(kMusicVolume); }

    static constexpr double kMusicVolume = game::soundControl::SoundControl::VOLUME;
    inline static std::map<std::string, std::vector<Clip>> sClips;
};

TEST_F(SoundMix, VoicesAreEquallyLoudAndStandWellAboveTheMusicAsPlayed) {
    ASSERT_GE(clips("voice").size(), 200u);
    ASSERT_EQ(clips("music").size(), 4u);
    const Range voices = loudnessOf("voice");
    const Range music = loudnessOf("music", musicGainDb());
    const Range effects = loudnessOf("instrument");
    std::printf(
        "voices %.1f..%.1f dBFS, music as played %.1f..%.1f dBFS: voices %.1f dB above; effects "
        "%.1f..%.1f dBFS\n",
        voices.low, voices.high, music.low, music.high, voices.low - music.high, effects.low, effects.high);
    EXPECT_LE(voices.high - voices.low, 1.0);
    EXPECT_GE(voices.low - music.high, 15.0);
    // The effects sit between the two: heard over the music, never louder than the voices.
    EXPECT_GT(effects.low, music.high);
    EXPECT_LT(effects.high, voices.low);
    for (const Clip& c : clips("voice+sound")) {
        EXPECT_GT(c.loudness, music.high) << c.path;
        EXPECT_LT(c.loudness, voices.high + 1.0) << c.path;
    }
}

TEST_F(SoundMix, NoSoundClips) {
    for (const auto& [kind, all] : sClips)
        for (const Clip& c : all) EXPECT_LT(c.peak, -1.0) << c.path;
}

// A player that starts or stops a sound a few milliseconds off must not cut a word; a long silence would
// make the answer seem slow.
TEST_F(SoundMix, EverySoundButTheMusicStartsAndEndsWithAShortSilence) {
    for (const auto& [kind, all] : sClips) {
        if (kind == "music") continue;
        for (const Clip& c : all) {
            EXPECT_GE(c.leadMs, 50) << c.path;
            EXPECT_LE(c.leadMs, 100) << c.path;
            EXPECT_GE(c.trailMs, 50) << c.path;
        }
    }
}

}  // namespace
}  // namespace assets_test
