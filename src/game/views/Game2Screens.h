#pragma once
// Game 2, topics: seasons (1), day and night (2), shapes (3), polite words (4), numbers (5), compare (6),
// professions (7), find the same (8), colour the flowers (9). Each page is made from its row
// (Game2Screens.cpp):
//   - tap-to-hear (1, 2, 4, 6): a picture speaks when touched (1 and 2 in turn through each picture's
//     voices, 4 at random, 6 from the page's table) and plays its frames once or dips to 0.99;
//   - state toggle (5): a number turns between its two frames, saying each;
//   - drag-to-target (3, 7, 9, the data's DataArraysGame2::DragScreens): the targets slide in first, then
//     the loose pieces; a piece dropped on its own target turns it to its second frame and disappears,
//     anything else flies back with a retry voice; the last piece placed says well done;
//   - find-the-match (8): a large picture peeks in from a layer beneath every small picture.
#include "game/views/PagedGameScreens.h"
#include "game/views/sub/Game2FindTheMatch.h"
#include "host/core/Ref.h"
#include "prism/display/Sprite.h"

namespace game::views {

class Game2Screens final : public PagedGameScreens {
public:
    Game2Screens();

protected:
    host::Ref<GamePage> makePage(int page) override;
    void frameCreated() override;

private:
    // The layer of page 8's large picture, inside the item layer beneath every picture of a page.
    host::Ref<prism::display::Sprite> animalsSprite;
    // Lives as long as the view: the large pictures go on where they stopped when page 8 is visited again.
    sub::Game2FindTheMatch findTheMatch;
};

}  // namespace game::views
