#pragma once
// Game 2, topics: seasons (1), day and night (2), shapes (3), polite words (4), numbers (5), compare (6),
// professions (7), find the same (8), colour the flowers (9).
//
// Screens 1, 2, 4, 5, 6 and 8 are tap screens: a picture speaks when touched (screens 1 and 2 in turn
// through each picture's voices, screen 4 at random, the others from the screen's table), and either plays
// its frames once or dips to 0.99; a number of screen 5 turns between its two frames instead.
//
// Screens 3, 7 and 9 are drag-and-drop puzzles: the targets slide in first, then the loose pieces, then
// the page is armed. A piece dropped so that it overlaps its own target turns the target to its second
// frame and disappears; anything else flies back with a retry voice, the drag over at once. Placing the
// last piece of the page says well done.
//
// Screen 8 adds the find-the-match task: a large picture peeks in at the bottom-left corner from a layer
// beneath every small picture; a tap brings it into view and asks for its small twin, a right answer
// sends it away and brings the next one.
//
// Everything the screens start is stopped when the page turns or the game is left: the large picture's
// slides and its pending question never outlive their page.
#include <vector>

#include "game/data/TableTypes.h"
#include "game/views/PagedGameScreens.h"
#include "game/views/sub/Game2FindTheMatch.h"
#include "game/views/sub/PageScore.h"
#include "host/core/Ref.h"
#include "prism/display/Sprite.h"

namespace prism::events {
class TouchEvent;
}

namespace game::views {

class Game2Screens final : public PagedGameScreens {
public:
    Game2Screens();

protected:
    void createScreen() override;
    void removePageItems(int page) override;
    void frameCreated() override;
    void pageTurnStarting() override;
    void piecePickedUp(itemObject::Item_iPad1_2& piece, const host::geom::Point& finger) override;
    sub::PieceDrag::Landing pieceDropped(itemObject::Item_iPad1_2& piece) override;

private:
    // One picture of a tap screen per call, paced by a wait on the item layer; arms the page after the last.
    void addScreenItems();
    // The targets of a drag-and-drop screen one per call, then its pieces, then the page is armed.
    void addScreenBigItems();
    void addScreenSmallItems();
    // A touch on a picture of a tap screen.
    void onTouchM(prism::events::TouchEvent& event);

    // Screen 8: the next large picture peeks in; a tap on it brings it into view and asks its question.
    void addRandomItem();
    void onItem8Touch(prism::events::TouchEvent& event);
    // The question voice of large picture `randomNumber`.
    void playItemSound(int randomNumber);
    // After a right answer: the large picture leaves, and the next one comes.
    void removeItem8();
    // Takes the large picture, if any, off its layer (not disposed).
    void removeLargePicture();
    // Also stops the layer's slides and the question they would ask.
    void removePeekingPicture();

    // The page's pictures (tap screens), targets and pieces (drag-and-drop screens), by index.
    std::vector<host::Ref<itemObject::Item_iPad1_2>> addedItems;
    std::vector<host::Ref<itemObject::Item_iPad1_2>> addedBigItems;
    std::vector<host::Ref<itemObject::Item_iPad1_2>> addedSmallItems;
    data::StringTable itemsArray;
    data::IntTable itemsXArray;
    data::IntTable itemsYArray;
    data::StringTable itemsSmallArray;
    data::IntTable itemsSmallXArray;
    data::IntTable itemsSmallYArray;

    // The layer of screen 8's large picture, inside the item layer beneath every picture of a page.
    host::Ref<prism::display::Sprite> animalsSprite;
    // Pieces of the current drag-and-drop page placed on their targets.
    sub::PageScore wellDone;
    // Lives as long as the view: the large pictures go on where they stopped when screen 8 is visited again.
    sub::Game2FindTheMatch findTheMatch;
};

}  // namespace game::views
