#pragma once
// Game 3, logic tasks: seven pages on the paged scheme, each made from its row (Game3Screens.cpp), with
// big items (targets, places, pictures, instruments, maze pieces) placed first and small items (pieces,
// the mouse, tokens) placed after them.
//
//   1 sorting fruit and vegetables into two baskets     5 dragging each animal home
//   2 assembling the truck from its parts              6 sorting pictures into four season fields
//   3 touching the instrument the question button names 7 feeding the animals, whose food tokens go
//   4 dragging the mouse through the maze to its exit
//
// The question (page 3) belongs to the view and keeps its state across page turns until the game is
// left; a page's items, drag and score start afresh with the page.
#include <vector>

#include "game/views/PagedGameScreens.h"
#include "game/views/sub/InstrumentQuestion.h"
#include "game/views/sub/PageScore.h"
#include "host/core/Ref.h"

namespace game::views {

class Game3Screens final : public PagedGameScreens {
public:
    static constexpr int GAME_NUMBER = 3;

    Game3Screens();

    // The page's items in placement order (empty between pages).
    const GamePage::Items& bigItems() const noexcept;
    const GamePage::Items& smallItems() const noexcept;
    // Page 3's question button while page 3 is shown, else null.
    prism::display::Button* questionButton() const noexcept;
    const sub::PageScore& score() const noexcept;
    const sub::InstrumentQuestion& question() const noexcept { return mQuestion; }

protected:
    host::Ref<GamePage> makePage(int page) override;

private:
    sub::InstrumentQuestion mQuestion;
};

}  // namespace game::views
