/*
 * Builds one fixed layout per game from the content tables and hands out references to them. Each
 * per-screen getter sends its 1-based screen number through the same range check, which turns it
 * into the zero-based index for the tables.
 */
#include "game/views/sub/SubMenuLayout.h"

#include <array>
#include <string>

#include "game/data/DataArraysGame1.h"
#include "game/data/DataArraysGame2.h"
#include "game/data/DataArraysGame3.h"
#include "game/data/DataArraysMainMenu.h"
#include "host/core/Error.h"

namespace game::views::sub {

namespace {

// Three rows of three columns hold the largest grid, nine thumbnails; a higher count would need
// another row here.
constexpr std::array<double, 3> kRowY{70, 260, 450};
constexpr int kColumns = 3;

}  // namespace

const SubMenuLayout& SubMenuLayout::of(int gameNumber) {
    using data::DataArraysGame1;
    using data::DataArraysGame2;
    using data::DataArraysGame3;
    const auto& voices = data::DataArraysMainMenu::mainMenuItemsSounds;
    // Built on first use: the content tables are ready by then whatever the order of static initialisation.
    static const std::array<SubMenuLayout, GAME_COUNT> layouts{
        SubMenuLayout(1, voices[1], 9, DataArraysGame1::game1SubMenuElementsX,
                      DataArraysGame1::game1SubMenuSounds),
        SubMenuLayout(2, voices[2], 9, DataArraysGame2::game2SubMenuElementsX,
                      DataArraysGame2::game2SubMenuSounds),
        // Game 3's voice table has an eighth entry that game 3 plays itself; the grid has seven screens.
        SubMenuLayout(3, voices[3], 7, DataArraysGame1::game1SubMenuElementsX,
                      DataArraysGame3::game3SubMenuSounds),
    };
    // Guards the array access below: game 1 is at index 0, game 3 at index 2.
    if (gameNumber < 1 || gameNumber > GAME_COUNT)
        throw host::RangeError("No sub-menu for game " + std::to_string(gameNumber));
    return layouts[static_cast<std::size_t>(gameNumber - 1)];
}

SubMenuLayout::SubMenuLayout(int gameNumber, std::string_view choiceVoice, int thumbnailCount,
                             data::IntTable columns, data::StringTable thumbnailVoices)
    : mGameNumber(gameNumber),
      mChoiceVoice(choiceVoice),
      mThumbnailCount(thumbnailCount),
      mColumns(columns),
      mThumbnailVoices(thumbnailVoices) {}

std::string SubMenuLayout::thumbnailKey(int screen) const {
    // Called only for its range check; the key itself uses the 1-based number.
    index(screen);
    return "Game" + std::to_string(mGameNumber) + "Screen" + std::to_string(screen) + "_1024x768";
}

double SubMenuLayout::restingX(int screen) const {
    // The table is read by thumbnail, not by column, so it needs an entry for each screen in the
    // grid.
    return mColumns[index(screen)];
}

double SubMenuLayout::restingY(int screen) const {
    // Integer division gives the row: screen 5 has index 4, and 4 / 3 = 1 gives y 260.
    return kRowY[index(screen) / kColumns];
}

std::string_view SubMenuLayout::thumbnailVoice(int screen) const {
    return mThumbnailVoices[index(screen)];
}

// The limit is this game's own thumbnail count, not the table's length, so game 3 refuses screen 8
// although its voice table has an eighth entry.
std::size_t SubMenuLayout::index(int screen) const {
    if (screen < 1 || screen > mThumbnailCount)
        throw host::RangeError("No screen " + std::to_string(screen) + " in the sub-menu of game " +
                               std::to_string(mGameNumber));
    return static_cast<std::size_t>(screen - 1);
}

}  // namespace game::views::sub
