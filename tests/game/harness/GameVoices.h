#pragma once
// The answers every game gives, for telling a right move from a wrong one by what sounded: praise (one
// of the first three "yes" voices, drawn at random), the completion voice that ends a solved page, and
// the retry voices.
#include <algorithm>
#include <string_view>

#include "game/data/RandomSoundData.h"

namespace game::test {

inline std::string_view wellDoneVoice() {
    return data::RandomSoundData::gameYesSoundsArray[3];
}

inline bool isPraise(std::string_view url) {
    const auto yes = data::RandomSoundData::gameYesSoundsArray.first(3);
    return std::find(yes.begin(), yes.end(), url) != yes.end();
}

inline bool isRetry(std::string_view url) {
    const auto& no = data::RandomSoundData::gameNoSoundsArray;
    return std::find(no.begin(), no.end(), url) != no.end();
}

}  // namespace game::test
