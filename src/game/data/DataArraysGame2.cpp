/*
 * Holds the fixed content of a nine-screen game as compile-time arrays: picture names, resting
 * positions, narrow-stage shifts and sound paths. The arrays of one screen are parallel, so index
 * k means the same picture in its names, x and y, and no check makes their lengths agree. The
 * arrays are local to this source file; the static members of DataArraysGame2 defined after them
 * are views of them, and these are what other code reads. The gathering arrays at the end view the
 * same data by screen - 1, except the piece tables, which have an order of their own.
 */
#include "game/data/DataArraysGame2.h"

namespace game::data {
namespace {

// Three columns 270 apart, repeated for each row of three: entry 4 is in column 4 % 3 = 1, so its
// x is 370. The table holds x only, so the height of a row has to come from the code that uses it.
constexpr int kGame2SubMenuElementsX[] = {100, 370, 640, 100, 370, 640, 100, 370, 640};
// Entry s - 1 belongs to screen s: index 2 is geometry.mp3, and screen 3 is the one with the
// shapes. Moving a screen means moving its entry here and in the gathering arrays, which count the
// screens the same way.
constexpr std::string_view kGame2SubMenuSounds[] = {"../assets/mainMenu/game2SubMenu/sounds/seasons.mp3",
                                                    "../assets/mainMenu/game2SubMenu/sounds/dayNight.mp3",
                                                    "../assets/mainMenu/game2SubMenu/sounds/geometry.mp3",
                                                    "../assets/mainMenu/game2SubMenu/sounds/politeWords.mp3",
                                                    "../assets/mainMenu/game2SubMenu/sounds/number.mp3",
                                                    "../assets/mainMenu/game2SubMenu/sounds/compare.mp3",
                                                    "../assets/mainMenu/game2SubMenu/sounds/profecions.mp3",
                                                    "../assets/mainMenu/game2SubMenu/sounds/color.mp3",
                                                    "../assets/mainMenu/game2SubMenu/sounds/colorIt.mp3"};

// screen 1
constexpr std::string_view kScreen1Items[] = {"winter_", "spring_", "summer_", "autumn_"};
// Two columns, read row by row: pictures 0 and 2 stand at 78, pictures 1 and 3 at 522. A narrow
// shift names its picture by index and is added to this value, so spring_ starts at 522 - 13 = 509
// there, and a change here moves it on both stages.
constexpr int kScreen1X[] = {78, 522, 78, 522};
// The upper row is at 33 and the lower at 360, so summer_ (index 2) rests at 78, 360.
constexpr int kScreen1Y[] = {33, 33, 360, 360};
// On the 960-wide stage: spring clear of the music button.
constexpr NarrowStageShift kScreen1Narrow[] = {{1, -13, 0}};
// screen 2
constexpr std::string_view kScreen2Items[] = {"day_", "night_"};
// Index 0 is day_ on the left and index 1 is night_ on the right, 460 apart and at the same
// height.
constexpr int kScreen2X[] = {60, 520};
constexpr int kScreen2Y[] = {50, 50};
// screen 3
constexpr std::string_view kScreen3Items[] = {"circle_", "triangle_",  "square_",
                                              "star_",   "rectangle_", "rhomb_"};
// The targets of the first drag-and-drop screen, three to a row. Their order gives the piece
// tables their meaning, so a shape inserted here needs an entry at the same index in the piece
// names and positions too, or later pieces would belong to the wrong shapes.
constexpr int kScreen3X[] = {57, 360, 730, 50, 375, 720};
// The rows are not level: the lower three stand at 300, 335 and 305. So y has to be read for each
// picture and cannot be worked out from its row.
constexpr int kScreen3Y[] = {46, 40, 40, 300, 335, 305};
constexpr std::string_view kScreen3Small[] = {"circleSmall_", "triangleSmall_",  "squareSmall_",
                                              "starSmall_",   "rectangleSmall_", "rhombSmall_"};
// The pieces lie in another order than their targets: sorted by x they run star, rectangle,
// triangle, rhomb, square, circle. The mixing is done by position alone; the index still names the
// target, so circleSmall_ stays at index 0 although it lies furthest right.
constexpr int kScreen3SmallX[] = {825, 385, 690, 50, 192, 520};
// The pieces start between 524 and 535, well below the tops of the targets, the lowest of which is
// at 335.
constexpr int kScreen3SmallY[] = {525, 530, 528, 531, 535, 524};
// screen 4
constexpr std::string_view kScreen4Items[] = {"please_", "thanks_", "hello_", "seeYou_"};
// As on screen 1, two columns read row by row. thanks_ (index 1) starts at 525 here and at 525 -
// 17 = 508 on the narrow stage, so its shift has to be looked at again when this value changes.
constexpr int kScreen4X[] = {65, 525, 65, 525};
constexpr int kScreen4Y[] = {23, 23, 355, 355};
// On the 960-wide stage: "thanks" clear of the music button.
constexpr NarrowStageShift kScreen4Narrow[] = {{1, -17, 0}};
// screen 5
constexpr std::string_view kScreen5Items[] = {"1_", "2_", "3_", "4_", "5_", "6_", "7_", "8_", "9_"};
// Each card (300x190) in the middle of its cell of game2Screen5Grid.
constexpr int kScreen5X[] = {10, 330, 650, 10, 330, 650, 10, 330, 650};
// A cell of game2Screen5Grid is 640 / 3 = 213.33 high, and a card of 190 leaves 23.33 to share
// above and below. The rows therefore start at 11.67, 225 and 438.33, rounded to 12, 225 and 438.
// The x values follow in the same way from cells 320 wide: (320 - 300) / 2 = 10.
constexpr int kScreen5Y[] = {12, 12, 12, 225, 225, 225, 438, 438, 438};
// On the 960-wide stage the three cards of a row have no room between the home and music buttons: every
// card is shown smaller, in the middle of its cell of game2Screen5NarrowGrid, below the buttons.
constexpr double kScreen5NarrowScale = 0.875;
// The scaled card is 262.5 x 166.25 and a narrow cell 320 x 189.33. Across, (320 - 262.5) / 2 =
// 28.75, about 29 = 10 + 19, the same in each column as the cells keep their width. Down, 72 +
// 11.54 = 83.54, about 84 = 12 + 72. The lower rows come to 273 = 225 + 48 and 462 = 438 + 24; the
// shift shrinks by 24 a row because the narrow cells are that much lower. The sums take the
// shifted position as the top left corner of the scaled card.
constexpr NarrowStageShift kScreen5Narrow[] = {
    {0, 19, 72, kScreen5NarrowScale}, {1, 19, 72, kScreen5NarrowScale}, {2, 19, 72, kScreen5NarrowScale},
    {3, 19, 48, kScreen5NarrowScale}, {4, 19, 48, kScreen5NarrowScale}, {5, 19, 48, kScreen5NarrowScale},
    {6, 19, 24, kScreen5NarrowScale}, {7, 19, 24, kScreen5NarrowScale}, {8, 19, 24, kScreen5NarrowScale}};
// screen 6
constexpr std::string_view kScreen6Items[] = {"1_", "2_", "3_", "4_",  "5_",  "6_",
                                              "7_", "8_", "9_", "10_", "11_", "12_"};
// Twelve scattered pictures that follow no grid, so x and y must be edited as a pair. The number
// in a name is one more than its index: 4_ is index 3 and rests at 415, 140.
constexpr int kScreen6X[] = {66, 190, 480, 415, 680, 790, 96, 116, 390, 510, 770, 750};
constexpr int kScreen6Y[] = {66, 225, 55, 140, 52, 170, 329, 510, 468, 420, 380, 510};
// screen 7
constexpr std::string_view kScreen7Items[] = {"doctor_", "fireman_", "taxidriver_", "policeman_", "bdriver_"};
// The target taxidriver_ (index 2) rests at 10, 198, and its piece is index 2 of the small tables,
// at 485, 530. The two positions are independent of each other; the shared index is the link.
constexpr int kScreen7X[] = {120, 520, 10, 60, 530};
constexpr int kScreen7Y[] = {5, 10, 198, 390, 305};
// Each name is the target's with Small put before the underscore, in the order of the targets.
constexpr std::string_view kScreen7Small[] = {"doctorSmall_", "firemanSmall_", "taxidriverSmall_",
                                              "policemanSmall_", "bdriverSmall_"};
// From left to right the pieces are fireman 60, policeman 255, taxidriver 485, bdriver 700 and
// doctor 885. Sorting this table by x would break the pairing with the targets.
constexpr int kScreen7SmallX[] = {885, 60, 485, 255, 700};
constexpr int kScreen7SmallY[] = {525, 525, 530, 540, 520};
// screen 8
constexpr std::string_view kScreen8Items[] = {
    "caterpillarSmall_", "submarineSmall_", "whaleSmall_",  "concretemixerSmall_", "firecarSmall_",
    "polarbearSmall_",   "trumpetSmall_",   "squareSmall_", "rhombSmall_",         "foxSmall_"};
// These ten pictures share their index with the large ones in kItem8Array: both lists run from
// caterpillar to fox in the same order. Screen 8 is not a drag-and-drop screen, so in spite of the
// Small in their names these are its ordinary items and go into ItemsArrays, not into
// ItemsSmallArrays.
constexpr int kScreen8X[] = {590, 480, 605, 710, 468, 439, 200, 600, 320, 335};
constexpr int kScreen8Y[] = {60, 360, 310, 240, 63, 235, 170, 170, 390, 95};
// screen 9
constexpr std::string_view kScreen9Items[] = {"rose_",  "camomile_", "poppy_", "sunflower_",
                                              "clove_", "bluebell_", "tupil_"};
// The rose (index 0) moves from 10 to 10 + 37 = 47 on the narrow stage. The other six flowers have
// no shift entry.
constexpr int kScreen9X[] = {10, 225, 545, 790, 90, 322, 713};
constexpr int kScreen9Y[] = {20, 60, 140, 95, 290, 300, 290};
// On the 960-wide stage: the rose clear of the home button.
constexpr NarrowStageShift kScreen9Narrow[] = {{0, 37, 0}};
constexpr std::string_view kScreen9Small[] = {"roseSmall_",      "camomileSmall_", "poppySmall_",
                                              "sunflowerSmall_", "cloveSmall_",    "bluebellSmall_",
                                              "tupilSmall_"};
// From left to right the pieces run camomile 10, sunflower 156, rose 300, poppy 453, tupil 588,
// clove 730, bluebell 865, again a different order from the targets.
constexpr int kScreen9SmallX[] = {300, 10, 453, 156, 730, 865, 588};
// One level row, where the pieces of screens 3 and 7 vary by some units in height.
constexpr int kScreen9SmallY[] = {535, 535, 535, 535, 535, 535, 535};

// The large counterparts of screen 8's items. They have no resting positions in these tables and
// no place in the gathering arrays, so item8Array is the way to reach them.
constexpr std::string_view kItem8Array[] = {"caterpillar_", "submarine_", "whale_",   "concretemixer_",
                                            "firecar_",     "polarbear_", "trumpet_", "square_",
                                            "rhomb_",       "fox_"};
// Width and height share the index of the name: submarine_ (index 1) is 300 x 137. The sizes are
// written by hand, so a picture replaced by one of another size needs both numbers changed.
constexpr int kItem8WidthArray[] = {234, 300, 270, 266, 274, 187, 196, 175, 188, 166};
// square_ (index 7) is 175 x 175, the one entry with equal sides.
constexpr int kItem8HeightArray[] = {130, 137, 203, 175, 189, 133, 233, 175, 207, 115};

// voices
constexpr std::string_view kWinterSounds[] = {
    "../assets/game2/screen1/sounds/winter/1.mp3", "../assets/game2/screen1/sounds/winter/2.mp3",
    "../assets/game2/screen1/sounds/winter/3.mp3", "../assets/game2/screen1/sounds/winter/4.mp3",
    "../assets/game2/screen1/sounds/winter/5.mp3"};
// Each season has its own number of files: winter 5, spring 4, summer 3, autumn 4. An index range
// taken from one table can run past the end of another, so the count must come from the table in
// use.
constexpr std::string_view kSpringSounds[] = {
    "../assets/game2/screen1/sounds/spring/1.mp3", "../assets/game2/screen1/sounds/spring/2.mp3",
    "../assets/game2/screen1/sounds/spring/3.mp3", "../assets/game2/screen1/sounds/spring/4.mp3"};
constexpr std::string_view kSummerSounds[] = {"../assets/game2/screen1/sounds/summer/1.mp3",
                                              "../assets/game2/screen1/sounds/summer/2.mp3",
                                              "../assets/game2/screen1/sounds/summer/3.mp3"};
constexpr std::string_view kAutumnSounds[] = {
    "../assets/game2/screen1/sounds/autumn/1.mp3", "../assets/game2/screen1/sounds/autumn/2.mp3",
    "../assets/game2/screen1/sounds/autumn/3.mp3", "../assets/game2/screen1/sounds/autumn/4.mp3"};
// Night is declared before day, the reverse of kScreen2Items, where day_ is index 0. The order of
// these declarations therefore says nothing about a picture's index.
constexpr std::string_view kNightSounds[] = {"../assets/game2/screen2/sounds/night/1.mp3",
                                             "../assets/game2/screen2/sounds/night/2.mp3",
                                             "../assets/game2/screen2/sounds/night/3.mp3"};
constexpr std::string_view kDaySounds[] = {
    "../assets/game2/screen2/sounds/day/1.mp3", "../assets/game2/screen2/sounds/day/2.mp3",
    "../assets/game2/screen2/sounds/day/3.mp3", "../assets/game2/screen2/sounds/day/4.mp3"};
// Six files for the six shapes, with n.mp3 at index n - 1.
constexpr std::string_view kGame2Screen3State2SoundArray[] = {
    "../assets/game2/screen3/sounds/state2/1.mp3", "../assets/game2/screen3/sounds/state2/2.mp3",
    "../assets/game2/screen3/sounds/state2/3.mp3", "../assets/game2/screen3/sounds/state2/4.mp3",
    "../assets/game2/screen3/sounds/state2/5.mp3", "../assets/game2/screen3/sounds/state2/6.mp3"};
// One table for each greeting picture, declared in the order of kScreen4Items and holding 3, 4, 2
// and 3 files.
constexpr std::string_view kPleaseSounds[] = {"../assets/game2/screen4/sounds/please/1.mp3",
                                              "../assets/game2/screen4/sounds/please/2.mp3",
                                              "../assets/game2/screen4/sounds/please/3.mp3"};
constexpr std::string_view kThanksSounds[] = {
    "../assets/game2/screen4/sounds/thanks/1.mp3", "../assets/game2/screen4/sounds/thanks/2.mp3",
    "../assets/game2/screen4/sounds/thanks/3.mp3", "../assets/game2/screen4/sounds/thanks/4.mp3"};
// The shortest voice table of this screen: index 2 exists in its three neighbours but lies past
// the end here.
constexpr std::string_view kHelloSounds[] = {"../assets/game2/screen4/sounds/hello/1.mp3",
                                             "../assets/game2/screen4/sounds/hello/2.mp3"};
constexpr std::string_view kSeeYouSounds[] = {"../assets/game2/screen4/sounds/seeYou/1.mp3",
                                              "../assets/game2/screen4/sounds/seeYou/2.mp3",
                                              "../assets/game2/screen4/sounds/seeYou/3.mp3"};
// Screen 5 has two sets of nine sounds, as many as cards. Card 7_ is index 6 in the names and
// positions, and index 6 of both sets is a file called 7.mp3, so the numbering has to move
// together if a card is added.
constexpr std::string_view kGame2Screen5State1SoundArray[] = {
    "../assets/game2/screen5/sounds/state1/1.mp3", "../assets/game2/screen5/sounds/state1/2.mp3",
    "../assets/game2/screen5/sounds/state1/3.mp3", "../assets/game2/screen5/sounds/state1/4.mp3",
    "../assets/game2/screen5/sounds/state1/5.mp3", "../assets/game2/screen5/sounds/state1/6.mp3",
    "../assets/game2/screen5/sounds/state1/7.mp3", "../assets/game2/screen5/sounds/state1/8.mp3",
    "../assets/game2/screen5/sounds/state1/9.mp3"};
constexpr std::string_view kGame2Screen5State2SoundArray[] = {
    "../assets/game2/screen5/sounds/state2/1.mp3", "../assets/game2/screen5/sounds/state2/2.mp3",
    "../assets/game2/screen5/sounds/state2/3.mp3", "../assets/game2/screen5/sounds/state2/4.mp3",
    "../assets/game2/screen5/sounds/state2/5.mp3", "../assets/game2/screen5/sounds/state2/6.mp3",
    "../assets/game2/screen5/sounds/state2/7.mp3", "../assets/game2/screen5/sounds/state2/8.mp3",
    "../assets/game2/screen5/sounds/state2/9.mp3"};
// One set only, without a state folder in the path: twelve files for the twelve pictures.
constexpr std::string_view kGame2Screen6State1SoundArray[] = {
    "../assets/game2/screen6/sounds/1.mp3",  "../assets/game2/screen6/sounds/2.mp3",
    "../assets/game2/screen6/sounds/3.mp3",  "../assets/game2/screen6/sounds/4.mp3",
    "../assets/game2/screen6/sounds/5.mp3",  "../assets/game2/screen6/sounds/6.mp3",
    "../assets/game2/screen6/sounds/7.mp3",  "../assets/game2/screen6/sounds/8.mp3",
    "../assets/game2/screen6/sounds/9.mp3",  "../assets/game2/screen6/sounds/10.mp3",
    "../assets/game2/screen6/sounds/11.mp3", "../assets/game2/screen6/sounds/12.mp3"};
// Two sets of five, matching the five targets and their five pieces, so one index serves names,
// positions and both sets.
constexpr std::string_view kGame2Screen7State1SoundArray[] = {
    "../assets/game2/screen7/sounds/state1/1.mp3", "../assets/game2/screen7/sounds/state1/2.mp3",
    "../assets/game2/screen7/sounds/state1/3.mp3", "../assets/game2/screen7/sounds/state1/4.mp3",
    "../assets/game2/screen7/sounds/state1/5.mp3"};
constexpr std::string_view kGame2Screen7State2SoundArray[] = {
    "../assets/game2/screen7/sounds/state2/1.mp3", "../assets/game2/screen7/sounds/state2/2.mp3",
    "../assets/game2/screen7/sounds/state2/3.mp3", "../assets/game2/screen7/sounds/state2/4.mp3",
    "../assets/game2/screen7/sounds/state2/5.mp3"};
// Three sets of ten, one entry in each for every picture of the screen: index 9, the fox, has
// 10.mp3 in all three. A new picture needs a file in each set as well as a large picture and its
// size.
constexpr std::string_view kGame2Screen8State1SoundArray[] = {
    "../assets/game2/screen8/sounds/state1/1.mp3", "../assets/game2/screen8/sounds/state1/2.mp3",
    "../assets/game2/screen8/sounds/state1/3.mp3", "../assets/game2/screen8/sounds/state1/4.mp3",
    "../assets/game2/screen8/sounds/state1/5.mp3", "../assets/game2/screen8/sounds/state1/6.mp3",
    "../assets/game2/screen8/sounds/state1/7.mp3", "../assets/game2/screen8/sounds/state1/8.mp3",
    "../assets/game2/screen8/sounds/state1/9.mp3", "../assets/game2/screen8/sounds/state1/10.mp3"};
constexpr std::string_view kGame2Screen8State2SoundArray[] = {
    "../assets/game2/screen8/sounds/state2/1.mp3", "../assets/game2/screen8/sounds/state2/2.mp3",
    "../assets/game2/screen8/sounds/state2/3.mp3", "../assets/game2/screen8/sounds/state2/4.mp3",
    "../assets/game2/screen8/sounds/state2/5.mp3", "../assets/game2/screen8/sounds/state2/6.mp3",
    "../assets/game2/screen8/sounds/state2/7.mp3", "../assets/game2/screen8/sounds/state2/8.mp3",
    "../assets/game2/screen8/sounds/state2/9.mp3", "../assets/game2/screen8/sounds/state2/10.mp3"};
constexpr std::string_view kGame2Screen8State3SoundArray[] = {
    "../assets/game2/screen8/sounds/state3/1.mp3", "../assets/game2/screen8/sounds/state3/2.mp3",
    "../assets/game2/screen8/sounds/state3/3.mp3", "../assets/game2/screen8/sounds/state3/4.mp3",
    "../assets/game2/screen8/sounds/state3/5.mp3", "../assets/game2/screen8/sounds/state3/6.mp3",
    "../assets/game2/screen8/sounds/state3/7.mp3", "../assets/game2/screen8/sounds/state3/8.mp3",
    "../assets/game2/screen8/sounds/state3/9.mp3", "../assets/game2/screen8/sounds/state3/10.mp3"};
// Yes has three files and no has four, neither matching the seven flowers, so the index of a
// flower must not be used to pick an entry here.
constexpr std::string_view kGame2Screen9YesSoundArray[] = {"../assets/game2/screen9/sounds/yes/1.mp3",
                                                           "../assets/game2/screen9/sounds/yes/2.mp3",
                                                           "../assets/game2/screen9/sounds/yes/3.mp3"};
constexpr std::string_view kGame2Screen9NoSoundArray[] = {
    "../assets/game2/screen9/sounds/no/1.mp3", "../assets/game2/screen9/sounds/no/2.mp3",
    "../assets/game2/screen9/sounds/no/3.mp3", "../assets/game2/screen9/sounds/no/4.mp3"};

}  // namespace

// From here on the local arrays get the names other code uses. The tables do not copy them, so the
// arrays must live as long as the program, which namespace scope gives them. constinit makes the
// compiler reject a definition that would need code at start-up; static initialisers in other
// source files can thus read the tables without depending on the order of initialisation.
constinit const IntTable DataArraysGame2::game2SubMenuElementsX{kGame2SubMenuElementsX};
constinit const StringTable DataArraysGame2::game2SubMenuSounds{kGame2SubMenuSounds};
constinit const StringTable DataArraysGame2::game2Screen1ItemsArray{kScreen1Items};
constinit const IntTable DataArraysGame2::game2Screen1ItemsXArray{kScreen1X};
constinit const IntTable DataArraysGame2::game2Screen1ItemsYArray{kScreen1Y};
constinit const StringTable DataArraysGame2::winterSounds{kWinterSounds};
constinit const StringTable DataArraysGame2::springSounds{kSpringSounds};
constinit const StringTable DataArraysGame2::summerSounds{kSummerSounds};
constinit const StringTable DataArraysGame2::autumnSounds{kAutumnSounds};
constinit const StringTable DataArraysGame2::game2Screen2ItemsArray{kScreen2Items};
constinit const IntTable DataArraysGame2::game2Screen2ItemsXArray{kScreen2X};
constinit const IntTable DataArraysGame2::game2Screen2ItemsYArray{kScreen2Y};
constinit const StringTable DataArraysGame2::nightSounds{kNightSounds};
constinit const StringTable DataArraysGame2::daySounds{kDaySounds};
constinit const StringTable DataArraysGame2::game2Screen3ItemsArray{kScreen3Items};
constinit const IntTable DataArraysGame2::game2Screen3ItemsXArray{kScreen3X};
constinit const IntTable DataArraysGame2::game2Screen3ItemsYArray{kScreen3Y};
// The same pieces are also reached as entry 0 of the ItemsSmall arrays.
constinit const StringTable DataArraysGame2::game2Screen3ItemsSmallArray{kScreen3Small};
constinit const IntTable DataArraysGame2::game2Screen3ItemsSmallXArray{kScreen3SmallX};
constinit const IntTable DataArraysGame2::game2Screen3ItemsSmallYArray{kScreen3SmallY};
constinit const StringTable DataArraysGame2::game2Screen3State2SoundArray{kGame2Screen3State2SoundArray};
constinit const StringTable DataArraysGame2::game2Screen4ItemsArray{kScreen4Items};
constinit const IntTable DataArraysGame2::game2Screen4ItemsXArray{kScreen4X};
constinit const IntTable DataArraysGame2::game2Screen4ItemsYArray{kScreen4Y};
constinit const StringTable DataArraysGame2::pleaseSounds{kPleaseSounds};
constinit const StringTable DataArraysGame2::thanksSounds{kThanksSounds};
constinit const StringTable DataArraysGame2::helloSounds{kHelloSounds};
constinit const StringTable DataArraysGame2::seeYouSounds{kSeeYouSounds};
constinit const StringTable DataArraysGame2::game2Screen5ItemsArray{kScreen5Items};
constinit const IntTable DataArraysGame2::game2Screen5ItemsXArray{kScreen5X};
constinit const IntTable DataArraysGame2::game2Screen5ItemsYArray{kScreen5Y};
constinit const StringTable DataArraysGame2::game2Screen5State1SoundArray{kGame2Screen5State1SoundArray};
constinit const StringTable DataArraysGame2::game2Screen5State2SoundArray{kGame2Screen5State2SoundArray};
constinit const StringTable DataArraysGame2::game2Screen6ItemsArray{kScreen6Items};
constinit const IntTable DataArraysGame2::game2Screen6ItemsXArray{kScreen6X};
constinit const IntTable DataArraysGame2::game2Screen6ItemsYArray{kScreen6Y};
constinit const StringTable DataArraysGame2::game2Screen6State1SoundArray{kGame2Screen6State1SoundArray};
constinit const StringTable DataArraysGame2::game2Screen7ItemsArray{kScreen7Items};
constinit const IntTable DataArraysGame2::game2Screen7ItemsXArray{kScreen7X};
constinit const IntTable DataArraysGame2::game2Screen7ItemsYArray{kScreen7Y};
constinit const StringTable DataArraysGame2::game2Screen7ItemsSmallArray{kScreen7Small};
constinit const IntTable DataArraysGame2::game2Screen7ItemsSmallXArray{kScreen7SmallX};
constinit const IntTable DataArraysGame2::game2Screen7ItemsSmallYArray{kScreen7SmallY};
constinit const StringTable DataArraysGame2::game2Screen7State1SoundArray{kGame2Screen7State1SoundArray};
constinit const StringTable DataArraysGame2::game2Screen7State2SoundArray{kGame2Screen7State2SoundArray};
constinit const StringTable DataArraysGame2::game2Screen8ItemsArray{kScreen8Items};
constinit const IntTable DataArraysGame2::game2Screen8ItemsXArray{kScreen8X};
constinit const IntTable DataArraysGame2::game2Screen8ItemsYArray{kScreen8Y};
constinit const StringTable DataArraysGame2::game2Screen8State1SoundArray{kGame2Screen8State1SoundArray};
// Names, widths and heights are three separate tables, and a loop over one of them may index the
// others only while all three keep their ten entries.
constinit const StringTable DataArraysGame2::item8Array{kItem8Array};
constinit const IntTable DataArraysGame2::item8WidthArray{kItem8WidthArray};
constinit const IntTable DataArraysGame2::item8HeightArray{kItem8HeightArray};
constinit const StringTable DataArraysGame2::game2Screen8State2SoundArray{kGame2Screen8State2SoundArray};
constinit const StringTable DataArraysGame2::game2Screen8State3SoundArray{kGame2Screen8State3SoundArray};
constinit const StringTable DataArraysGame2::game2Screen9ItemsArray{kScreen9Items};
constinit const IntTable DataArraysGame2::game2Screen9ItemsXArray{kScreen9X};
constinit const IntTable DataArraysGame2::game2Screen9ItemsYArray{kScreen9Y};
constinit const StringTable DataArraysGame2::game2Screen9ItemsSmallArray{kScreen9Small};
constinit const IntTable DataArraysGame2::game2Screen9ItemsSmallXArray{kScreen9SmallX};
constinit const IntTable DataArraysGame2::game2Screen9ItemsSmallYArray{kScreen9SmallY};
constinit const StringTable DataArraysGame2::game2Screen9YesSoundArray{kGame2Screen9YesSoundArray};
constinit const StringTable DataArraysGame2::game2Screen9NoSoundArray{kGame2Screen9NoSoundArray};

// Built from the same arrays as the per-screen tables, so each entry views the very same storage.
constinit const std::array<StringTable, 9> DataArraysGame2::ItemsArrays{
    StringTable{kScreen1Items}, StringTable{kScreen2Items}, StringTable{kScreen3Items},
    StringTable{kScreen4Items}, StringTable{kScreen5Items}, StringTable{kScreen6Items},
    StringTable{kScreen7Items}, StringTable{kScreen8Items}, StringTable{kScreen9Items}};
// The entries name the local arrays because a const table that is not constexpr cannot be read in
// a constant expression: writing game2Screen1ItemsXArray here would make constinit fail.
constinit const std::array<IntTable, 9> DataArraysGame2::ItemsXArrays{
    IntTable{kScreen1X}, IntTable{kScreen2X}, IntTable{kScreen3X}, IntTable{kScreen4X}, IntTable{kScreen5X},
    IntTable{kScreen6X}, IntTable{kScreen7X}, IntTable{kScreen8X}, IntTable{kScreen9X}};
// The screens stand in the same order as in ItemsArrays and ItemsXArrays. For policeman_, index 3
// on screen 7, entry 6 of the two position arrays leads to 60 and 390.
constinit const std::array<IntTable, 9> DataArraysGame2::ItemsYArrays{
    IntTable{kScreen1Y}, IntTable{kScreen2Y}, IntTable{kScreen3Y}, IntTable{kScreen4Y}, IntTable{kScreen5Y},
    IntTable{kScreen6Y}, IntTable{kScreen7Y}, IntTable{kScreen8Y}, IntTable{kScreen9Y}};
// Screens 1, 4, 5 and 9 have shifts; the rest hold an empty table to keep their place. An entry
// left out in the middle would still compile, as std::array fills the tail with empty tables, but
// the shifts of later screens would then apply to the wrong screen.
constinit const std::array<NarrowStageShifts, 9> DataArraysGame2::ItemsNarrowStageShifts{
    NarrowStageShifts{kScreen1Narrow}, NarrowStageShifts{}, NarrowStageShifts{}, NarrowStageShifts{kScreen4Narrow},
    NarrowStageShifts{kScreen5Narrow}, NarrowStageShifts{}, NarrowStageShifts{}, NarrowStageShifts{},
    NarrowStageShifts{kScreen9Narrow}};
// Three entries, in the order of DragScreens: screen 9 is index 2 here but index 8 in ItemsArrays.
// Using screen - 1 would run past the end for screens 7 and 9 and, for screen 3, give the pieces
// of screen 9.
constinit const std::array<StringTable, 3> DataArraysGame2::ItemsSmallArrays{
    StringTable{kScreen3Small}, StringTable{kScreen7Small}, StringTable{kScreen9Small}};
constinit const std::array<IntTable, 3> DataArraysGame2::ItemsSmallXArrays{
    IntTable{kScreen3SmallX}, IntTable{kScreen7SmallX}, IntTable{kScreen9SmallX}};
// A further drag-and-drop screen needs an entry at the same place in DragScreens and in all three
// piece arrays, and their sizes raised to match.
constinit const std::array<IntTable, 3> DataArraysGame2::ItemsSmallYArrays{
    IntTable{kScreen3SmallY}, IntTable{kScreen7SmallY}, IntTable{kScreen9SmallY}};

}  // namespace game::data
