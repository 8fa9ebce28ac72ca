#include "game/views/Maze.h"

#include <vector>

#include "game/views/sub/MazeRule.h"
#include "game/views/sub/Scope.h"
#include "prism/display/Image.h"
#include "prism/display/Stage.h"
#include "prism/events/Listener.h"
#include "prism/events/Touch.h"

namespace game::views {

using host::geom::Point;
using prism::events::TouchEvent;
using prism::events::TouchPhase;
using sub::MazeRule;
using sub::PieceDrag;

namespace {

constexpr Arrival PATH_ARRIVAL{0.1, 0, 0.05};
constexpr double PUSH_BACK_TIME = 0.8;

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
    scaleTo(mouse, MazeRule::kDragScale);
    PieceDrag::follow(mouse, finger);
}

void Maze::moved(Item& mouse, const prism::events::Touch& touch, const Point& finger) {
    // Tested where the mouse stood before this move: it is followed one step past a wall.
    const host::geom::Rectangle before = mouse.bounds();
    const std::vector<host::geom::Rectangle> path = bigItemBounds(MazeRule::kPathPieces);
    if (MazeRule::onPath(path, before)) {
        PieceDrag::follow(mouse, finger);
        return;
    }
    // Neither the rest of this touch nor a new one reaches the mouse until it has been pushed back.
    cancelDrag(mouse, MazeRule::pushBackTarget(path, before, touch.getMovement(mouse)), PUSH_BACK_TIME);
    sayNo();
}

PieceDrag::Landing Maze::dropped(Item& mouse) {
    Item& exit = *bigItems().at(MazeRule::kExit);
    if (exit.bounds().intersects(mouse.bounds())) {
        showFrame(exit, 1);
        mouse.setVisible(false);
        say(mRow.exitVoice);
        const Point start = restingPlace(Group::small, static_cast<std::size_t>(mouse.itemNumber));
        mouse.setX(start.x);
        mouse.setY(start.y);
        scaleTo(mouse, 1);
        hearTouches(itemLayer(), &Maze::showMouse);
        hearTouches(background(), &Maze::showMouse);
    }
    // Released anywhere else the mouse stays, small, where it lies; the drag is over all the same, so
    // swipes turn the page again.
    return PieceDrag::Landing::stays;
}

void Maze::showMouse(TouchEvent& event) {
    if (!event.getTouch(itemLayer().stage(), prism::events::TouchPhase::BEGAN)) return;
    const auto heard = prism::events::listener(this, &Maze::showMouse);
    sub::Scope::unlisten(itemLayer(), TouchEvent::TOUCH, heard);
    sub::Scope::unlisten(background(), TouchEvent::TOUCH, heard);
    smallItems().front()->setVisible(true);
    showFrame(*bigItems().at(MazeRule::kExit), 0);
}

}  // namespace game::views
