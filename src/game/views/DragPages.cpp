/*
 * Implements three kinds of page on which small items are dragged over big ones. In each, placed
 * makes the small items draggable, pickedUp reacts to the lift, and dropped compares bounding
 * boxes with the big items and returns whether the piece stays or goes back. Drag-to-target and
 * sorting count a point for each right drop; the maze counts none and instead readies itself for
 * another run.
 */
#include "game/views/DragPages.h"

#include "game/itemObject/Item_iPad1_2.h"
#include "game/states/GameStates.h"
#include "game/views/sub/MazeRule.h"
#include "game/views/sub/Scope.h"
#include "game/views/sub/SortingRule.h"
#include "prism/display/Image.h"
#include "prism/display/MovieClip.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"
#include "prism/events/Touch.h"

namespace game::views {

using host::geom::Point;
using prism::events::TouchEvent;
using sub::MazeRule;
using sub::PieceDrag;

// --- drag to target ------------------------------------------------------------------------------------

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
    // Piece k is tested against target k alone, so the two tables must list matching items in the
    // same order.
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

// --- sorting -------------------------------------------------------------------------------------------

Sorting::Sorting(PagedGameScreens& view, const Row& row)
    : GamePage(view, row.targets, {}, row.pieces), mRow(row) {
    // Sized by the pieces, not the targets, because several pieces may share one target.
    wellDone = sub::PageScore(static_cast<int>(row.pieces.prefixes.size()));
}

void Sorting::placed(Group group, Item& item) {
    if (group == Group::small) makeDraggable(item);
}

// Used for both the lift and the drop, so a point is given and taken back by the same test.
bool Sorting::liesInOwnTarget(const Item& piece) const {
    return sub::SortingRule::liesInOwnTarget(bigItemBounds(bigItems().size()), mRow.targetWords,
                                             piece.itemFace, piece.bounds());
}

void Sorting::pickedUp(Item& piece, const Point&) {
    // A rightly sorted piece stays visible and draggable, so it can be lifted again. The test runs
    // on the place it is lifted from, which tells the score whether the piece had already earned
    // its point.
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

// --- maze ----------------------------------------------------------------------------------------------

namespace {

constexpr Arrival PATH_ARRIVAL{0.1, 0, 0.05};
constexpr double PUSH_BACK_TIME = 0.8;
constexpr double MOUSE_START_X = 30;
constexpr double MOUSE_START_Y = 14;

void scaleTo(prism::display::DisplayObject& object, double scale) {
    object.setScaleY(scale);
    object.setScaleX(scale);
}

}  // namespace

Maze::Maze(PagedGameScreens& view, const Row& row)
    : GamePage(view, row.path, PATH_ARRIVAL, row.mouse), mRow(row) {}

void Maze::placed(Group group, Item& item) {
    if (group == Group::small) {
        makeDraggable(item);
        return;
    }
    // The background draws the corridors.
    if (static_cast<std::size_t>(item.itemNumber) != MazeRule::kExit) item.setAlpha(0);
}

void Maze::pickedUp(Item& mouse, const Point& finger) {
    // The scale is set, not multiplied, so lifting a mouse that was left small does not shrink it
    // again.
    scaleTo(mouse, MazeRule::kDragScale);
    PieceDrag::follow(mouse, finger);
}

// Each move either follows the finger or ends the drag: a mouse already off the path is sent to a
// place worked out from its bounds and the touch's latest movement.
void Maze::moved(Item& mouse, const prism::events::Touch& touch, const Point& finger) {
    // Tested where the mouse stood before this move: it is followed one step past a wall.
    const host::geom::Rectangle before = mouse.bounds();
    if (MazeRule::onPath(bigItemBounds(MazeRule::kPathPieces), before)) {
        PieceDrag::follow(mouse, finger);
        return;
    }
    // Neither the rest of this touch nor a new one reaches the mouse until it has been pushed back.
    cancelDrag(mouse, MazeRule::pushBackTarget(before, touch.getMovement(mouse)), PUSH_BACK_TIME);
    sayNo();
}

PieceDrag::Landing Maze::dropped(Item& mouse) {
    Item& exit = *bigItems().at(MazeRule::kExit);
    // Overlapping the exit's box is enough; the mouse need not lie inside it.
    if (exit.bounds().intersects(mouse.bounds())) {
        exit.item->setCurrentFrame(1);
        // Hidden first, then moved and scaled back, so that showMouse only has to reveal a mouse
        // already waiting at the start.
        mouse.setVisible(false);
        say(mRow.exitVoice);
        // The start moves with the centred content: an xDev of 88 puts the mouse at x = 118, an
        // xDev of 0 at x = 30.
        mouse.setX(states::GameStates::xDev + MOUSE_START_X);
        mouse.setY(MOUSE_START_Y);
        scaleTo(mouse, 1);
        hearTouches(itemLayer(), &Maze::showMouse);
        hearTouches(background(), &Maze::showMouse);
    }
    // Released anywhere else the mouse stays, small, where it lies; the drag is over all the same, so
    // swipes turn the page again.
    return PieceDrag::Landing::stays;
}

void Maze::showMouse(TouchEvent& event) {
    // Only a new touch counts, so the end of the touch that dropped the mouse on the exit does not
    // bring it back at once.
    if (!event.getTouch(itemLayer().stage(), prism::events::TouchPhase::BEGAN)) return;
    // Both listeners go, whichever of them heard the touch; dropped adds them afresh on the next
    // arrival at the exit.
    const auto heard = prism::events::listener(this, &Maze::showMouse);
    sub::Scope::unlisten(itemLayer(), TouchEvent::TOUCH, heard);
    sub::Scope::unlisten(background(), TouchEvent::TOUCH, heard);
    smallItems().front()->setVisible(true);
    bigItems().at(MazeRule::kExit)->item->setCurrentFrame(0);
}

}  // namespace game::views
