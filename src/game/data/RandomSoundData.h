#pragma once

#include "game/data/TableTypes.h"

namespace game::data {

// Praise and retry voices shared by all games. Entry 3 of the praise voices ("wellDone") is never drawn at
// random: a game plays it when a whole screen is solved.
struct RandomSoundData {
    RandomSoundData() = delete;

    static const StringTable gameYesSoundsArray;
    static const StringTable gameNoSoundsArray;
};

}  // namespace game::data
