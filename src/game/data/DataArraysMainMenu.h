#pragma once

#include "game/data/TableTypes.h"

namespace game::data {

// Voices of the main menu and its two creatures. mainMenuElements[i] and mainMenuElementsSounds[i] belong
// to the same creature (0 the ladybug, 1 the caterpillar); mainMenuItemsSounds[0] is the title picture's,
// [1]..[3] the games', [4] the sub-menu prompt.
struct DataArraysMainMenu {
    DataArraysMainMenu() = delete;

    static const StringTable mainMenuItemsSounds;
    static const StringTable mainMenuElements;
    static const StringTable mainMenuElementsSounds;
};

}  // namespace game::data
