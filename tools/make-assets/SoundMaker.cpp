#include "SoundMaker.h"

#include <cstdint>
#include <cstdio>
#include <thread>

#include "Process.h"
#include "Synth.h"
#include "Wave.h"

namespace makeassets {
namespace {

// Bump when the synthesis, the levels or the encoding change, so cached encodings are made again (the
// voice's settings are part of the recipe already).
constexpr std::string_view kRecipeVersion = "mix=2;lame=m64;synth=1";
constexpr int kRate = 22050;
constexpr double kShortestSound = 0.6;

// The mix, as Wave::loudness of each part: every voice alike; the music so far under them that, played at
// the game's music volume (0.3, about -10.5 dB), it sits about 17 dB below the voices; the effects and
// instruments in between.
constexpr double kVoiceLoudness = -20;
constexpr double kEffectLoudness = -25;
constexpr double kMusicLoudness = -27;
// Headroom for the encoder, whose decoded peaks can overshoot the samples it was given.
constexpr double kPeakCeilingDb = -3;
// Before and after every sound but the looping music, so no start or end is clipped by the player.
constexpr double kEdgeSilence = 0.08;
// Between a synthesised sound and the voice.
constexpr double kPartGap = 0.1;

bool isMusic(Sfx sfx) {
    return sfx >= Sfx::MenuMusic;
}

Wave levelled(Wave wave, double loudness) {
    // Limiting a voice with sharp peaks takes a little off its loudest syllables too: measuring again and
    // limiting again converges on the loudness with the peaks kept under the ceiling.
    for (int pass = 0; pass < 3; ++pass) {
        wave.setLoudness(loudness);
        wave.limit(kPeakCeilingDb);
    }
    return wave;
}

std::string hexHash(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

std::string uniqueSuffix() {
    return std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
}

}  // namespace

SoundMaker::SoundMaker(std::filesystem::path cacheDir) : mCacheDir(std::move(cacheDir)), mSpeaker(kRate) {
    std::filesystem::create_directories(mCacheDir);
}

std::string SoundMaker::recipeOf(const SoundDesign& design) {
    return std::string(kRecipeVersion) + "|" + (design.text.empty() ? "" : Speaker::settings()) + "|" +
           std::string(design.text) + "|" + std::to_string(static_cast<int>(design.before)) + "|" +
           std::to_string(static_cast<int>(design.after));
}

Wave SoundMaker::mix(const SoundDesign& design, const std::string& scratch) const {
    const Synth synth(kRate);
    Wave wave{kRate, {}};
    auto add = [&wave](const Wave& part) {
        if (part.samples.empty()) return;
        if (!wave.samples.empty()) wave.appendSilence(kPartGap);
        wave.append(part);
    };
    auto effect = [&synth](Sfx sfx) {
        return levelled(synth.render(sfx), isMusic(sfx) ? kMusicLoudness : kEffectLoudness);
    };
    add(effect(design.before));
    if (!design.text.empty()) add(levelled(mSpeaker.speak(design.text, scratch), kVoiceLoudness));
    add(effect(design.after));
    // The music loops: silence at its ends would be a gap in every round.
    if (isMusic(design.after)) return wave;
    wave.prependSilence(kEdgeSilence);
    wave.appendSilence(std::max(kEdgeSilence, kShortestSound - wave.seconds()));
    return wave;
}

bool SoundMaker::make(const SoundDesign& design, const std::filesystem::path& target) const {
    const std::string key = hexHash(recipeOf(design));
    const std::filesystem::path cached = mCacheDir / (key + ".mp3");
    const bool reused = std::filesystem::exists(cached);
    if (!reused) {
        const std::string tmp = (mCacheDir / ("tmp-" + key + "-" + uniqueSuffix())).string();
        mix(design, tmp).write(tmp + ".wav");
        Process::run({"lame", "--quiet", "-m", "m", "-b", "64", tmp + ".wav", tmp + ".mp3"});
        std::filesystem::remove(tmp + ".wav");
        // Renaming into place keeps the cache whole when two builds share it.
        std::filesystem::rename(tmp + ".mp3", cached);
    }
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(cached, target, std::filesystem::copy_options::overwrite_existing);
    return reused;
}

}  // namespace makeassets
