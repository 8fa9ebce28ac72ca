/*
 * Supplies the pages of game 1 from a constant table: makePage picks the row for a page number and
 * builds a new tap-to-hear page from it. Each row joins the pictures' prefixes and coordinates
 * with their sounds, so the pages differ by data alone.
 */
#include "game/views/Game1Screens.h"

#include <array>

#include "game/data/DataArraysGame1.h"
#include "game/views/TapToHear.h"

namespace game::views {

using data::DataArraysGame1;

namespace {

constexpr int GAME_NUMBER = 1;

using D = DataArraysGame1;

// One row per page, in page order. Page 3 has a sound more than items: its traffic lights (items 6 and
// 7) each say one of its last three sounds.
const std::array<TapToHear::Row, 9> PAGES{{
    {{D::game1Screen1ItemsArray, D::game1Screen1ItemsXArray, D::game1Screen1ItemsYArray},
     D::game1Screen1ItemsSounds},
    {{D::game1Screen2ItemsArray, D::game1Screen2ItemsXArray, D::game1Screen2ItemsYArray},
     D::game1Screen2ItemsSounds},
    {{D::game1Screen3ItemsArray, D::game1Screen3ItemsXArray, D::game1Screen3ItemsYArray},
     D::game1Screen3ItemsSounds,
     6},
    {{D::game1Screen4ItemsArray, D::game1Screen4ItemsXArray, D::game1Screen4ItemsYArray},
     D::game1Screen4ItemsSounds},
    {{D::game1Screen5ItemsArray, D::game1Screen5ItemsXArray, D::game1Screen5ItemsYArray},
     D::game1Screen5ItemsSounds},
    {{D::game1Screen6ItemsArray, D::game1Screen6ItemsXArray, D::game1Screen6ItemsYArray},
     D::game1Screen6ItemsSounds},
    {{D::game1Screen7ItemsArray, D::game1Screen7ItemsXArray, D::game1Screen7ItemsYArray},
     D::game1Screen7ItemsSounds},
    {{D::game1Screen8ItemsArray, D::game1Screen8ItemsXArray, D::game1Screen8ItemsYArray},
     D::game1Screen8ItemsSounds},
    {{D::game1Screen9ItemsArray, D::game1Screen9ItemsXArray, D::game1Screen9ItemsYArray},
     D::game1Screen9ItemsSounds},
}};

}  // namespace

Game1Screens::Game1Screens() : PagedGameScreens(GAME_NUMBER) {}

// Pages count from 1 and the table from 0, so page 3 takes PAGES[2]. A page outside 1 to 9 makes
// at throw std::out_of_range; this covers page 0 too, since -1 becomes a huge index in the cast.
host::Ref<GamePage> Game1Screens::makePage(int page) {
    return host::make<TapToHear>(*this, PAGES.at(static_cast<std::size_t>(page - 1)));
}

}  // namespace game::views
