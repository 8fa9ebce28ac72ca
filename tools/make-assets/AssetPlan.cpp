/*
 * Joins the games' content tables with the art and sound designs, giving one list of texture
 * atlases and one list of sounds. Control runs through fromTables: the main menu, the pages of
 * games 1, 2 and 3, then the sounds, and last a check in the other direction for designs that
 * nothing asked for. Page rows pass through place into itemOf, which turns a prefix into a shared
 * atlas item. Placements keep raw pointers to those items, so an item list has to stay in the same
 * storage once rows refer to it. A mismatch in either direction throws, so a plan that is returned
 * has passed both checks.
 */
#include "AssetPlan.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "game/data/BackgroundSoundsData.h"
#include "game/data/DataArraysGame1.h"
#include "game/data/DataArraysGame2.h"
#include "game/data/DataArraysGame3.h"
#include "game/data/DataArraysMainMenu.h"
#include "game/data/RandomSoundData.h"

namespace makeassets {
namespace {

using game::data::DataArraysGame1;
using game::data::DataArraysGame2;
using game::data::DataArraysGame3;
using game::data::IntTable;
using game::data::StringTable;

// Three parallel tables: row i puts prefixes[i] at (xs[i], ys[i]). The loop in place runs over
// prefixes, so xs and ys need at least as many rows.
struct PlacedTables {
    StringTable prefixes;
    IntTable xs;
    IntTable ys;
};

// itemOf passes the name built here to ItemDesigns::find, so a change of spelling changes which
// designs are found. Game 2, screen 8 gives "game2Screen8TextureAtlas" and the stem "screen8". The
// item list comes back without reserved capacity; the caller must reserve it before adding items.
AtlasPlan pageAtlas(int game, int screen) {
    AtlasPlan atlas;
    atlas.name = "game" + std::to_string(game) + "Screen" + std::to_string(screen) + "TextureAtlas";
    atlas.folder = "assets/game" + std::to_string(game) + "/spriteShits";
    atlas.stem = "screen" + std::to_string(screen);
    atlas.game = game;
    atlas.screen = screen;
    return atlas;
}

// Items are referenced by placements, so the item list is reserved up front and never reallocated.
const AtlasItem& itemOf(AtlasPlan& atlas, std::string_view prefix, int width = 0, int height = 0) {
    // A prefix occurs once per atlas. Asking for it again returns the existing item and ignores
    // the width and height passed, so the first call decides the size.
    for (const AtlasItem& item : atlas.items)
        if (item.design->prefix == prefix) return item;
    const ItemDesign* design = ItemDesigns::find(atlas.name, prefix);
    if (design == nullptr)
        throw std::runtime_error("no art designed for prefix \"" + std::string(prefix) + "\" of " +
                                 atlas.name);
    // Growing the list here would move the items and leave earlier placements dangling, so a full
    // list is an error. A list that was never reserved has size and capacity 0 and is refused as
    // well.
    if (atlas.items.size() == atlas.items.capacity()) throw std::logic_error("atlas item list overflow");
    // Zero means the design's own size, separately for each side: width 80 with height 0 gives 80
    // by the design's height.
    atlas.items.push_back({design, width ? width : design->width, height ? height : design->height});
    return atlas.items.back();
}

// Appends, so a page may call it again for a second set of tables. Two rows with the same prefix
// give two placements that share one item.
void place(AtlasPlan& atlas, const PlacedTables& tables) {
    for (std::size_t i = 0; i < tables.prefixes.size(); ++i)
        atlas.placements.push_back({&itemOf(atlas, tables.prefixes[i]), tables.xs[i], tables.ys[i]});
}

// Counts distinct prefixes, not placements or frames. Raise it if a page legitimately needs more,
// since itemOf refuses to go past the reserved capacity.
constexpr std::size_t kMaxItemsPerAtlas = 64;

}  // namespace

// The leading "../" is required; those three characters are cut off and the rest is returned
// unchanged.
std::string AssetPlan::fileOfUrl(std::string_view url) {
    constexpr std::string_view kPrefix = "../";
    if (!url.starts_with(kPrefix))
        throw std::runtime_error("sound URL outside the assets folder: " + std::string(url));
    return std::string(url.substr(kPrefix.size()));
}

// Each atlas is filled as a local and then handed over by move. Moving a vector passes on its
// storage, so the placements' item pointers stay valid, also when mAtlases grows. A copied
// AtlasPlan would have placements that still point into the source's items.
AssetPlan AssetPlan::fromTables() {
    AssetPlan plan;

    AtlasPlan menu;
    menu.name = "elementsTextureAtlas";
    menu.folder = "assets/mainMenu/elements";
    menu.stem = "elements";
    menu.items.reserve(kMaxItemsPerAtlas);
    // The menu's items are registered at their designs' sizes and get no placements.
    for (std::string_view prefix : game::data::DataArraysMainMenu::mainMenuElements) itemOf(menu, prefix);
    plan.addAtlas(std::move(menu));

    // Screens count from 1 and the table arrays from 0, hence s - 1: screen 9 reads entry 8.
    for (int s = 1; s <= 9; ++s) {
        AtlasPlan atlas = pageAtlas(1, s);
        atlas.items.reserve(kMaxItemsPerAtlas);
        place(atlas, {DataArraysGame1::ItemsArrays[s - 1], DataArraysGame1::ItemsXArrays[s - 1],
                      DataArraysGame1::ItemsYArrays[s - 1]});
        plan.addAtlas(std::move(atlas));
    }
    for (int s = 1; s <= 9; ++s) {
        AtlasPlan atlas = pageAtlas(2, s);
        atlas.items.reserve(kMaxItemsPerAtlas);
        place(atlas, {DataArraysGame2::ItemsArrays[s - 1], DataArraysGame2::ItemsXArrays[s - 1],
                      DataArraysGame2::ItemsYArrays[s - 1]});
        const auto& dragScreens = DataArraysGame2::DragScreens;
        // Only screens listed in DragScreens have small items, and those tables are indexed by
        // position in that list, not by screen number. If the list began 2, 5, screen 5 would read
        // entry k = 1.
        if (const auto found = std::find(dragScreens.begin(), dragScreens.end(), s); found != dragScreens.end()) {
            const auto k = static_cast<std::size_t>(found - dragScreens.begin());
            place(atlas, {DataArraysGame2::ItemsSmallArrays[k], DataArraysGame2::ItemsSmallXArrays[k],
                          DataArraysGame2::ItemsSmallYArrays[k]});
        }
        // These prefixes need frames in the atlas at the table's own sizes, but no placement. As
        // this runs after place, a prefix that the page tables already added keeps its earlier
        // size.
        if (s == 8)
            for (std::size_t k = 0; k < DataArraysGame2::item8Array.size(); ++k)
                itemOf(atlas, DataArraysGame2::item8Array[k], DataArraysGame2::item8WidthArray[k],
                       DataArraysGame2::item8HeightArray[k]);
        plan.addAtlas(std::move(atlas));
    }
    for (int s = 1; s <= 7; ++s) {
        AtlasPlan atlas = pageAtlas(3, s);
        atlas.items.reserve(kMaxItemsPerAtlas);
        place(atlas, {DataArraysGame3::ItemsArrays[s - 1], DataArraysGame3::ItemsXArrays[s - 1],
                      DataArraysGame3::ItemsYArrays[s - 1]});
        // Here the small tables are indexed by page like the main ones, so no lookup as in game 2
        // is needed.
        place(atlas, {DataArraysGame3::ItemsSmallArrays[s - 1], DataArraysGame3::ItemsSmallXArrays[s - 1],
                      DataArraysGame3::ItemsSmallYArrays[s - 1]});
        // The instrument page's question button is named in code, not in the tables.
        if (s == 3) itemOf(atlas, "select_");
        plan.addAtlas(std::move(atlas));
    }

    using game::data::BackgroundSoundsData;
    // The order of these loops fixes the order of sounds(), because addSound keeps the first
    // occurrence of a URL and skips repeats. Tables may therefore overlap.
    for (std::string_view url :
         {BackgroundSoundsData::mainMenuBackgroundSoundLink, BackgroundSoundsData::game1BackgroundSoundLink,
          BackgroundSoundsData::game2BackgroundSoundLink, BackgroundSoundsData::game3BackgroundSoundLink})
        plan.addSound(url);
    const StringTable soundTables[] = {game::data::RandomSoundData::gameYesSoundsArray,
                                       game::data::RandomSoundData::gameNoSoundsArray,
                                       game::data::DataArraysMainMenu::mainMenuItemsSounds,
                                       game::data::DataArraysMainMenu::mainMenuElementsSounds,
                                       DataArraysGame1::game1SubMenuSounds,
                                       DataArraysGame2::game2SubMenuSounds,
                                       DataArraysGame3::game3SubMenuSounds,
                                       DataArraysGame2::winterSounds,
                                       DataArraysGame2::springSounds,
                                       DataArraysGame2::summerSounds,
                                       DataArraysGame2::autumnSounds,
                                       DataArraysGame2::nightSounds,
                                       DataArraysGame2::daySounds,
                                       DataArraysGame2::game2Screen3State2SoundArray,
                                       DataArraysGame2::pleaseSounds,
                                       DataArraysGame2::thanksSounds,
                                       DataArraysGame2::helloSounds,
                                       DataArraysGame2::seeYouSounds,
                                       DataArraysGame2::game2Screen5State1SoundArray,
                                       DataArraysGame2::game2Screen5State2SoundArray,
                                       DataArraysGame2::game2Screen6State1SoundArray,
                                       DataArraysGame2::game2Screen7State1SoundArray,
                                       DataArraysGame2::game2Screen7State2SoundArray,
                                       DataArraysGame2::game2Screen8State1SoundArray,
                                       DataArraysGame2::game2Screen8State2SoundArray,
                                       DataArraysGame2::game2Screen8State3SoundArray,
                                       DataArraysGame2::game2Screen9YesSoundArray,
                                       DataArraysGame2::game2Screen9NoSoundArray,
                                       DataArraysGame3::game3Screen1Sound,
                                       DataArraysGame3::game3Screen2State2Sound,
                                       DataArraysGame3::game3Screen3State1SoundArray,
                                       DataArraysGame3::game3Screen3State2SoundArray,
                                       DataArraysGame3::game3Screen4SoundArray,
                                       DataArraysGame3::game3Screen5Sound,
                                       DataArraysGame3::game3Screen6State2Sound,
                                       DataArraysGame3::game3Screen7State2Sound};
    for (StringTable table : DataArraysGame1::ItemsSoundsArrays)
        for (std::string_view url : table) plan.addSound(url);
    for (StringTable table : soundTables)
        for (std::string_view url : table) plan.addSound(url);

    // Has to come after the last addAtlas and addSound, or designs used only by later entries
    // would be reported as unused.
    plan.checkEveryDesignIsUsed();
    return plan;
}

void AssetPlan::addAtlas(AtlasPlan atlas) {
    mAtlases.push_back(std::move(atlas));
}

// A missing design throws instead of being stored as null, so the design pointer of a stored
// SoundPlan can be used without a test.
void AssetPlan::addSound(std::string_view url) {
    if (std::any_of(mSounds.begin(), mSounds.end(), [&](const SoundPlan& s) { return s.url == url; })) return;
    const SoundDesign* design = SoundDesigns::find(url);
    if (design == nullptr) throw std::runtime_error("no sound designed for " + std::string(url));
    mSounds.push_back({std::string(url), fileOfUrl(url), design});
}

// Designs are compared by address. This relies on find returning pointers to the very objects that
// all() iterates over; with copies, used designs would look unused. The first leftover found ends
// the build.
void AssetPlan::checkEveryDesignIsUsed() const {
    std::set<const ItemDesign*> usedItems;
    for (const AtlasPlan& atlas : mAtlases)
        for (const AtlasItem& item : atlas.items) usedItems.insert(item.design);
    for (const ItemDesign& design : ItemDesigns::all())
        if (!usedItems.contains(&design))
            throw std::runtime_error("art for \"" + std::string(design.prefix) + "\" of " +
                                     std::string(design.atlas) + " is not used by any table");
    for (const SoundDesign& design : SoundDesigns::all())
        if (std::none_of(mSounds.begin(), mSounds.end(),
                         [&](const SoundPlan& s) { return s.design == &design; }))
            throw std::runtime_error("sound " + std::string(design.url) + " is not used by any table");
}

// page(0, 0) finds the main menu, whose atlas keeps the default numbers. The reference points into
// mAtlases, so the plan must outlive it.
const AtlasPlan& AssetPlan::page(int game, int screen) const {
    for (const AtlasPlan& atlas : mAtlases)
        if (atlas.game == game && atlas.screen == screen) return atlas;
    throw std::out_of_range("no page " + std::to_string(game) + "/" + std::to_string(screen));
}

}  // namespace makeassets
