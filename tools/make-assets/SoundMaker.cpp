#include "SoundMaker.h"

#include <cstdint>
#include <cstdio>
#include <thread>

#include "Process.h"
#include "Synth.h"
#include "Wave.h"

namespace makeassets {
namespace {

// Bump when the synthesis or the voice settings change, so cached encodings are made again.
constexpr std::string_view kRecipeVersion = "voice=en-us,s140,p60;lame=m64;synth=1";
constexpr int kRate = 22050;
constexpr double kShortestSound = 0.6;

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

SoundMaker::SoundMaker(std::filesystem::path cacheDir) : mCacheDir(std::move(cacheDir)) {
    std::filesystem::create_directories(mCacheDir);
}

std::string SoundMaker::recipeOf(const SoundDesign& design) {
    return std::string(kRecipeVersion) + "|" + std::string(design.text) + "|" +
           std::to_string(static_cast<int>(design.before)) + "|" +
           std::to_string(static_cast<int>(design.after));
}

bool SoundMaker::make(const SoundDesign& design, const std::filesystem::path& target) const {
    const std::string key = hexHash(recipeOf(design));
    const std::filesystem::path cached = mCacheDir / (key + ".mp3");
    const bool reused = std::filesystem::exists(cached);
    if (!reused) {
        const std::string tmp = (mCacheDir / ("tmp-" + key + "-" + uniqueSuffix())).string();
        const Synth synth(kRate);
        Wave wave = synth.render(design.before);
        if (!wave.samples.empty()) wave.appendSilence(0.1);
        if (!design.text.empty()) {
            Process::run({"espeak-ng", "-v", "en-us", "-s", "140", "-p", "60", "-w", tmp + ".voice.wav",
                          std::string(design.text)});
            Wave voice = Wave::read(tmp + ".voice.wav");
            std::filesystem::remove(tmp + ".voice.wav");
            if (voice.rate != kRate) throw std::runtime_error("espeak-ng spoke at an unexpected rate");
            wave.append(voice);
        }
        const Wave after = synth.render(design.after);
        if (!after.samples.empty() && !wave.samples.empty()) wave.appendSilence(0.1);
        wave.append(after);
        if (wave.seconds() < kShortestSound) wave.appendSilence(kShortestSound - wave.seconds());
        wave.write(tmp + ".wav");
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
