/*
 * Lets the small items be dragged onto the big ones and scores them by where they lie. One test,
 * liesInOwnTarget, judges both the lift and the drop, so the tally in wellDone hears of a piece
 * leaving its target by the same rule that gave it the point.
 */
#include "game/views/Sorting.h"

#include "game/views/sub/SortingRule.h"

namespace game::views {

using host::geom::Point;
using sub::PieceDrag;

Sorting::Sorting(PagedGameScreens& view, const Row& row)
    : GamePage(view, row.targets, {}, row.pieces), mRow(row) {
    // The tally is told how many pieces the row has, one per prefix, before any can be lifted.
    wellDone = sub::PageScore(static_cast<int>(row.pieces.prefixes.size()));
}

void Sorting::placed(Group group, Item& item) {
    // Targets get no drag handling and stay where they were placed.
    if (group == Group::small) makeDraggable(item);
}

bool Sorting::liesInOwnTarget(const Item& piece) const {
    return sub::SortingRule::liesInOwnTarget(bigItemBounds(bigItems().size()), mRow.targetWords,
                                             piece.itemFace, piece.bounds());
}

void Sorting::pickedUp(Item& piece, const Point&) {
    wellDone.pickUp(liesInOwnTarget(piece));
    sayEntry(mRow.pickUpVoices, piece.itemNumber);
}

PieceDrag::Landing Sorting::dropped(Item& piece) {
    if (liesInOwnTarget(piece)) {
        sayYes();
        addPoint();
        return PieceDrag::Landing::stays;
    }
    sayNo();
    wellDone.sendBack();
    return PieceDrag::Landing::returns;
}

}  // namespace game::views
