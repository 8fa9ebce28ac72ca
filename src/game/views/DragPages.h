#pragma once
// The page kinds whose small items are dragged onto big ones: drag-to-target, sorting, maze. The targets
// take no touches; the pieces are made draggable as they are placed, on the paged scheme's drag.
#include <span>
#include <string_view>

#include "game/views/GamePage.h"

namespace game::views {

// Each piece has its own target, by index: a piece dropped so that it overlaps its target (whatever other
// target it also covers) turns the target to its second frame and disappears; anything else sends it
// back with a "no". Placing the last piece says well done.
class DragToTarget final : public GamePage {
public:
    struct Row {
        using Kind = DragToTarget;
        ItemTables targets;
        ItemTables pieces;
        data::StringTable pickUpVoices;  // said when piece k is picked up; none on most pages
        data::StringTable rightVoices;   // said when piece k lands on its target; a random "yes" without them
        // How a piece dropped off its target goes back.
        sub::PieceDrag::Landing wrongLanding = sub::PieceDrag::Landing::returns;
        Arrival targetArrival{};
    };

    DragToTarget(PagedGameScreens& view, const Row& row);
    void placed(Group group, Item& item) override;
    void pickedUp(Item& piece, const host::geom::Point& finger) override;
    sub::PieceDrag::Landing dropped(Item& piece) override;

private:
    Row mRow;
};

// Pieces sorted into targets by word: a piece belongs to the target whose word its face contains and is
// judged by the first target it overlaps (sub::SortingRule). The page is solved when every piece lies
// in its own target; lifting a piece out of it costs its point (sub::PageScore).
class Sorting final : public GamePage {
public:
    struct Row {
        using Kind = Sorting;
        ItemTables targets;
        ItemTables pieces;
        std::span<const std::string_view> targetWords;
        data::StringTable pickUpVoices;
    };

    Sorting(PagedGameScreens& view, const Row& row);
    void placed(Group group, Item& item) override;
    void pickedUp(Item& piece, const host::geom::Point& finger) override;
    sub::PieceDrag::Landing dropped(Item& piece) override;

private:
    bool liesInOwnTarget(const Item& piece) const;

    Row mRow;
};

// The mouse dragged through the maze (sub::MazeRule): the path pieces are there to be tested, not seen;
// a mouse found off the path is pushed back with a "no", a mouse dropped on the exit is through, and the
// next touch anywhere brings it back to the start.
class Maze final : public GamePage {
public:
    struct Row {
        using Kind = Maze;
        ItemTables path;  // the path pieces, then the exit
        ItemTables mouse;
        std::string_view exitVoice;
    };

    Maze(PagedGameScreens& view, const Row& row);
    void placed(Group group, Item& item) override;
    void pickedUp(Item& mouse, const host::geom::Point& finger) override;
    void moved(Item& mouse, const prism::events::Touch& touch, const host::geom::Point& finger) override;
    sub::PieceDrag::Landing dropped(Item& mouse) override;

private:
    void showMouse(prism::events::TouchEvent& event);

    Row mRow;
};

}  // namespace game::views
