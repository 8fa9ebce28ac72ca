#pragma once
// Game 3, logic tasks: seven pages on the paged scheme, each with big items (targets, places, pictures,
// instruments, maze pieces) placed first and small items (pieces, the mouse, tokens) placed after them.
//
//   1 sorting fruit and vegetables into two baskets     5 dragging each animal home
//   2 assembling the truck from its parts              6 sorting pictures into four season fields
//   3 touching the instrument the question button names 7 tapping the animals, whose food tokens go
//   4 dragging the mouse through the maze to its exit
//
// Pages 1, 2, 4, 5 and 6 drag their small items (onTouchItem): the pick-up point is kept, the piece
// follows the finger centred under it, and the drop is judged by the page's rule, which praises, sends
// the piece back in 0.3 s with a "no", or completes the page. While a piece is dragged, swipes do not
// turn the page. Page 3 answers touches on its instruments and presses of its question button; page 7
// answers taps on its pictures, even while they slide in.
//
// The question (page 3) and the maze's drag-began flag (page 4) belong to the view and keep their state
// across page turns until the game is left; a page's items and score start afresh with the page.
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
    bool dragging() const noexcept { return startItemDrag; }

protected:
    void createScreen() override;
    void removePageItems(int page) override;
    bool swipeAllowed() const override { return !startItemDrag; }
    void buttonTriggered(prism::display::Button& button) override;

private:
    // Placement chains: one item per call, the next one a pacing tween of the item layer later.
    void addScreenBigItems();
    void addScreenSmallItems();
    void addInstruments();

    void onTouchItem(prism::events::TouchEvent& event);
    void onTouchBigItem(prism::events::TouchEvent& event);
    void onTouchInstrument(prism::events::TouchEvent& event);
    void showMouse(prism::events::TouchEvent& event);
    void stopItemDrag();

    // The page rules of a drag: pick-up (phase "began") and drop (phase "ended").
    void pickUpPiece(itemObject::Item_iPad1_2& piece);
    void dropSortingPiece(itemObject::Item_iPad1_2& piece);
    void dropMatchingPiece(itemObject::Item_iPad1_2& piece);
    void pickUpMouse(itemObject::Item_iPad1_2& mouse, double x, double y);
    void moveMouse(itemObject::Item_iPad1_2& mouse, const prism::events::Touch& touch, double x, double y);
    void dropMouse(itemObject::Item_iPad1_2& mouse);

    // The shared results of a drop.
    void praise();
    void sendBack(itemObject::Item_iPad1_2& piece);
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

    double itemStartX;
    double itemStartY;
    bool startItemDrag = false;
    bool fromBegin = false;
    host::Ref<prism::display::Button> selectButton;
    sub::InstrumentQuestion mQuestion;
};

}  // namespace game::views
