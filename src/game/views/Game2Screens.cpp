/*
 * Builds the pages of game 2, which are of four kinds, from one table of variant rows. The first
 * call of rows fills the table in two steps: the fixed rows, then the drag-and-drop pages listed
 * in the data. makePage visits the row of the wanted page, and the row's type picks the page
 * class. frameCreated has to run before the find-the-match page is made, because that page is
 * handed the sprite created there.
 */
#include "game/views/Game2Screens.h"

#include <array>
#include <variant>

#include "game/data/DataArraysGame2.h"
#include "game/views/DragToTarget.h"
#include "game/views/FindTheMatch.h"
#include "game/views/StateToggle.h"
#include "game/views/TapToHear.h"
#include "game/views/sub/Game2GetSoundLink.h"

namespace game::views {

using D = data::DataArraysGame2;
using host::make;
using host::Ref;

namespace {

constexpr int GAME_NUMBER = 2;
constexpr std::size_t PAGES = 9;

using Row = std::variant<TapToHear::Row, StateToggle::Row, FindTheMatch::Row, DragToTarget::Row>;

ItemTables pictures(int page) {
    const auto k = static_cast<std::size_t>(page - 1);
    return {D::ItemsArrays[k], D::ItemsXArrays[k], D::ItemsYArrays[k], D::ItemsNarrowStageShifts[k]};
}

// The voice of a picture of page `page` whose voices rotate (sub::Game2GetSoundLink).
template <int page>
std::string_view rotatingVoice(int picture) {
    // The page is a template argument, so each instance is a plain function of the picture alone,
    // whose address a row can hold.
    return sub::Game2GetSoundLink::getLink(page, picture);
}

// The pick-up and praise voices of the drag-and-drop pages, in the order of DataArraysGame2::DragScreens.
struct DragVoices {
    data::StringTable pickUp;
    data::StringTable right;
};
// Entry k belongs to page DragScreens[k], so reordering that list means reordering this one. An
// empty right table makes the page say a random "yes".
const std::array<DragVoices, D::DragScreens.size()> DRAG_VOICES{{
    {{}, D::game2Screen3State2SoundArray},
    {D::game2Screen7State1SoundArray, D::game2Screen7State2SoundArray},
    {{}, {}},
}};

// One row per page, by page - 1.
const std::array<Row, PAGES>& rows() {
    static const std::array<Row, PAGES> table = [] {
        // The empty braces for pages 3, 7 and 9 make tap-to-hear rows without content, the
        // variant's first alternative, as placeholders for the drag-and-drop rows.
        std::array<Row, PAGES> rows{
            TapToHear::Row{pictures(1), {}, {}, &rotatingVoice<1>},
            TapToHear::Row{pictures(2), {}, {}, &rotatingVoice<2>},
            {},
            TapToHear::Row{pictures(4), {}, {}, &rotatingVoice<4>},
            StateToggle::Row{pictures(5), D::game2Screen5State1SoundArray, D::game2Screen5State2SoundArray},
            TapToHear::Row{pictures(6), D::game2Screen6State1SoundArray},
            {},
            FindTheMatch::Row{pictures(8), D::game2Screen8State1SoundArray, D::item8Array,
                              D::game2Screen8State2SoundArray, D::game2Screen8State3SoundArray},
            {},
        };
        // The drag-and-drop pages are the data's own list, their pieces its gathering arrays.
        for (std::size_t k = 0; k < D::DragScreens.size(); ++k) {
            const int page = D::DragScreens[k];
            // k indexes the drag-and-drop data and page - 1 the table: page 7 is k = 1 and goes to
            // rows[6].
            rows[static_cast<std::size_t>(page - 1)] = DragToTarget::Row{
                pictures(page),
                {D::ItemsSmallArrays[k], D::ItemsSmallXArrays[k], D::ItemsSmallYArrays[k]},
                DRAG_VOICES[k].pickUp,
                DRAG_VOICES[k].right,
                sub::PieceDrag::Landing::returns,
                LATE_ARRIVAL,
            };
        }
        return rows;
    }();
    return table;
}

}  // namespace

Game2Screens::Game2Screens() : PagedGameScreens(GAME_NUMBER) {}

void Game2Screens::frameCreated() {
    animalsSprite = make<prism::display::Sprite>();
    // Children added to gameScreen after this one are drawn above it.
    gameScreen->addChild(animalsSprite);
}

// The find-the-match row has its own overload because its page also takes the task and the sprite;
// the exact match wins over the generic lambda, which serves the other kinds.
Ref<GamePage> Game2Screens::makePage(int page) {
    return std::visit(Overloaded{
                          [this](const FindTheMatch::Row& row) -> Ref<GamePage> {
                              return make<FindTheMatch>(*this, row, findTheMatch, *animalsSprite);
                          },
                          [this](const auto& row) { return views::makePage(*this, row); },
                      },
                      rows().at(static_cast<std::size_t>(page - 1)));
}

}  // namespace game::views
