/*
 * Draws a number from the host's random source and uses it as an index into a fixed table of
 * voices.
 */
#include "game/soundControl/GetRandomSound.h"

#include <cmath>

#include "game/data/RandomSoundData.h"
#include "host/core/Numbers.h"
#include "host/stage/Random.h"

namespace game::soundControl {

std::int32_t GetRandomSound::myRandNumber(std::int32_t min, std::int32_t max) {
    const double span = static_cast<double>(max) - static_cast<double>(min);
    // With (0, 3), r = 0.5 gives floor(2.0) = 2 and r = 0.9 gives floor(3.2) = 3.
    return host::toInt32(min + std::floor(host::Random::next() * span + 0.5));
}

std::string_view GetRandomSound::getRandomSound(std::string_view type) {
    if (type == "yes") return data::RandomSoundData::gameYesSoundsArray[static_cast<std::size_t>(myRandNumber(0, 2))];
    return data::RandomSoundData::gameNoSoundsArray[static_cast<std::size_t>(myRandNumber(0, 3))];
}

}  // namespace game::soundControl
