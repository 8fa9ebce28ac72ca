#pragma once
#include "game/views/TapPage.h"

namespace game::views::sub {
class Game2FindTheMatch;
}

namespace game::views {

// Small pictures that say their names, and a large picture that peeks in at the bottom-left corner from
// a layer beneath them once the page is armed: a tap brings it into view and asks for its small twin, a
// right answer sends it away and brings the next one. The task's state belongs to the game's view, so
// the large pictures go on where they stopped when the page is visited again.
class FindTheMatch final : public TapPage {
public:
    struct Row {
        using Kind = FindTheMatch;
        ItemTables items;
        data::StringTable names;         // said by a small picture before a question
        data::StringTable pictures;      // the large pictures' prefixes
        data::StringTable questions;     // asked by large picture n
        data::StringTable rightAnswers;  // said by the right small picture
    };

    FindTheMatch(PagedGameScreens& view, const Row& row, sub::Game2FindTheMatch& task,
                 prism::display::Sprite& layer);
    void filled() override;
    void turning() override;

private:
    void onTouch(prism::events::TouchEvent& event) override;
    // The next large picture peeks in.
    void bringPicture();
    void peek(Item& picture);
    void onPictureTouch(prism::events::TouchEvent& event);

    Row mRow;
    sub::Game2FindTheMatch& mTask;
    prism::display::Sprite& mLayer;
};

}  // namespace game::views
