#pragma once

#include <filesystem>
#include <string>

#include "AssetPlan.h"
#include "Speaker.h"

namespace makeassets {

// Makes the MP3 of one sound: the voice spoken by the Speaker, synthesised sounds around it, each part
// brought to its level in the mix, encoded by lame. Encodings are kept in a cache folder under the hash of
// their recipe (the stamp), so a sound whose text and synthesis are unchanged is copied instead of made
// again, also across build folders.
class SoundMaker {
public:
    explicit SoundMaker(std::filesystem::path cacheDir);

    // Returns true when the cached encoding was reused.
    bool make(const SoundDesign& design, const std::filesystem::path& target) const;

    static std::string recipeOf(const SoundDesign& design);

private:
    Wave mix(const SoundDesign& design, const std::string& scratch) const;

    std::filesystem::path mCacheDir;
    Speaker mSpeaker;
};

}  // namespace makeassets
