#pragma once

namespace game::views::sub {

// The score of one game 3 page: right placements or taps towards the page's goal.
//
// On the sorting pages lifting a piece out of its own target costs the point it had earned. If that
// drag ends in a send-back the piece flies back into its target, so the point is given back: the score
// then always equals the number of pieces lying in their own targets, and the goal stays reachable.
// Only a right drop can reach the goal, so the completion voice never follows a wrong drop.
class PageScore {
public:
    explicit PageScore(int goal = 0) : mGoal(goal) {}

    // A drag begins; `fromOwnTarget` when the piece lies in the target it belongs to.
    void pickUp(bool fromOwnTarget);
    // A right placement or tap: raises the score; true when it has just reached the goal.
    bool raise();
    // The drag ends in a send-back: the point its pick-up cost, if any, comes back.
    void sendBack();

    int score() const noexcept { return mScore; }
    int goal() const noexcept { return mGoal; }

private:
    int mGoal;
    int mScore = 0;
    // The pick-up of the drag under way took a point.
    bool mPickUpCost = false;
};

}  // namespace game::views::sub
