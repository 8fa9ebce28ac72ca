/*
 * Follows one dragged piece from pickUp through follow to drop, hiding it on a hit and flying it
 * back on a miss. Flights are remembered with their homes, so a piece caught on its way back still
 * knows where it belongs.
 */
#include "game/views/sub/Game2PieceDrag.h"

#include <algorithm>

namespace game::views::sub {

using prism::display::DisplayObject;

Game2PieceDrag::Game2PieceDrag(int pieces) : mPieces(pieces) {}

const host::geom::Point* Game2PieceDrag::flyingHome(const DisplayObject& piece) {
    // Ended flights are dropped before the search; otherwise an old entry for the same piece could
    // be found first. The returned pointer is good only until mFlights changes.
    std::erase_if(mFlights, [](const Flight& flight) { return flight.tween->gc; });
    const auto flight = std::ranges::find(mFlights, &piece, &Flight::piece);
    return flight == mFlights.end() ? nullptr : &flight->home;
}

void Game2PieceDrag::pickUp(DisplayObject& piece) {
    // In mid-flight the current position is not home. A piece going back to 100 and caught at 240
    // must keep 100 as its start.
    if (const host::geom::Point* home = flyingHome(piece)) {
        mItemStartX = home->x;
        mItemStartY = home->y;
    } else {
        mItemStartX = piece.x();
        mItemStartY = piece.y();
    }
    // Stops the flight, which would otherwise pull the piece away from the finger.
    motion::MotionTween::killTweensOf(&piece);
    mStartItemDrag = true;
}

void Game2PieceDrag::follow(DisplayObject& piece, const host::geom::Point& finger) {
    // Centres the piece on the finger: at x 100 a piece 60 wide starts at 70.
    piece.setX(finger.x - piece.width() / 2);
    piece.setY(finger.y - piece.height() / 2);
}

Game2PieceDrag::Drop Game2PieceDrag::drop(DisplayObject& piece, const DisplayObject& target) {
    mStartItemDrag = false;
    if (target.bounds().intersects(piece.bounds())) {
        piece.setVisible(false);
        ++mWellDone;
        // With 3 pieces, the first two hits give right and the third gives solved.
        return mWellDone == mPieces ? Drop::solved : Drop::right;
    }
    // The flight needs no completion: the drag ended with the drop, and a late completion could only
    // end the drag of another piece picked up in the meantime.
    mFlights.push_back({&piece, {mItemStartX, mItemStartY},
                        motion::MotionTween::to(host::Ref<DisplayObject>(&piece), returnTime,
                                                motion::Vars().set("x", mItemStartX).set("y", mItemStartY))});
    return Drop::wrong;
}

}  // namespace game::views::sub
