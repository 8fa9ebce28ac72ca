/*
 * Judges a dropped piece by asking mPlaces for a target it may fill, then takes that target so
 * that no later piece gets it.
 */
#include "game/views/DragToTarget.h"

namespace game::views {

using host::geom::Point;
using sub::PieceDrag;

DragToTarget::DragToTarget(PagedGameScreens& view, const Row& row)
    : GamePage(view, row.targets, row.targetArrival, row.pieces), mRow(row), mPlaces(row.targets.prefixes) {}

void DragToTarget::placed(Group group, Item& item) {
    if (group == Group::small) makeDraggable(item);
}

void DragToTarget::pickedUp(Item& piece, const Point&) {
    sayEntry(mRow.pickUpVoices, piece.itemNumber);
}

PieceDrag::Landing DragToTarget::dropped(Item& piece) {
    // The result may differ from the piece's own index: if targets 1 and 3 show the same picture,
    // piece 1 dropped on a free 3 gets 3, and the frame and voice then follow 3.
    const auto place = mPlaces.placeFor(static_cast<std::size_t>(piece.itemNumber),
                                        bigItemBounds(bigItems().size()), piece.bounds());
    if (!place) {
        sayNo();
        return mRow.wrongLanding;
    }
    mPlaces.take(*place);
    showFrame(*bigItems()[*place], 1);
    if (mRow.rightVoices.empty())
        sayYes();
    else
        sayEntry(mRow.rightVoices, static_cast<int>(*place));
    piece.setVisible(false);
    addPoint();
    return PieceDrag::Landing::stays;
}

}  // namespace game::views
