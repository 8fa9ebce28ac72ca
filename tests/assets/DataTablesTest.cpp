/*
 * Checks the constant tables of the three games, the main menu, the sounds and the picture
 * catalogue against literal expectations. The tests hold no shared state and only read static
 * tables, so they can run in any order. Together they pin table lengths, the pairing of tables
 * that share an index, the identity of the gathered views, chosen strings and coordinates, and the
 * rule that frame prefixes on one screen stay distinct. Screens are numbered from one while the
 * gathering tables are indexed from zero, so most lookups shift by one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "game/data/AssetsCatalogueData.h"
#include "game/data/BackgroundSoundsData.h"
#include "game/data/DataArraysGame1.h"
#include "game/data/DataArraysGame2.h"
#include "game/data/DataArraysGame3.h"
#include "game/data/DataArraysMainMenu.h"
#include "game/data/RandomSoundData.h"

namespace game::data {
namespace {

// One row of the length check. The size is read when the row is built, and the name serves only to
// label a failure, since two bare numbers would not say which table is wrong.
struct Sized {
    const char* name;
    std::size_t size;
    std::size_t expected;
};

TEST(DataTables, EveryTableHasItsLength) {
    using G1 = DataArraysGame1;
    using G2 = DataArraysGame2;
    using G3 = DataArraysGame3;
    // Lengths are literals, so adding or removing an entry in a listed table must be matched here.
    // Tables of one screen need not agree: game1Screen3ItemsArray has 8 entries but its sounds
    // have 9, which is why index 8 of those sounds is valid. A length of 0 is a legitimate
    // expectation, as for the small items of game 3 screen 3.
    const Sized cases[] = {
        {"mainMenuItemsSounds", DataArraysMainMenu::mainMenuItemsSounds.size(), 5},
        {"mainMenuElements", DataArraysMainMenu::mainMenuElements.size(), 2},
        {"mainMenuElementsSounds", DataArraysMainMenu::mainMenuElementsSounds.size(), 2},
        {"gameYesSoundsArray", RandomSoundData::gameYesSoundsArray.size(), 4},
        {"gameNoSoundsArray", RandomSoundData::gameNoSoundsArray.size(), 4},
        {"game1SubMenuElementsX", G1::game1SubMenuElementsX.size(), 9},
        {"game1SubMenuSounds", G1::game1SubMenuSounds.size(), 9},
        {"game2SubMenuElementsX", G2::game2SubMenuElementsX.size(), 9},
        {"game2SubMenuSounds", G2::game2SubMenuSounds.size(), 9},
        {"game3SubMenuSounds", G3::game3SubMenuSounds.size(), 8},
        {"game1Screen3ItemsArray", G1::game1Screen3ItemsArray.size(), 8},
        {"game1Screen3ItemsSounds", G1::game1Screen3ItemsSounds.size(), 9},
        {"game1Screen7ItemsArray", G1::game1Screen7ItemsArray.size(), 11},
        {"game1Screen8ItemsArray", G1::game1Screen8ItemsArray.size(), 5},
        {"game2Screen5ItemsArray", G2::game2Screen5ItemsArray.size(), 9},
        {"game2Screen6ItemsArray", G2::game2Screen6ItemsArray.size(), 12},
        {"item8Array", G2::item8Array.size(), 10},
        {"winterSounds", G2::winterSounds.size(), 5},
        {"game2Screen9NoSoundArray", G2::game2Screen9NoSoundArray.size(), 4},
        {"game3Screen1ItemsSmallArray", G3::game3Screen1ItemsSmallArray.size(), 18},
        {"game3Screen3ItemsSmallArray", G3::game3Screen3ItemsSmallArray.size(), 0},
        {"game3Screen4ItemsArray", G3::game3Screen4ItemsArray.size(), 27},
        {"game3Screen6ItemsSmallArray", G3::game3Screen6ItemsSmallArray.size(), 8},
        {"game3Screen7ItemsSmallArray", G3::game3Screen7ItemsSmallArray.size(), 7},
        {"game1 ItemsArrays", G1::ItemsArrays.size(), 9},
        {"game2 ItemsSmallArrays", G2::ItemsSmallArrays.size(), 3},
        {"game3 ItemsArrays", G3::ItemsArrays.size(), 7},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every
    // table with a wrong length.
    for (const Sized& c : cases) EXPECT_EQ(c.size, c.expected) << c.name;
}

// Each screen's prefix and position tables run in parallel; a short one would misplace every later item.
TEST(DataTables, ParallelTablesOfAScreenMatchInLength) {
    // Index s stands for screen s + 1. The bound is a literal, so a tenth screen would go
    // unchecked until it is raised.
    for (std::size_t s = 0; s < 9; ++s) {
        EXPECT_EQ(DataArraysGame1::ItemsXArrays[s].size(), DataArraysGame1::ItemsArrays[s].size()) << s;
        EXPECT_EQ(DataArraysGame1::ItemsYArrays[s].size(), DataArraysGame1::ItemsArrays[s].size()) << s;
        EXPECT_EQ(DataArraysGame2::ItemsXArrays[s].size(), DataArraysGame2::ItemsArrays[s].size()) << s;
        EXPECT_EQ(DataArraysGame2::ItemsYArrays[s].size(), DataArraysGame2::ItemsArrays[s].size()) << s;
    }
    // Game 2 gathers pieces only for its drag screens, so k indexes that short list while
    // DragScreens[k] gives the one-based screen number. For screen 7, k is 1, and
    // ItemsSmallArrays[1] is compared with ItemsArrays[6]. An entry of 0 would wrap in the
    // unsigned subtraction and index far out of range.
    for (std::size_t k = 0; k < DataArraysGame2::DragScreens.size(); ++k) {
        const auto screen = static_cast<std::size_t>(DataArraysGame2::DragScreens[k]);
        EXPECT_EQ(DataArraysGame2::ItemsSmallArrays[k].size(), DataArraysGame2::ItemsArrays[screen - 1].size())
            << "piece k belongs on target k";
        EXPECT_EQ(DataArraysGame2::ItemsSmallXArrays[k].size(), DataArraysGame2::ItemsSmallArrays[k].size());
        EXPECT_EQ(DataArraysGame2::ItemsSmallYArrays[k].size(), DataArraysGame2::ItemsSmallArrays[k].size());
    }
    // Game 3 keeps a piece table for each screen, so s indexes both kinds directly. Pieces are
    // compared with their own coordinates, not with the items; an empty table passes when its
    // coordinate tables are empty too.
    for (std::size_t s = 0; s < 7; ++s) {
        EXPECT_EQ(DataArraysGame3::ItemsXArrays[s].size(), DataArraysGame3::ItemsArrays[s].size()) << s;
        EXPECT_EQ(DataArraysGame3::ItemsYArrays[s].size(), DataArraysGame3::ItemsArrays[s].size()) << s;
        EXPECT_EQ(DataArraysGame3::ItemsSmallXArrays[s].size(), DataArraysGame3::ItemsSmallArrays[s].size())
            << s;
        EXPECT_EQ(DataArraysGame3::ItemsSmallYArrays[s].size(), DataArraysGame3::ItemsSmallArrays[s].size())
            << s;
    }
    // These tables are not among the gathered ones looped over above, so they are paired by hand.
    EXPECT_EQ(DataArraysGame2::item8WidthArray.size(), DataArraysGame2::item8Array.size());
    EXPECT_EQ(DataArraysGame2::item8HeightArray.size(), DataArraysGame2::item8Array.size());
    // On screen 1 the sounds follow the small items, whereas on screen 7 the second state's sounds
    // follow the large ones.
    EXPECT_EQ(DataArraysGame3::game3Screen1Sound.size(), DataArraysGame3::game3Screen1ItemsSmallArray.size());
    EXPECT_EQ(DataArraysGame3::game3Screen7State2Sound.size(),
              DataArraysGame3::game3Screen7ItemsArray.size());
}

// Comparing data() pointers proves that a gathered entry refers to the same storage as the
// screen's own table. A copy with equal contents would fail here, and so would a view placed at
// the wrong index.
TEST(DataTables, GatheringArraysViewThePerScreenTablesThemselves) {
    EXPECT_EQ(DataArraysGame1::ItemsArrays[8].data(), DataArraysGame1::game1Screen9ItemsArray.data());
    EXPECT_EQ(DataArraysGame1::ItemsSoundsArrays[2].data(), DataArraysGame1::game1Screen3ItemsSounds.data());
    EXPECT_EQ(DataArraysGame2::ItemsYArrays[4].data(), DataArraysGame2::game2Screen5ItemsYArray.data());
    // Pieces are gathered for screens 3, 7 and 9 only.
    EXPECT_EQ(DataArraysGame2::ItemsSmallArrays[1].data(),
              DataArraysGame2::game2Screen7ItemsSmallArray.data());
    EXPECT_EQ(DataArraysGame2::ItemsSmallXArrays[2].data(),
              DataArraysGame2::game2Screen9ItemsSmallXArray.data());
    EXPECT_EQ(DataArraysGame3::ItemsArrays[3].data(), DataArraysGame3::game3Screen4ItemsArray.data());
    EXPECT_EQ(DataArraysGame3::ItemsSmallXArrays[5].data(),
              DataArraysGame3::game3Screen6ItemsSmallXArray.data());
    // An empty table has no elements to identify it by, so emptiness is checked instead of the
    // address.
    EXPECT_TRUE(DataArraysGame3::ItemsSmallArrays[2].empty());
}

// Both sides are string_view so that equality compares characters, not pointers. The views own
// nothing and rely on the tables and literals outliving them.
struct Entry {
    std::string_view actual;
    std::string_view expected;
};

// Values that callers and asset files depend on character for character, odd spellings included.
TEST(DataTables, SpelledEntriesAreKept) {
    using G1 = DataArraysGame1;
    using G2 = DataArraysGame2;
    using G3 = DataArraysGame3;
    // The bytes D1 81 are the UTF-8 form of a Cyrillic letter that looks like a Latin c, so
    // retyping the word would break the match. The literal is split after \x81 because a hex
    // escape takes every hex digit that follows: joined to "ane", it would swallow the a and read
    // as \x81a.
    const Entry cases[] = {
        {DataArraysMainMenu::mainMenuItemsSounds[0], "../assets/mainMenu/sounds/nimblepod.mp3"},
        {DataArraysMainMenu::mainMenuItemsSounds[4], "../assets/mainMenu/sounds/chooseScreen.mp3"},
        {DataArraysMainMenu::mainMenuElements[1], "caterpillar_"},
        {DataArraysMainMenu::mainMenuElementsSounds[1], "../assets/game1/screen1/sounds/caterpillar.mp3"},
        {BackgroundSoundsData::game3BackgroundSoundLink, "../assets/sounds/backgroundSounds/game3.mp3"},
        {RandomSoundData::gameYesSoundsArray[3], "../assets/game2/sounds/wellDone.mp3"},
        {G1::game1SubMenuSounds[6], "../assets/mainMenu/game1SubMenu/sounds/holod.mp3"},
        {G2::game2SubMenuSounds[6], "../assets/mainMenu/game2SubMenu/sounds/profecions.mp3"},
        {G2::game2SubMenuSounds[8], "../assets/mainMenu/game2SubMenu/sounds/colorIt.mp3"},
        {G3::game3SubMenuSounds[7], "../assets/mainMenu/game3SubMenu/sounds/screen8.mp3"},
        {G1::game1Screen9ItemsArray[2],
         "candy\xD1\x81"
         "ane_"},
        {G1::game1Screen9ItemsSounds[2],
         "../assets/game1/screen9/sounds/candy\xD1\x81"
         "ane.mp3"},
        {G1::game1Screen3ItemsSounds[8], "../assets/game1/screen3/sounds/svetofor/3.mp3"},
        {G1::game1Screen2ItemsArray[3], "tupil_"},
        {G2::game2Screen9ItemsSmallArray[6], "tupilSmall_"},
        {G2::winterSounds[4], "../assets/game2/screen1/sounds/winter/5.mp3"},
        {G2::game2Screen6State1SoundArray[11], "../assets/game2/screen6/sounds/12.mp3"},
        {G2::item8Array[4], "firecar_"},
        {G3::game3Screen1ItemsSmallArray[17], "veg_svekla"},
        {G3::game3Screen2State2Sound[6], "../assets/game3/screen2/sounds/state2/koleso.mp3"},
        {G3::game3Screen4ItemsSmallArray[0], "mSmall_"},
        {G3::game3Screen4SoundArray[0], "../assets/game3/screen4/sounds/end.mp3"},
        {G3::game3Screen6ItemsArray[3], "bubble_"},
        {G3::game3Screen7ItemsArray[0], "kon"},
        {G3::game3Screen7ItemsSmallArray[6], "chervS"},
    };
    for (const Entry& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Usually a pair of coordinates, but the "fox_ size" row carries a width and height through the
// same fields.
struct Position {
    const char* where;
    int x, y;
    int expectedX, expectedY;
};

TEST(DataTables, PositionsIncludingThoseOffTheFrame) {
    using G1 = DataArraysGame1;
    using G2 = DataArraysGame2;
    using G3 = DataArraysGame3;
    // The labels are only for failure messages; the index does the selecting, so "12_ compare"
    // reads index 11. The "1_ maze" row expects -12 and -37, so coordinates must stay signed.
    const Position cases[] = {
        {"sf1_", G1::game1Screen3ItemsXArray[6], G1::game1Screen3ItemsYArray[6], 118, 8},
        {"sourcream_", G1::game1Screen7ItemsXArray[10], G1::game1Screen7ItemsYArray[10], 755, 505},
        {"7_ numbers", G2::game2Screen5ItemsXArray[6], G2::game2Screen5ItemsYArray[6], 10, 438},
        {"12_ compare", G2::game2Screen6ItemsXArray[11], G2::game2Screen6ItemsYArray[11], 750, 510},
        {"bdriverSmall_", G2::game2Screen7ItemsSmallXArray[4], G2::game2Screen7ItemsSmallYArray[4], 700, 520},
        {"fox_ size", G2::item8WidthArray[9], G2::item8HeightArray[9], 166, 115},
        {"1_ maze", G3::game3Screen4ItemsXArray[0], G3::game3Screen4ItemsYArray[0], -12, -37},
        {"27_ exit", G3::game3Screen4ItemsXArray[26], G3::game3Screen4ItemsYArray[26], 720, 390},
        {"koleso_ 6", G3::game3Screen2ItemsXArray[6], G3::game3Screen2ItemsYArray[6], 557, 270},
        {"medvedSmall_", G3::game3Screen5ItemsSmallXArray[6], G3::game3Screen5ItemsSmallYArray[6], 42, 522},
    };
    for (const Position& c : cases) {
        EXPECT_EQ(c.x, c.expectedX) << c.where;
        EXPECT_EQ(c.y, c.expectedY) << c.where;
    }
    EXPECT_EQ(G1::game1SubMenuElementsX[2], 660);
    EXPECT_EQ(G2::game2SubMenuElementsX[0], 100);
}

// Prefixes select frames by "starts with": one prefix that begins another would take its frames too.
TEST(DataTables, NoPrefixOfAScreenBeginsAnotherOfTheSameScreen) {
    // The set is taken by value and drops duplicates, so a prefix used twice on a screen is not
    // reported. The nested loops visit each pair both ways round. The trailing underscore matters:
    // "1_" does not begin "12_", but a bare "1" would.
    auto check = [](std::set<std::string_view> prefixes, const std::string& where) {
        for (std::string_view a : prefixes)
            for (std::string_view b : prefixes)
                if (a != b) {
                    EXPECT_FALSE(b.starts_with(a)) << where << ": " << a << " begins " << b;
                }
    };
    for (std::size_t s = 0; s < 9; ++s) {
        const auto& g1 = DataArraysGame1::ItemsArrays[s];
        check({g1.begin(), g1.end()}, "game 1 page " + std::to_string(s + 1));
        std::set<std::string_view> g2(DataArraysGame2::ItemsArrays[s].begin(),
                                      DataArraysGame2::ItemsArrays[s].end());
        // Pieces join the items of their screen in one set, so clashes between the two are caught
        // as well. The zero-based values 2, 6 and 8 are screens 3, 7 and 9, mapped to piece tables
        // 0, 1 and 2; this must stay in step with DragScreens.
        if (s == 2 || s == 6 || s == 8) {
            const auto& pieces = DataArraysGame2::ItemsSmallArrays[s == 2 ? 0 : s == 6 ? 1 : 2];
            g2.insert(pieces.begin(), pieces.end());
        }
        // The item8Array prefixes sit outside ItemsArrays, so they are added for screen 8 here.
        if (s == 7) g2.insert(DataArraysGame2::item8Array.begin(), DataArraysGame2::item8Array.end());
        check(g2, "game 2 screen " + std::to_string(s + 1));
    }
    for (std::size_t s = 0; s < 7; ++s) {
        std::set<std::string_view> g3(DataArraysGame3::ItemsArrays[s].begin(),
                                      DataArraysGame3::ItemsArrays[s].end());
        g3.insert(DataArraysGame3::ItemsSmallArrays[s].begin(), DataArraysGame3::ItemsSmallArrays[s].end());
        check(g3, "game 3 screen " + std::to_string(s + 1));
    }
}

TEST(DataTables, CatalogueHoldsTheKeysInDeclarationOrder) {
    const auto& pictures = AssetsCatalogueData::pictures;
    std::set<std::string_view> keys;
    for (const CataloguePicture& p : pictures) keys.insert(p.key);
    // The set keeps one copy of each key, so any repeated key makes it smaller than the catalogue.
    EXPECT_EQ(keys.size(), pictures.size()) << "keys are unique";

    // Fixed indices pin the order: a row inserted early shifts every later one and fails these
    // checks. Rows 10 to 34 are 25 entries, matching 9 + 9 + 7 screens, and rows 35 to 84 are 50,
    // or two per screen.
    EXPECT_EQ(pictures[0].key, "MainMenuBackgroungBlue_1024x768");
    EXPECT_EQ(pictures[0].file, "assets/embedded/mainMenuBackgroundBlue.png");
    EXPECT_EQ(pictures[8].key, "PlaySound_1024x768");
    EXPECT_EQ(pictures[8].file, "assets/embedded/playState.png");
    EXPECT_EQ(pictures[10].key, "Game1Screen1_1024x768");
    EXPECT_EQ(pictures[34].key, "Game3Screen7_1024x768");
    EXPECT_EQ(pictures[34].file, "assets/embedded/game3SubMenu/screen7.png");
    EXPECT_EQ(pictures[35].key, "Game1Screen1Bg_1024x768");
    EXPECT_EQ(pictures[36].key, "Game1Screen1Bg_1024x768_5");
    EXPECT_EQ(pictures[84].key, "Game3Screen7Bg_1024x768_5");
    EXPECT_EQ(pictures[84].file, "assets/embedded/game3Screen7Bg_1024x768_5.png");

    // ASSERT ends the test here on a null result, because the next line dereferences the pointer.
    ASSERT_NE(AssetsCatalogueData::find("StopSound_1024x768"), nullptr);
    EXPECT_EQ(AssetsCatalogueData::find("StopSound_1024x768")->file, "assets/embedded/stopState.png");
    // The key in row 0 is spelled "Backgroung", so the regular spelling must find nothing; find
    // returns null for a key it does not hold.
    EXPECT_EQ(AssetsCatalogueData::find("MainMenuBackgroundBlue_1024x768"), nullptr);
    EXPECT_EQ(AssetsCatalogueData::find("caterpillar_"), nullptr);
}

}  // namespace
}  // namespace game::data
