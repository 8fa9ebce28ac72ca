/*
 * Turns a page number into a page object. A static table holds one variant row per page, and the
 * alternative stored in a row decides which kind of page is made from it. The view's accessors
 * answer from the page shown now and fall back on shared empty objects when there is none.
 */
#include "game/views/Game3Screens.h"

#include <array>
#include <variant>

#include "game/data/DataArraysGame3.h"
#include "game/views/DragToTarget.h"
#include "game/views/Feed.h"
#include "game/views/Instruments.h"
#include "game/views/Maze.h"
#include "game/views/Sorting.h"
#include "game/views/sub/SortingRule.h"

namespace game::views {

using D = data::DataArraysGame3;
using host::make;
using host::Ref;
using sub::SortingRule;

namespace {

constexpr std::size_t FEEDING_INSTRUCTION = 7;

using Row = std::variant<Sorting::Row, DragToTarget::Row, Instruments::Row, Maze::Row, Feed::Row>;

// Pages count from 1 and the tables from 0, so page 4 reads entry 3 of all four; page 0 would wrap
// to a huge index.
ItemTables big(int page) {
    const auto k = static_cast<std::size_t>(page - 1);
    return {D::ItemsArrays[k], D::ItemsXArrays[k], D::ItemsYArrays[k], D::ItemsNarrowStageShifts[k]};
}

ItemTables small(int page) {
    const auto k = static_cast<std::size_t>(page - 1);
    return {D::ItemsSmallArrays[k], D::ItemsSmallXArrays[k], D::ItemsSmallYArrays[k],
            D::ItemsSmallNarrowStageShifts[k]};
}

// One row per page, by page - 1. A part of the truck or an animal dropped away from its place is still
// being dragged until it is back (unlike a sorting piece).
const std::array<Row, 7>& rows() {
    // A row's position is its page number, so moving a row renumbers its page. The table is built
    // on the first call and shared after that.
    static const std::array<Row, 7> table{
        Sorting::Row{big(1), small(1), SortingRule::targetWords(1), D::game3Screen1Sound},
        DragToTarget::Row{
            big(2), small(2), D::game3Screen2State2Sound, {}, sub::PieceDrag::Landing::returnsHeld},
        Instruments::Row{big(3), D::game3Screen3State1SoundArray, D::game3Screen3State2SoundArray},
        Maze::Row{big(4), small(4), D::game3Screen4SoundArray[0]},
        DragToTarget::Row{big(5), small(5), D::game3Screen5Sound, {}, sub::PieceDrag::Landing::returnsHeld},
        Sorting::Row{big(6), small(6), SortingRule::targetWords(6), D::game3Screen6State2Sound},
        Feed::Row{big(7), small(7), D::game3Screen7State2Sound, D::game3SubMenuSounds[FEEDING_INSTRUCTION]},
    };
    return table;
}

const GamePage::Items NO_ITEMS;
const sub::PageScore NO_SCORE;

}  // namespace

Game3Screens::Game3Screens() : PagedGameScreens(GAME_NUMBER) {}

Ref<GamePage> Game3Screens::makePage(int page) {
    // The exact overload wins for an Instruments row, whose constructor also needs the view's
    // question; other rows go to the generic makePage. A page outside 1 to 7 makes at() throw.
    return std::visit(Overloaded{
                          [this](const Instruments::Row& row) -> Ref<GamePage> {
                              return make<Instruments>(*this, row, mQuestion);
                          },
                          [this](const auto& row) { return views::makePage(*this, row); },
                      },
                      rows().at(static_cast<std::size_t>(page - 1)));
}

const GamePage::Items& Game3Screens::bigItems() const noexcept {
    return page() ? page()->bigItems() : NO_ITEMS;
}

const GamePage::Items& Game3Screens::smallItems() const noexcept {
    return page() ? page()->smallItems() : NO_ITEMS;
}

prism::display::Button* Game3Screens::questionButton() const noexcept {
    // The cast gives null both for another kind of page and for no page; the button itself is null
    // until the instruments page is filled.
    const auto* instruments = dynamic_cast<const Instruments*>(page());
    return instruments ? instruments->button() : nullptr;
}

const sub::PageScore& Game3Screens::score() const noexcept {
    return page() ? page()->score() : NO_SCORE;
}

}  // namespace game::views
