/*
 * Holds the pictures, positions and sounds of a game with seven tabulated screens, most of which
 * pair large items with small ones. Local arrays carry the data, the static members of
 * DataArraysGame3 view them, and the gathering arrays view them once more by screen - 1. Unlike in
 * the second game, the small items are gathered for all seven screens, with an empty table where a
 * screen has none, so one index serves large and small alike. Large and small tables of a screen
 * may differ in length, and then a small item's index does not name its large one.
 */
#include "game/data/DataArraysGame3.h"

namespace game::data {
namespace {

// Eight entries, while the gathering arrays stop at seven screens. Index 7 is valid here but past
// the end there, so a loop over these sounds must not index the item tables.
constexpr std::string_view kGame3SubMenuSounds[] = {"../assets/mainMenu/game3SubMenu/sounds/screen1.mp3",
                                                    "../assets/mainMenu/game3SubMenu/sounds/screen2.mp3",
                                                    "../assets/mainMenu/game3SubMenu/sounds/screen3.mp3",
                                                    "../assets/mainMenu/game3SubMenu/sounds/screen4.mp3",
                                                    "../assets/mainMenu/game3SubMenu/sounds/screen5.mp3",
                                                    "../assets/mainMenu/game3SubMenu/sounds/screen6.mp3",
                                                    "../assets/mainMenu/game3SubMenu/sounds/screen7.mp3",
                                                    "../assets/mainMenu/game3SubMenu/sounds/screen8.mp3"};

// screen 1
constexpr std::string_view kScreen1Items[] = {"forFruit_", "forVeg_"};
// Two targets, one above the other and both to the right of the small items, whose x goes no
// further than 370.
constexpr int kScreen1X[] = {473, 465};
constexpr int kScreen1Y[] = {15, 340};
// Eighteen items for two targets: indices 0 to 9 are fruit and 10 to 17 vegetables. An item added
// to either group has to go in at the same index of the names, both positions and the sounds, and
// a new fruit moves the border at 10. These names carry no closing underscore, unlike those of the
// targets.
constexpr std::string_view kScreen1Small[] = {
    "fruit_apelsin", "fruit_apple",    "fruit_grusha", "fruit_klubnika", "fruit_lemon",  "fruit_persik",
    "fruit_sliva",   "fruit_vinograd", "fruit_vishna", "fruit_banan",    "veg_kabachek", "veg_kapusta",
    "veg_kartoshka", "veg_luk",        "veg_morkovka", "veg_ogurec",     "veg_perec",    "veg_svekla"};
// The line breaks after nine values are layout only; the change from fruit to vegetables falls one
// value later. The banana is index 9 at 23, 17, and its narrow shift takes it to 23 + 35 = 58.
constexpr int kScreen1SmallX[] = {343, 198, 130, 226, 142, 353, 225, 29,  226,
                                  23,  29,  30,  216, 370, 9,   352, 347, 310};
// Heights for the same eighteen indices: veg_kabachek (index 10) lies at 29, 330.
constexpr int kScreen1SmallY[] = {258, 15,  530, 392, 426, 133, 171, 550, 552,
                                  17,  330, 153, 278, 536, 432, 27,  363, 452};
// On the 960-wide stage: the banana clear of the home button.
constexpr NarrowStageShift kScreen1SmallNarrow[] = {{9, 35, 0}};
// screen 2
constexpr std::string_view kScreen2Items[] = {"bort_", "kabina_", "tent_",  "vihlop_",
                                              "fara_", "koleso_", "koleso_"};
// The two koleso_ entries, indices 5 and 6, share a name and a height of 270 and differ in x
// alone, 332 and 557. A lookup by name would find the first of them only, so an item has to be
// known by its index.
constexpr int kScreen2X[] = {295, 498, 291, 235, 676, 332, 557};
constexpr int kScreen2Y[] = {168, 121, 115, 317, 220, 270, 270};
// Piece k has the name of item k with Small added, so the doubled kolesoSmall_ must also stay at
// indices 5 and 6.
constexpr std::string_view kScreen2Small[] = {"bortSmall_", "kabinaSmall_", "tentSmall_",  "vihlopSmall_",
                                              "faraSmall_", "kolesoSmall_", "kolesoSmall_"};
// The two wheels start apart from each other, at 539, 447 and 617, 539, although their pictures
// are the same.
constexpr int kScreen2SmallX[] = {730, 346, 29, 41, 209, 539, 617};
constexpr int kScreen2SmallY[] = {470, 450, 460, 538, 560, 447, 539};
// screen 3
constexpr std::string_view kScreen3Items[] = {"trumpet_", "flute_", "violin_", "accordion_",
                                              "piano_",   "drum_",  "guitar_"};
// Seven instruments, which share their order with the two sound sets of this screen. flute_ is
// index 1 and rests at 344, 60.
constexpr int kScreen3X[] = {30, 344, 630, 335, 10, 400, 620};
constexpr int kScreen3Y[] = {40, 60, 40, 222, 410, 420, 380};
// screen 4
constexpr std::string_view kScreen4Items[] = {"1_",  "2_",  "3_",  "4_",  "5_",  "6_",  "7_",  "8_",  "9_",
                                              "10_", "11_", "12_", "13_", "14_", "15_", "16_", "17_", "18_",
                                              "19_", "20_", "21_", "22_", "23_", "24_", "25_", "26_", "27_"};
// Twenty-seven numbered pictures, where n_ is index n - 1. The first has a negative x, and a
// negative y as well, so it starts outside the frame at -12, -37; code that reads these tables
// must not take a negative value for a missing one.
constexpr int kScreen4X[] = {-12, 168, 380, 618, 575, 77,  94,  265, 271, 494, 507, 720, 735, 906,
                             67,  84,  195, 75,  74,  277, 288, 600, 611, 806, 616, 716, 720};
// The break after fourteen values matches the one in the x table, so the two can be compared row
// by row: 15_ opens the second row at 67, 600.
constexpr int kScreen4Y[] = {-37, 42,  62,  62,  140, 125, 243, 152, 155, 169, 210, 32,  29, 27,
                             600, 355, 368, 441, 451, 363, 362, 295, 286, 100, 496, 414, 390};
// A single small item against twenty-seven large ones, so the two sets cannot be walked with one
// index.
constexpr std::string_view kScreen4Small[] = {"mSmall_"};
// The narrow shift moves it along x only, from 30 to 30 + 26 = 56, and leaves y at 14.
constexpr int kScreen4SmallX[] = {30};
constexpr int kScreen4SmallY[] = {14};
// On the 960-wide stage: the mouse clear of the home button, further along its corridor.
constexpr NarrowStageShift kScreen4SmallNarrow[] = {{0, 26, 0}};
// screen 5
constexpr std::string_view kScreen5Items[] = {"sobaka_", "pig_", "frog_", "men_", "kon_", "hen_", "medved_"};
// Seven items side by side, 134 to 137 apart. With so little room a shift to the side soon meets
// the neighbour: the first goes only from 10 to 18.
constexpr int kScreen5X[] = {10, 145, 282, 418, 552, 686, 820};
// One level row on the wide stage. On the narrow one the last item, medved_ (index 6), goes down
// to 26 + 42 = 68 and keeps its x of 820.
constexpr int kScreen5Y[] = {26, 26, 26, 26, 26, 26, 26};
// On the 960-wide stage: the dog's house clear of the home button, the bear's den (its tree) of the music
// button; the den goes down, as its neighbour leaves no room beside it.
constexpr NarrowStageShift kScreen5Narrow[] = {{0, 8, 0}, {6, 0, 42}};
constexpr std::string_view kScreen5Small[] = {"sobakaSmall_", "pigSmall_", "frogSmall_",  "menSmall_",
                                              "konSmall_",    "henSmall_", "medvedSmall_"};
// From left to right the pieces run medved 42, kon 172, pig 307, men 476, sobaka 600, frog 764,
// hen 850. The order on the stage is mixed, while the index still matches the large item.
constexpr int kScreen5SmallX[] = {600, 307, 764, 476, 172, 850, 42};
// Heights vary from 515 for men to 546 for frog, so the row has no common y.
constexpr int kScreen5SmallY[] = {534, 535, 546, 515, 533, 533, 522};
// screen 6
constexpr std::string_view kScreen6Items[] = {"bubble_", "bubble_", "bubble_", "bubble_"};
// Four fields with the same picture, told apart by index and position alone: two columns at 117
// and 515, read row by row. The narrow shift brings the top right one to 515 - 2 = 513.
constexpr int kScreen6X[] = {117, 515, 117, 515};
constexpr int kScreen6Y[] = {15, 15, 275, 275};
// On the 960-wide stage: the top right field clear of the music button.
constexpr NarrowStageShift kScreen6Narrow[] = {{1, -2, 0}};
// Two pictures for each season, but the seasons do not come in pairs throughout: winter is at 0
// and 2, spring at 1 and 3, summer at 4 and 5, autumn at 6 and 7. Halving the index would
// therefore put winter1_ and spring1_ together. With eight pictures for four fields, the index is
// not that of a field either.
constexpr std::string_view kScreen6Small[] = {"winter1_", "spring1_", "winter2_", "spring2_",
                                              "summer1_", "summer2_", "autumn1_", "autumn2_"};
// By x the order is winter2, winter1, summer1, summer2, spring1, spring2, autumn1, autumn2, so the
// two pictures of a season lie next to each other although their indices may not.
constexpr int kScreen6SmallX[] = {170, 540, 58, 660, 300, 430, 775, 868};
constexpr int kScreen6SmallY[] = {535, 535, 535, 535, 535, 535, 535, 535};
// screen 7
constexpr std::string_view kScreen7Items[] = {"kon",    "kisa",   "kurica", "pcheli",
                                              "ulitka", "krolik", "chervi"};
// kon (index 0) stands at the left edge of the frame with x = 0, which is a real position and not
// an unset value.
constexpr int kScreen7X[] = {0, 400, 605, 30, 355, 765, 685};
constexpr int kScreen7Y[] = {90, 160, 70, 375, 375, 300, 430};
// Here a small name is the large one with its last letter replaced by S: kon gives koS and pcheli
// gives pchelS. The other screens put Small before an underscore or use names of their own, so no
// single rule turns a large name into a small one.
constexpr std::string_view kScreen7Small[] = {"koS",    "kisS",   "kuricS", "pchelS",
                                              "ulitkS", "kroliS", "chervS"};
// From left to right: kon 45, ulitka 215, krolik 355, chervi 490, pcheli 625, kisa 750, kurica
// 845.
constexpr int kScreen7SmallX[] = {45, 750, 845, 625, 215, 355, 490};
constexpr int kScreen7SmallY[] = {560, 560, 560, 560, 565, 560, 575};

// sounds
constexpr std::string_view kGame3Screen1Sound[] = {
    "../assets/game3/screen1/sounds/fruit/apelsin.mp3", "../assets/game3/screen1/sounds/fruit/apple.mp3",
    "../assets/game3/screen1/sounds/fruit/grusha.mp3",  "../assets/game3/screen1/sounds/fruit/klubnika.mp3",
    "../assets/game3/screen1/sounds/fruit/lemon.mp3",   "../assets/game3/screen1/sounds/fruit/persik.mp3",
    "../assets/game3/screen1/sounds/fruit/sliva.mp3",   "../assets/game3/screen1/sounds/fruit/vinograd.mp3",
    "../assets/game3/screen1/sounds/fruit/vishna.mp3",  "../assets/game3/screen1/sounds/fruit/banan.mp3",
    "../assets/game3/screen1/sounds/veg/kabachek.mp3",  "../assets/game3/screen1/sounds/veg/kapusta.mp3",
    "../assets/game3/screen1/sounds/veg/kartoshka.mp3", "../assets/game3/screen1/sounds/veg/luk.mp3",
    "../assets/game3/screen1/sounds/veg/morkovka.mp3",  "../assets/game3/screen1/sounds/veg/ogurec.mp3",
    "../assets/game3/screen1/sounds/veg/perec.mp3",     "../assets/game3/screen1/sounds/veg/svekla.mp3"};
// koleso.mp3 is listed twice on purpose of the index: both wheels need an entry, and dropping the
// second would leave index 6 past the end.
constexpr std::string_view kGame3Screen2State2Sound[] = {
    "../assets/game3/screen2/sounds/state2/bort.mp3",  "../assets/game3/screen2/sounds/state2/kabina.mp3",
    "../assets/game3/screen2/sounds/state2/tent.mp3",  "../assets/game3/screen2/sounds/state2/vihlop.mp3",
    "../assets/game3/screen2/sounds/state2/fara.mp3",  "../assets/game3/screen2/sounds/state2/koleso.mp3",
    "../assets/game3/screen2/sounds/state2/koleso.mp3"};
// The two sets of this screen have the same file names in different folders and the same order as
// kScreen3Items, so index 4 is the piano in both.
constexpr std::string_view kGame3Screen3State1SoundArray[] = {
    "../assets/game3/screen3/sounds/state1/trumpet.mp3",
    "../assets/game3/screen3/sounds/state1/flute.mp3",
    "../assets/game3/screen3/sounds/state1/violin.mp3",
    "../assets/game3/screen3/sounds/state1/accordion.mp3",
    "../assets/game3/screen3/sounds/state1/piano.mp3",
    "../assets/game3/screen3/sounds/state1/drum.mp3",
    "../assets/game3/screen3/sounds/state1/guitar.mp3"};
constexpr std::string_view kGame3Screen3State2SoundArray[] = {
    "../assets/game3/screen3/sounds/state2/trumpet.mp3",
    "../assets/game3/screen3/sounds/state2/flute.mp3",
    "../assets/game3/screen3/sounds/state2/violin.mp3",
    "../assets/game3/screen3/sounds/state2/accordion.mp3",
    "../assets/game3/screen3/sounds/state2/piano.mp3",
    "../assets/game3/screen3/sounds/state2/drum.mp3",
    "../assets/game3/screen3/sounds/state2/guitar.mp3"};
// One sound for the whole screen, so index 0 is the only valid one, whatever picture is concerned.
constexpr std::string_view kGame3Screen4SoundArray[] = {"../assets/game3/screen4/sounds/end.mp3"};
// In the order of kScreen5Items, which the small items share, so one index finds the large
// picture, its piece and its sound.
constexpr std::string_view kGame3Screen5Sound[] = {
    "../assets/game3/screen5/sounds/sobaka.mp3", "../assets/game3/screen5/sounds/pig.mp3",
    "../assets/game3/screen5/sounds/frog.mp3",   "../assets/game3/screen5/sounds/men.mp3",
    "../assets/game3/screen5/sounds/kon.mp3",    "../assets/game3/screen5/sounds/hen.mp3",
    "../assets/game3/screen5/sounds/medved.mp3"};
// Follows the eight small pictures, not the four fields: index 4 is summer1.mp3, and the index of
// a field would pick another season's sound from 2 on.
constexpr std::string_view kGame3Screen6State2Sound[] = {
    "../assets/game3/screen6/sounds/state2/winter1.mp3", "../assets/game3/screen6/sounds/state2/spring1.mp3",
    "../assets/game3/screen6/sounds/state2/winter2.mp3", "../assets/game3/screen6/sounds/state2/spring2.mp3",
    "../assets/game3/screen6/sounds/state2/summer1.mp3", "../assets/game3/screen6/sounds/state2/summer2.mp3",
    "../assets/game3/screen6/sounds/state2/autumn1.mp3", "../assets/game3/screen6/sounds/state2/autumn2.mp3"};
// Seven sounds named after the large pictures, in their order; the path has no state folder
// although the array's name speaks of one.
constexpr std::string_view kGame3Screen7State2Sound[] = {
    "../assets/game3/screen7/sounds/kon.mp3",    "../assets/game3/screen7/sounds/kisa.mp3",
    "../assets/game3/screen7/sounds/kurica.mp3", "../assets/game3/screen7/sounds/pcheli.mp3",
    "../assets/game3/screen7/sounds/ulitka.mp3", "../assets/game3/screen7/sounds/krolik.mp3",
    "../assets/game3/screen7/sounds/chervi.mp3"};

}  // namespace

// As these are constant-initialised, the order of the definitions below has no effect and need not
// follow the screens. Renaming a local array touches its line here and its entry in the gathering
// arrays.
constinit const StringTable DataArraysGame3::game3SubMenuSounds{kGame3SubMenuSounds};
constinit const StringTable DataArraysGame3::game3Screen1ItemsArray{kScreen1Items};
constinit const IntTable DataArraysGame3::game3Screen1ItemsXArray{kScreen1X};
constinit const IntTable DataArraysGame3::game3Screen1ItemsYArray{kScreen1Y};
constinit const StringTable DataArraysGame3::game3Screen1ItemsSmallArray{kScreen1Small};
constinit const IntTable DataArraysGame3::game3Screen1ItemsSmallXArray{kScreen1SmallX};
constinit const IntTable DataArraysGame3::game3Screen1ItemsSmallYArray{kScreen1SmallY};
constinit const StringTable DataArraysGame3::game3Screen1Sound{kGame3Screen1Sound};
constinit const StringTable DataArraysGame3::game3Screen2ItemsArray{kScreen2Items};
constinit const IntTable DataArraysGame3::game3Screen2ItemsXArray{kScreen2X};
constinit const IntTable DataArraysGame3::game3Screen2ItemsYArray{kScreen2Y};
constinit const StringTable DataArraysGame3::game3Screen2ItemsSmallArray{kScreen2Small};
constinit const IntTable DataArraysGame3::game3Screen2ItemsSmallXArray{kScreen2SmallX};
constinit const IntTable DataArraysGame3::game3Screen2ItemsSmallYArray{kScreen2SmallY};
constinit const StringTable DataArraysGame3::game3Screen2State2Sound{kGame3Screen2State2Sound};
constinit const StringTable DataArraysGame3::game3Screen3ItemsArray{kScreen3Items};
constinit const IntTable DataArraysGame3::game3Screen3ItemsXArray{kScreen3X};
constinit const IntTable DataArraysGame3::game3Screen3ItemsYArray{kScreen3Y};
// The instrument page has no small items: its small tables exist and are empty.
constinit const StringTable DataArraysGame3::game3Screen3ItemsSmallArray{};
// The instrument page has no small items: its small tables exist and are empty.
constinit const IntTable DataArraysGame3::game3Screen3ItemsSmallXArray{};
// The instrument page has no small items: its small tables exist and are empty.
constinit const IntTable DataArraysGame3::game3Screen3ItemsSmallYArray{};
constinit const StringTable DataArraysGame3::game3Screen3State1SoundArray{kGame3Screen3State1SoundArray};
constinit const StringTable DataArraysGame3::game3Screen3State2SoundArray{kGame3Screen3State2SoundArray};
constinit const StringTable DataArraysGame3::game3Screen4ItemsArray{kScreen4Items};
constinit const IntTable DataArraysGame3::game3Screen4ItemsXArray{kScreen4X};
constinit const IntTable DataArraysGame3::game3Screen4ItemsYArray{kScreen4Y};
// This table and its two positions have length one, so a loop must take its bound from here and
// not from the twenty-seven large pictures.
constinit const StringTable DataArraysGame3::game3Screen4ItemsSmallArray{kScreen4Small};
constinit const IntTable DataArraysGame3::game3Screen4ItemsSmallXArray{kScreen4SmallX};
constinit const IntTable DataArraysGame3::game3Screen4ItemsSmallYArray{kScreen4SmallY};
constinit const StringTable DataArraysGame3::game3Screen4SoundArray{kGame3Screen4SoundArray};
constinit const StringTable DataArraysGame3::game3Screen5ItemsArray{kScreen5Items};
constinit const IntTable DataArraysGame3::game3Screen5ItemsXArray{kScreen5X};
constinit const IntTable DataArraysGame3::game3Screen5ItemsYArray{kScreen5Y};
constinit const StringTable DataArraysGame3::game3Screen5ItemsSmallArray{kScreen5Small};
constinit const IntTable DataArraysGame3::game3Screen5ItemsSmallXArray{kScreen5SmallX};
constinit const IntTable DataArraysGame3::game3Screen5ItemsSmallYArray{kScreen5SmallY};
constinit const StringTable DataArraysGame3::game3Screen5Sound{kGame3Screen5Sound};
constinit const StringTable DataArraysGame3::game3Screen6ItemsArray{kScreen6Items};
constinit const IntTable DataArraysGame3::game3Screen6ItemsXArray{kScreen6X};
constinit const IntTable DataArraysGame3::game3Screen6ItemsYArray{kScreen6Y};
constinit const StringTable DataArraysGame3::game3Screen6ItemsSmallArray{kScreen6Small};
// Belongs to the small pictures defined just above it and must keep their length of eight.
constinit const StringTable DataArraysGame3::game3Screen6State2Sound{kGame3Screen6State2Sound};
constinit const IntTable DataArraysGame3::game3Screen6ItemsSmallXArray{kScreen6SmallX};
constinit const IntTable DataArraysGame3::game3Screen6ItemsSmallYArray{kScreen6SmallY};
constinit const StringTable DataArraysGame3::game3Screen7ItemsArray{kScreen7Items};
constinit const IntTable DataArraysGame3::game3Screen7ItemsXArray{kScreen7X};
constinit const IntTable DataArraysGame3::game3Screen7ItemsYArray{kScreen7Y};
constinit const StringTable DataArraysGame3::game3Screen7ItemsSmallArray{kScreen7Small};
constinit const IntTable DataArraysGame3::game3Screen7ItemsSmallXArray{kScreen7SmallX};
constinit const IntTable DataArraysGame3::game3Screen7ItemsSmallYArray{kScreen7SmallY};
constinit const StringTable DataArraysGame3::game3Screen7State2Sound{kGame3Screen7State2Sound};

// Built from the same arrays as the per-screen tables, so each entry views the very same storage.
constinit const std::array<StringTable, 7> DataArraysGame3::ItemsArrays{
    StringTable{kScreen1Items}, StringTable{kScreen2Items}, StringTable{kScreen3Items},
    StringTable{kScreen4Items}, StringTable{kScreen5Items}, StringTable{kScreen6Items},
    StringTable{kScreen7Items}};
// For each screen the entry must have as many values as the names in ItemsArrays: 2, 7, 7, 27, 7,
// 4 and 7.
constinit const std::array<IntTable, 7> DataArraysGame3::ItemsXArrays{
    IntTable{kScreen1X}, IntTable{kScreen2X}, IntTable{kScreen3X}, IntTable{kScreen4X},
    IntTable{kScreen5X}, IntTable{kScreen6X}, IntTable{kScreen7X}};
constinit const std::array<IntTable, 7> DataArraysGame3::ItemsYArrays{
    IntTable{kScreen1Y}, IntTable{kScreen2Y}, IntTable{kScreen3Y}, IntTable{kScreen4Y},
    IntTable{kScreen5Y}, IntTable{kScreen6Y}, IntTable{kScreen7Y}};
// Only screens 5 and 6 shift large items. The empty entries before them hold them at indices 4 and
// 5, where screen - 1 looks for them.
constinit const std::array<NarrowStageShifts, 7> DataArraysGame3::ItemsNarrowStageShifts{
    NarrowStageShifts{}, NarrowStageShifts{}, NarrowStageShifts{}, NarrowStageShifts{},
    NarrowStageShifts{kScreen5Narrow}, NarrowStageShifts{kScreen6Narrow}, NarrowStageShifts{}};
// The empty third entry stands for the instrument page and keeps screen 4 at index 3. A reader has
// to accept a length of zero here, and should not touch entry 0 before checking it.
constinit const std::array<StringTable, 7> DataArraysGame3::ItemsSmallArrays{
    StringTable{kScreen1Small}, StringTable{kScreen2Small}, StringTable{},
    StringTable{kScreen4Small}, StringTable{kScreen5Small}, StringTable{kScreen6Small},
    StringTable{kScreen7Small}};
constinit const std::array<IntTable, 7> DataArraysGame3::ItemsSmallXArrays{
    IntTable{kScreen1SmallX}, IntTable{kScreen2SmallX}, IntTable{},
    IntTable{kScreen4SmallX}, IntTable{kScreen5SmallX}, IntTable{kScreen6SmallX},
    IntTable{kScreen7SmallX}};
// The empty tables stand at the same place in names, x and y. If only one of the three were
// filled, a loop bounded by the names would read past the end of the positions, or skip the item.
constinit const std::array<IntTable, 7> DataArraysGame3::ItemsSmallYArrays{
    IntTable{kScreen1SmallY}, IntTable{kScreen2SmallY}, IntTable{},
    IntTable{kScreen4SmallY}, IntTable{kScreen5SmallY}, IntTable{kScreen6SmallY},
    IntTable{kScreen7SmallY}};
// Shifts for small items are kept apart from those for large ones, since both count from 0 in
// their own tables: index 0 on screen 4 means mSmall_ here and would mean 1_ in
// ItemsNarrowStageShifts.
constinit const std::array<NarrowStageShifts, 7> DataArraysGame3::ItemsSmallNarrowStageShifts{
    NarrowStageShifts{kScreen1SmallNarrow}, NarrowStageShifts{}, NarrowStageShifts{},
    NarrowStageShifts{kScreen4SmallNarrow}, NarrowStageShifts{}, NarrowStageShifts{}, NarrowStageShifts{}};

}  // namespace game::data
