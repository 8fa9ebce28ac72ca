#pragma once

#include <array>

#include "game/data/TableTypes.h"

namespace game::data {

// Game 1 (tap to hear): per page, parallel tables of texture prefixes, resting positions in the 960x640
// frame and sound URLs; entry s - 1 of a gathering array is page s's table itself. Page 3 has one sound
// more than items: its traffic lights draw one of the last three sounds at random.
struct DataArraysGame1 {
    DataArraysGame1() = delete;

    static const IntTable game1SubMenuElementsX;
    static const StringTable game1SubMenuSounds;

    static const StringTable game1Screen1ItemsArray;
    static const IntTable game1Screen1ItemsXArray;
    static const IntTable game1Screen1ItemsYArray;
    static const StringTable game1Screen1ItemsSounds;
    static const StringTable game1Screen2ItemsArray;
    static const IntTable game1Screen2ItemsXArray;
    static const IntTable game1Screen2ItemsYArray;
    static const StringTable game1Screen2ItemsSounds;
    static const StringTable game1Screen3ItemsArray;
    static const IntTable game1Screen3ItemsXArray;
    static const IntTable game1Screen3ItemsYArray;
    static const StringTable game1Screen3ItemsSounds;
    static const StringTable game1Screen4ItemsArray;
    static const IntTable game1Screen4ItemsXArray;
    static const IntTable game1Screen4ItemsYArray;
    static const StringTable game1Screen4ItemsSounds;
    static const StringTable game1Screen5ItemsArray;
    static const IntTable game1Screen5ItemsXArray;
    static const IntTable game1Screen5ItemsYArray;
    static const StringTable game1Screen5ItemsSounds;
    static const StringTable game1Screen6ItemsArray;
    static const IntTable game1Screen6ItemsXArray;
    static const IntTable game1Screen6ItemsYArray;
    static const StringTable game1Screen6ItemsSounds;
    static const StringTable game1Screen7ItemsArray;
    static const IntTable game1Screen7ItemsXArray;
    static const IntTable game1Screen7ItemsYArray;
    static const StringTable game1Screen7ItemsSounds;
    static const StringTable game1Screen8ItemsArray;
    static const IntTable game1Screen8ItemsXArray;
    static const IntTable game1Screen8ItemsYArray;
    static const StringTable game1Screen8ItemsSounds;
    static const StringTable game1Screen9ItemsArray;
    static const IntTable game1Screen9ItemsXArray;
    static const IntTable game1Screen9ItemsYArray;
    static const StringTable game1Screen9ItemsSounds;

    static const std::array<StringTable, 9> ItemsArrays;
    static const std::array<IntTable, 9> ItemsXArrays;
    static const std::array<IntTable, 9> ItemsYArrays;
    static const std::array<StringTable, 9> ItemsSoundsArrays;
};

}  // namespace game::data
