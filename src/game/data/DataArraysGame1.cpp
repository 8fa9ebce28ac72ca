/*
 * Holds the fixed content of game 1: for each of its nine pages the item names, their X and Y
 * positions and their sounds, and for its sub-menu the X positions and sounds of nine entries. The
 * data sits in file-local arrays, and the members of DataArraysGame1 are tables laid over those
 * arrays, so other code reaches the data through the members alone. Within a page the arrays run
 * in parallel: one index picks an item's name, X, Y and sound. The arrays of tables at the end
 * give the same pages by number, counted from 0. Everything is constant, so nothing has to be set
 * up before it is read.
 */
#include "game/data/DataArraysGame1.h"

namespace game::data {
namespace {

// Three columns 300 apart, repeated for three rows: entry i has X = 60 + 300 * (i % 3). Entry 4,
// for example, is in column 1 and gets 360. Only X is kept here; the table has no Y counterpart.
constexpr int kSubMenuX[] = {60, 360, 660, 60, 360, 660, 60, 360, 660};
// In page order: entry 0 belongs to page 1 and entry 8 to page 9. Entry 3, birds, matches the page
// whose items begin with the swallow. Reordering the pages means reordering this list too.
constexpr std::string_view kSubMenuSounds[] = {"../assets/mainMenu/game1SubMenu/sounds/insects.mp3",
                                               "../assets/mainMenu/game1SubMenu/sounds/flowers.mp3",
                                               "../assets/mainMenu/game1SubMenu/sounds/cars.mp3",
                                               "../assets/mainMenu/game1SubMenu/sounds/birds.mp3",
                                               "../assets/mainMenu/game1SubMenu/sounds/northPole.mp3",
                                               "../assets/mainMenu/game1SubMenu/sounds/musInstr.mp3",
                                               "../assets/mainMenu/game1SubMenu/sounds/holod.mp3",
                                               "../assets/mainMenu/game1SubMenu/sounds/seaTr.mp3",
                                               "../assets/mainMenu/game1SubMenu/sounds/uamy.mp3"};

// page 1
constexpr std::string_view kScreen1Items[] = {"caterpillar_", "beetle_", "ant_", "butterfly_", "mosquito_",
                                              "ladybug_",     "spider_", "fly_", "bee_"};
// Entry i is the X of item i in the list above, so the beetle, item 1, is at X 40 and Y 360. Each
// array takes its length from its own initializer and nothing here compares the lengths, so an
// item added to or removed from one list must be changed at the same index in the others; a
// forgotten value still compiles.
constexpr int kScreen1X[] = {45, 40, 160, 235, 495, 380, 520, 740, 700};
// Across all nine pages the X values stay between 10 and 790 and the Y values between 6 and 560,
// inside the narrow 960x640 layout.
constexpr int kScreen1Y[] = {60, 360, 560, 90, 272, 480, 31, 60, 310};
// Same order as the items: a sound moved to another index is paired with another item's name and
// position.
constexpr std::string_view kScreen1Sounds[] = {
    "../assets/game1/screen1/sounds/caterpillar.mp3", "../assets/game1/screen1/sounds/beetle.mp3",
    "../assets/game1/screen1/sounds/ant.mp3",         "../assets/game1/screen1/sounds/butterfly.mp3",
    "../assets/game1/screen1/sounds/mosquito.mp3",    "../assets/game1/screen1/sounds/ladybug.mp3",
    "../assets/game1/screen1/sounds/spider.mp3",      "../assets/game1/screen1/sounds/fly.mp3",
    "../assets/game1/screen1/sounds/bee.mp3"};
// page 2
constexpr std::string_view kScreen2Items[] = {"rose_",  "camomile_", "poppy_",    "tupil_",
                                              "clove_", "bluebell_", "sunflower_"};
constexpr int kScreen2X[] = {90, 295, 535, 699, 34, 342, 750};
constexpr int kScreen2Y[] = {100, 115, 188, 423, 437, 420, 135};
// The item names and the file names share their spelling, but they are separate strings: renaming
// one does not rename the other, and the sound file on disk has to keep the name written here.
constexpr std::string_view kScreen2Sounds[] = {
    "../assets/game1/screen2/sounds/rose.mp3",     "../assets/game1/screen2/sounds/camomile.mp3",
    "../assets/game1/screen2/sounds/poppy.mp3",    "../assets/game1/screen2/sounds/tupil.mp3",
    "../assets/game1/screen2/sounds/clove.mp3",    "../assets/game1/screen2/sounds/bluebell.mp3",
    "../assets/game1/screen2/sounds/sunflower.mp3"};
// page 3
constexpr std::string_view kScreen3Items[] = {"ambulance_", "taxi_",          "firetrack_", "police_",
                                              "bus_",       "concretemixer_", "sf1_",       "sf2_"};
// Eight positions for eight items. The last two, sf1_ at (118, 8) and sf2_ at (130, 230), stand
// one above the other near the left edge.
constexpr int kScreen3X[] = {70, 302, 595, 14, 265, 600, 118, 130};
constexpr int kScreen3Y[] = {82, 200, 72, 460, 408, 420, 8, 230};
// The one page with more sounds than items: nine against eight. Indices 0 to 5 pair with the
// vehicles; from index 6 on, three svetofor sounds stand beside two items. A loop bounded by this
// array's length must not index the names or positions, because index 8 lies past their end.
constexpr std::string_view kScreen3Sounds[] = {
    "../assets/game1/screen3/sounds/ambulance.mp3",  "../assets/game1/screen3/sounds/taxi.mp3",
    "../assets/game1/screen3/sounds/firetrack.mp3",  "../assets/game1/screen3/sounds/police.mp3",
    "../assets/game1/screen3/sounds/bus.mp3",        "../assets/game1/screen3/sounds/concretemixer.mp3",
    "../assets/game1/screen3/sounds/svetofor/1.mp3", "../assets/game1/screen3/sounds/svetofor/2.mp3",
    "../assets/game1/screen3/sounds/svetofor/3.mp3"};
// page 4
constexpr std::string_view kScreen4Items[] = {"swallow_", "heron_",    "sparrow_", "magpie_",
                                              "crow_",    "titmouse_", "dove_"};
// The first three items make up the upper part of the page and the last four the lower part, each
// part listed from left to right.
constexpr int kScreen4X[] = {208, 345, 770, 21, 270, 570, 780};
constexpr int kScreen4Y[] = {15, 183, 78, 343, 414, 475, 460};
constexpr std::string_view kScreen4Sounds[] = {
    "../assets/game1/screen4/sounds/swallow.mp3", "../assets/game1/screen4/sounds/heron.mp3",
    "../assets/game1/screen4/sounds/sparrow.mp3", "../assets/game1/screen4/sounds/magpie.mp3",
    "../assets/game1/screen4/sounds/crow.mp3",    "../assets/game1/screen4/sounds/titmouse.mp3",
    "../assets/game1/screen4/sounds/dove.mp3"};
// page 5
constexpr std::string_view kScreen5Items[] = {"polarbear_", "deer_", "walrus_",
                                              "penguin_",   "seal_", "seagull_"};
constexpr int kScreen5X[] = {72, 580, 41, 398, 720, 696};
constexpr int kScreen5Y[] = {128, 6, 355, 224, 347, 480};
constexpr std::string_view kScreen5Sounds[] = {
    "../assets/game1/screen5/sounds/polarbear.mp3", "../assets/game1/screen5/sounds/deer.mp3",
    "../assets/game1/screen5/sounds/walrus.mp3",    "../assets/game1/screen5/sounds/penguin.mp3",
    "../assets/game1/screen5/sounds/seal.mp3",      "../assets/game1/screen5/sounds/seagull.mp3"};
// page 6
constexpr std::string_view kScreen6Items[] = {"piano_",  "trumpet_",   "flute_", "violin_",
                                              "guitar_", "accordion_", "drum_"};
constexpr int kScreen6X[] = {268, 20, 350, 680, 20, 300, 720};
constexpr int kScreen6Y[] = {176, 20, 40, 40, 350, 460, 380};
constexpr std::string_view kScreen6Sounds[] = {
    "../assets/game1/screen6/sounds/piano.mp3",  "../assets/game1/screen6/sounds/trumpet.mp3",
    "../assets/game1/screen6/sounds/flute.mp3",  "../assets/game1/screen6/sounds/violin.mp3",
    "../assets/game1/screen6/sounds/guitar.mp3", "../assets/game1/screen6/sounds/accordion.mp3",
    "../assets/game1/screen6/sounds/drum.mp3"};
// page 7
constexpr std::string_view kScreen7Items[] = {"apricotjam_", "cherryjam_", "ketchup_",  "milk_",
                                              "mayonnaise_", "cheese_",    "sausage_",  "butter_",
                                              "eggs_",       "soup_",      "sourcream_"};
// Eleven items, the longest list of the nine pages, laid out in rows of five, three and three,
// each row from left to right. The butter, index 7, closes the middle row at (616, 360).
constexpr int kScreen7X[] = {120, 290, 455, 560, 715, 95, 355, 616, 125, 430, 755};
constexpr int kScreen7Y[] = {105, 105, 65, 10, 115, 335, 360, 360, 524, 485, 505};
constexpr std::string_view kScreen7Sounds[] = {
    "../assets/game1/screen7/sounds/apricotjam.mp3", "../assets/game1/screen7/sounds/cherryjam.mp3",
    "../assets/game1/screen7/sounds/ketchup.mp3",    "../assets/game1/screen7/sounds/milk.mp3",
    "../assets/game1/screen7/sounds/mayonnaise.mp3", "../assets/game1/screen7/sounds/cheese.mp3",
    "../assets/game1/screen7/sounds/sausage.mp3",    "../assets/game1/screen7/sounds/butter.mp3",
    "../assets/game1/screen7/sounds/eggs.mp3",       "../assets/game1/screen7/sounds/soup.mp3",
    "../assets/game1/screen7/sounds/sourcream.mp3"};
// page 8
constexpr std::string_view kScreen8Items[] = {"diver_", "liner_", "boat_", "bathyscaphe_", "submarine_"};
constexpr int kScreen8X[] = {403, 60, 750, 35, 435};
constexpr int kScreen8Y[] = {96, 25, 115, 410, 405};
constexpr std::string_view kScreen8Sounds[] = {
    "../assets/game1/screen8/sounds/diver.mp3", "../assets/game1/screen8/sounds/liner.mp3",
    "../assets/game1/screen8/sounds/boat.mp3", "../assets/game1/screen8/sounds/bathyscaphe.mp3",
    "../assets/game1/screen8/sounds/submarine.mp3"};
// page 9
constexpr std::string_view kScreen9Items[] = {"cake_",  "cookies_", "candyсane_", "icecream_",
                                              "candy_", "jujube_",  "dragee_",    "sweet_"};
// The closing underscore of the item names matters on this page: as a prefix, "candy" would also
// match names beginning with "candyсane_", while "candy_" does not.
constexpr int kScreen9X[] = {307, 50, 705, 10, 790, 280, 555, 760};
constexpr int kScreen9Y[] = {60, 30, 45, 260, 200, 520, 530, 457};
// The candy cane entry has a Cyrillic letter where "cane" begins, both in this path and in the
// item name. Typed with a Latin c it would be a different string, so copy it rather than retype
// it.
constexpr std::string_view kScreen9Sounds[] = {
    "../assets/game1/screen9/sounds/cake.mp3",      "../assets/game1/screen9/sounds/cookies.mp3",
    "../assets/game1/screen9/sounds/candyсane.mp3", "../assets/game1/screen9/sounds/icecream.mp3",
    "../assets/game1/screen9/sounds/candy.mp3",     "../assets/game1/screen9/sounds/jujube.mp3",
    "../assets/game1/screen9/sounds/dragee.mp3",    "../assets/game1/screen9/sounds/sweet.mp3"};

}  // namespace

// constinit makes the compiler reject an initializer that would need to run at start-up, so static
// objects in other source files can read these tables whatever the order of their construction. It
// does not imply const, which is why both words are written.
constinit const IntTable DataArraysGame1::game1SubMenuElementsX{kSubMenuX};
constinit const StringTable DataArraysGame1::game1SubMenuSounds{kSubMenuSounds};

// The tables view the arrays above instead of owning the data, which works because those arrays
// have static storage and last as long as the program.
constinit const StringTable DataArraysGame1::game1Screen1ItemsArray{kScreen1Items};
// X and Y tables share one type, as do item and sound tables, so a swapped axis or another page's
// array would compile without complaint. Check the page number and the suffix on both sides when
// editing these lines.
constinit const IntTable DataArraysGame1::game1Screen1ItemsXArray{kScreen1X};
constinit const IntTable DataArraysGame1::game1Screen1ItemsYArray{kScreen1Y};
constinit const StringTable DataArraysGame1::game1Screen1ItemsSounds{kScreen1Sounds};
constinit const StringTable DataArraysGame1::game1Screen2ItemsArray{kScreen2Items};
constinit const IntTable DataArraysGame1::game1Screen2ItemsXArray{kScreen2X};
constinit const IntTable DataArraysGame1::game1Screen2ItemsYArray{kScreen2Y};
constinit const StringTable DataArraysGame1::game1Screen2ItemsSounds{kScreen2Sounds};
constinit const StringTable DataArraysGame1::game1Screen3ItemsArray{kScreen3Items};
constinit const IntTable DataArraysGame1::game1Screen3ItemsXArray{kScreen3X};
constinit const IntTable DataArraysGame1::game1Screen3ItemsYArray{kScreen3Y};
// Carries the nine entries of page 3, one more than the page's item table.
constinit const StringTable DataArraysGame1::game1Screen3ItemsSounds{kScreen3Sounds};
constinit const StringTable DataArraysGame1::game1Screen4ItemsArray{kScreen4Items};
constinit const IntTable DataArraysGame1::game1Screen4ItemsXArray{kScreen4X};
constinit const IntTable DataArraysGame1::game1Screen4ItemsYArray{kScreen4Y};
constinit const StringTable DataArraysGame1::game1Screen4ItemsSounds{kScreen4Sounds};
constinit const StringTable DataArraysGame1::game1Screen5ItemsArray{kScreen5Items};
constinit const IntTable DataArraysGame1::game1Screen5ItemsXArray{kScreen5X};
constinit const IntTable DataArraysGame1::game1Screen5ItemsYArray{kScreen5Y};
constinit const StringTable DataArraysGame1::game1Screen5ItemsSounds{kScreen5Sounds};
constinit const StringTable DataArraysGame1::game1Screen6ItemsArray{kScreen6Items};
constinit const IntTable DataArraysGame1::game1Screen6ItemsXArray{kScreen6X};
constinit const IntTable DataArraysGame1::game1Screen6ItemsYArray{kScreen6Y};
constinit const StringTable DataArraysGame1::game1Screen6ItemsSounds{kScreen6Sounds};
constinit const StringTable DataArraysGame1::game1Screen7ItemsArray{kScreen7Items};
constinit const IntTable DataArraysGame1::game1Screen7ItemsXArray{kScreen7X};
constinit const IntTable DataArraysGame1::game1Screen7ItemsYArray{kScreen7Y};
constinit const StringTable DataArraysGame1::game1Screen7ItemsSounds{kScreen7Sounds};
constinit const StringTable DataArraysGame1::game1Screen8ItemsArray{kScreen8Items};
constinit const IntTable DataArraysGame1::game1Screen8ItemsXArray{kScreen8X};
constinit const IntTable DataArraysGame1::game1Screen8ItemsYArray{kScreen8Y};
constinit const StringTable DataArraysGame1::game1Screen8ItemsSounds{kScreen8Sounds};
constinit const StringTable DataArraysGame1::game1Screen9ItemsArray{kScreen9Items};
constinit const IntTable DataArraysGame1::game1Screen9ItemsXArray{kScreen9X};
constinit const IntTable DataArraysGame1::game1Screen9ItemsYArray{kScreen9Y};
constinit const StringTable DataArraysGame1::game1Screen9ItemsSounds{kScreen9Sounds};

// Built from the same arrays as the per-page tables, so each entry views the very same storage.
constinit const std::array<StringTable, 9> DataArraysGame1::ItemsArrays{
    StringTable{kScreen1Items}, StringTable{kScreen2Items}, StringTable{kScreen3Items},
    StringTable{kScreen4Items}, StringTable{kScreen5Items}, StringTable{kScreen6Items},
    StringTable{kScreen7Items}, StringTable{kScreen8Items}, StringTable{kScreen9Items}};
// Index is page number minus one, as in the other three arrays of tables. Page 3's bus, for
// example, is ItemsArrays[2] entry 4, with X 265 here, Y 408 in ItemsYArrays and bus.mp3 in
// ItemsSoundsArrays.
constinit const std::array<IntTable, 9> DataArraysGame1::ItemsXArrays{
    IntTable{kScreen1X}, IntTable{kScreen2X}, IntTable{kScreen3X}, IntTable{kScreen4X}, IntTable{kScreen5X},
    IntTable{kScreen6X}, IntTable{kScreen7X}, IntTable{kScreen8X}, IntTable{kScreen9X}};
constinit const std::array<IntTable, 9> DataArraysGame1::ItemsYArrays{
    IntTable{kScreen1Y}, IntTable{kScreen2Y}, IntTable{kScreen3Y}, IntTable{kScreen4Y}, IntTable{kScreen5Y},
    IntTable{kScreen6Y}, IntTable{kScreen7Y}, IntTable{kScreen8Y}, IntTable{kScreen9Y}};
// The four arrays must list the pages in the same order, or a page would get another page's
// positions or sounds. The 9 is part of the type: a tenth page needs it raised here and in the
// class's declaration, for all four.
constinit const std::array<StringTable, 9> DataArraysGame1::ItemsSoundsArrays{
    StringTable{kScreen1Sounds}, StringTable{kScreen2Sounds}, StringTable{kScreen3Sounds},
    StringTable{kScreen4Sounds}, StringTable{kScreen5Sounds}, StringTable{kScreen6Sounds},
    StringTable{kScreen7Sounds}, StringTable{kScreen8Sounds}, StringTable{kScreen9Sounds}};

}  // namespace game::data
