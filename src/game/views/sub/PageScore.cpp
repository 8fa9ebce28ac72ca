/*
 * Remembers whether the current pick-up took a point, so sendBack() returns it at most once and
 * raise() forgets it.
 */
#include "game/views/sub/PageScore.h"

namespace game::views::sub {

void PageScore::pickUp(bool fromOwnTarget) {
    mPickUpCost = fromOwnTarget;
    if (fromOwnTarget) --mScore;
}

bool PageScore::raise() {
    mPickUpCost = false;
    return ++mScore == mGoal;
}

void PageScore::sendBack() {
    if (mPickUpCost) ++mScore;
    mPickUpCost = false;
}

}  // namespace game::views::sub
