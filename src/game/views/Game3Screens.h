#pragma once
// Game 3, logic tasks: seven pages on the paged scheme, each with big items (targets, places, pictures,
// instruments, maze pieces) placed first and small items (pieces, the mouse, tokens) placed after them.
//
//   1 sorting fruit and vegetables into two baskets     5 dragging each animal home
//   2 assembling the truck from its parts              6 sorting pictures into four season fields
//   3 touching the instrument the question button names 7 tapping the animals, whose food tokens go
//   4 dragging the mouse through the maze to its exit
//
// Pages 1, 2, 4, 5 and 6 drag their small items on the paged scheme's drag: the page's rule judges the
// drop, which praises, sends the piece back with a "no", or completes the page (the maze has rules of
// its own for every step). Page 3 answers touches on its instruments and presses of its question button;
// page 7 answers taps on its pictures, even while they slide in.
//
// The question (page 3) belongs to the view and keeps its state across page turns until the game is
// left; a page's items, drag and score start afresh with the page.
#include <cstddef>
#include <string_view>
#include <vector>

#include "game/data/TableTypes.h"
#include "game/views/PagedGameScreens.h"
#include "game/views/sub/InstrumentQuestion.h"
#include "game/views/sub/PageScore.h"
#include "host/core/Ref.h"
#include "host/geom/Rectangle.h"

namespace prism::events {
class Touch;
class TouchEvent;
}  // namespace prism::events

namespace game::views {

class Game3Screens final : public PagedGameScreens {
public:
    static constexpr int GAME_NUMBER = 3;

    Game3Screens();

    // The page's items in placement order (test access for the harness and the view's own rules).
    const std::vector<host::Ref<itemObject::Item_iPad1_2>>& bigItems() const noexcept {
        return addedBigItems;
    }
    const std::vector<host::Ref<itemObject::Item_iPad1_2>>& smallItems() const noexcept {
        return addedSmallItems;
    }
    // Page 3's question button while page 3 is shown, else null.
    prism::display::Button* questionButton() const noexcept { return selectButton.get(); }
    const sub::PageScore& score() const noexcept { return wellDone; }
    const sub::InstrumentQuestion& question() const noexcept { return mQuestion; }

protected:
    void createScreen() override;
    void removePageItems(int page) override;
    void buttonTriggered(prism::display::Button& button) override;
    void piecePickedUp(itemObject::Item_iPad1_2& piece, const host::geom::Point& finger) override;
    void pieceMoved(itemObject::Item_iPad1_2& piece, const prism::events::Touch& touch,
                    const host::geom::Point& finger) override;
    sub::PieceDrag::Landing pieceDropped(itemObject::Item_iPad1_2& piece) override;

private:
    // Placement chains: one item per call, the next one a pacing tween of the item layer later.
    void addScreenBigItems();
    void addScreenSmallItems();
    void addInstruments();

    void onTouchBigItem(prism::events::TouchEvent& event);
    void onTouchInstrument(prism::events::TouchEvent& event);
    void showMouse(prism::events::TouchEvent& event);

    // The page rules of a drop, and the maze's rules of every step.
    sub::PieceDrag::Landing dropSortingPiece(itemObject::Item_iPad1_2& piece);
    sub::PieceDrag::Landing dropMatchingPiece(itemObject::Item_iPad1_2& piece);
    void pickUpMouse(itemObject::Item_iPad1_2& mouse, const host::geom::Point& finger);
    void moveMouse(itemObject::Item_iPad1_2& mouse, const prism::events::Touch& touch,
                   const host::geom::Point& finger);
    sub::PieceDrag::Landing dropMouse(itemObject::Item_iPad1_2& mouse);
    // A sorting piece lies in the first target it overlaps, and that target is its own.
    bool liesInOwnTarget(const itemObject::Item_iPad1_2& piece) const;

    // The shared results of a drop: a random "yes", or a random "no" as the piece flies back.
    void praise();
    void reject();
    // A right placement or tap: raises the score and plays the completion voice when it reaches the goal.
    void addPoint();

    // The bounds of the first `count` big items in the item layer.
    std::vector<host::geom::Rectangle> bigItemBounds(std::size_t count) const;
    void removeQuestionButton();

    data::StringTable itemsArray;
    data::IntTable itemsXArray;
    data::IntTable itemsYArray;
    data::StringTable itemsSmallArray;
    data::IntTable itemsSmallXArray;
    data::IntTable itemsSmallYArray;
    int itemsSmallOnTheScreen = 0;
    std::vector<host::Ref<itemObject::Item_iPad1_2>> addedBigItems;
    std::vector<host::Ref<itemObject::Item_iPad1_2>> addedSmallItems;
    sub::PageScore wellDone;

    host::Ref<prism::display::Button> selectButton;
    sub::InstrumentQuestion mQuestion;
};

}  // namespace game::views
