#pragma once
#include <string_view>

#include "game/views/GamePage.h"

namespace game::views {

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
