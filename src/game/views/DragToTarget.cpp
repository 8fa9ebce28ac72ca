#include "game/views/DragToTarget.h"

namespace game::views {

using host::geom::Point;
using sub::PieceDrag;

DragToTarget::DragToTarget(PagedGameScreens& view, const Row& row)
    : GamePage(view, row.targets, row.targetArrival, row.pieces), mRow(row) {}

void DragToTarget::placed(Group group, Item& item) {
    if (group == Group::small) makeDraggable(item);
}

void DragToTarget::pickedUp(Item& piece, const Point&) {
    sayEntry(mRow.pickUpVoices, piece.itemNumber);
}

PieceDrag::Landing DragToTarget::dropped(Item& piece) {
    const int k = piece.itemNumber;
    Item& target = *bigItems().at(static_cast<std::size_t>(k));
    if (!target.bounds().intersects(piece.bounds())) {
        sayNo();
        return mRow.wrongLanding;
    }
    target.item->setCurrentFrame(1);
    if (mRow.rightVoices.empty())
        sayYes();
    else
        sayEntry(mRow.rightVoices, k);
    piece.setVisible(false);
    addPoint();
    return PieceDrag::Landing::stays;
}

}  // namespace game::views
