/*
 * Restores the four shared screen metrics to the values their declarations give.
 */
#include "game/states/GameStates.h"

namespace game::states {

void GameStates::reset() {
    gameScaleFactor = 0;
    xDev = 0;
    sW = std::numeric_limits<double>::quiet_NaN();
    sH = std::numeric_limits<double>::quiet_NaN();
}

}  // namespace game::states
