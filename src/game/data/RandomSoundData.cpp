/*
 * Provides the praise and retry sound paths as compile-time views over two constant arrays.
 */
#include "game/data/RandomSoundData.h"

namespace game::data {
namespace {

// Add new praise voices with care: one inserted before wellDone would shift it off index 3, the
// entry kept for a solved screen.
constexpr std::string_view kYes[] = {"../assets/game2/sounds/yes1.mp3", "../assets/game2/sounds/yes2.mp3",
                                     "../assets/game2/sounds/yes3.mp3",
                                     "../assets/game2/sounds/wellDone.mp3"};
constexpr std::string_view kNo[] = {"../assets/game2/sounds/no1.mp3", "../assets/game2/sounds/no2.mp3",
                                    "../assets/game2/sounds/no3.mp3", "../assets/game2/sounds/no4.mp3"};

}  // namespace

constinit const StringTable RandomSoundData::gameYesSoundsArray{kYes};
constinit const StringTable RandomSoundData::gameNoSoundsArray{kNo};

}  // namespace game::data
