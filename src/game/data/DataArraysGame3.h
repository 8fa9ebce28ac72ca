#pragma once

#include <array>

#include "game/data/TableTypes.h"

namespace game::data {

// Game 3: per screen, parallel tables of the big items (baskets, places, instruments, maze pieces, fields,
// pictures) and of the small items dragged onto them, with resting positions in the 960x640 frame, and
// the sound tables each screen's rules name. A repeated prefix ("koleso_", "bubble_") is one picture
// placed more than once. The gathering arrays hold the per-screen tables themselves, by screen - 1.
struct DataArraysGame3 {
    DataArraysGame3() = delete;

    static const StringTable game3SubMenuSounds;
    static const StringTable game3Screen1ItemsArray;
    static const IntTable game3Screen1ItemsXArray;
    static const IntTable game3Screen1ItemsYArray;
    static const StringTable game3Screen1ItemsSmallArray;
    static const IntTable game3Screen1ItemsSmallXArray;
    static const IntTable game3Screen1ItemsSmallYArray;
    static const StringTable game3Screen1Sound;
    static const StringTable game3Screen2ItemsArray;
    static const IntTable game3Screen2ItemsXArray;
    static const IntTable game3Screen2ItemsYArray;
    static const StringTable game3Screen2ItemsSmallArray;
    static const IntTable game3Screen2ItemsSmallXArray;
    static const IntTable game3Screen2ItemsSmallYArray;
    static const StringTable game3Screen2State2Sound;
    static const StringTable game3Screen3ItemsArray;
    static const IntTable game3Screen3ItemsXArray;
    static const IntTable game3Screen3ItemsYArray;
    static const StringTable game3Screen3ItemsSmallArray;
    static const IntTable game3Screen3ItemsSmallXArray;
    static const IntTable game3Screen3ItemsSmallYArray;
    static const StringTable game3Screen3State1SoundArray;
    static const StringTable game3Screen3State2SoundArray;
    static const StringTable game3Screen4ItemsArray;
    static const IntTable game3Screen4ItemsXArray;
    static const IntTable game3Screen4ItemsYArray;
    static const StringTable game3Screen4ItemsSmallArray;
    static const IntTable game3Screen4ItemsSmallXArray;
    static const IntTable game3Screen4ItemsSmallYArray;
    static const StringTable game3Screen4SoundArray;
    static const StringTable game3Screen5ItemsArray;
    static const IntTable game3Screen5ItemsXArray;
    static const IntTable game3Screen5ItemsYArray;
    static const StringTable game3Screen5ItemsSmallArray;
    static const IntTable game3Screen5ItemsSmallXArray;
    static const IntTable game3Screen5ItemsSmallYArray;
    static const StringTable game3Screen5Sound;
    static const StringTable game3Screen6ItemsArray;
    static const IntTable game3Screen6ItemsXArray;
    static const IntTable game3Screen6ItemsYArray;
    static const StringTable game3Screen6ItemsSmallArray;
    static const StringTable game3Screen6State2Sound;
    static const IntTable game3Screen6ItemsSmallXArray;
    static const IntTable game3Screen6ItemsSmallYArray;
    static const StringTable game3Screen7ItemsArray;
    static const IntTable game3Screen7ItemsXArray;
    static const IntTable game3Screen7ItemsYArray;
    static const StringTable game3Screen7ItemsSmallArray;
    static const IntTable game3Screen7ItemsSmallXArray;
    static const IntTable game3Screen7ItemsSmallYArray;
    static const StringTable game3Screen7State2Sound;

    static const std::array<StringTable, 7> ItemsArrays;
    static const std::array<IntTable, 7> ItemsXArrays;
    static const std::array<IntTable, 7> ItemsYArrays;
    // The items that start elsewhere on the 960-wide stage, by screen - 1 (NarrowStageShift).
    static const std::array<NarrowStageShifts, 7> ItemsNarrowStageShifts;
    static const std::array<StringTable, 7> ItemsSmallArrays;
    static const std::array<IntTable, 7> ItemsSmallXArrays;
    static const std::array<IntTable, 7> ItemsSmallYArrays;
    static const std::array<NarrowStageShifts, 7> ItemsSmallNarrowStageShifts;
};

}  // namespace game::data
