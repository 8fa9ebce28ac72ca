/*
 * Keeps the main menu's sound paths and creature names in constant arrays and exposes them as
 * views initialised at compile time, so a reader needs no set-up call.
 */
#include "game/data/DataArraysMainMenu.h"

namespace game::data {
namespace {

constexpr std::string_view kItemsSounds[] = {
    "../assets/mainMenu/sounds/nimblepod.mp3", "../assets/mainMenu/sounds/whoIsWho.mp3",
    "../assets/mainMenu/sounds/puzzl.mp3", "../assets/mainMenu/sounds/logic.mp3",
    "../assets/mainMenu/sounds/chooseScreen.mp3"};
constexpr std::string_view kElements[] = {"ladybug_", "caterpillar_"};
// The caterpillar's voice is a file of game 1's first screen, so moving it there breaks the path
// here.
constexpr std::string_view kElementsSounds[] = {"../assets/mainMenu/sounds/elements/ladybug.mp3",
                                                "../assets/game1/screen1/sounds/caterpillar.mp3"};

}  // namespace

constinit const StringTable DataArraysMainMenu::mainMenuItemsSounds{kItemsSounds};
constinit const StringTable DataArraysMainMenu::mainMenuElements{kElements};
constinit const StringTable DataArraysMainMenu::mainMenuElementsSounds{kElementsSounds};

}  // namespace game::data
