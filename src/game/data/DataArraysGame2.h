#pragma once

#include <array>

#include "game/data/TableTypes.h"

namespace game::data {

// Game 2: per screen, parallel tables of texture prefixes and resting positions in the 960x640 frame; the
// drag-and-drop screens 3, 7 and 9 add their pieces (piece k belongs on target k), screen 8 its large
// pictures with their sizes. Voice tables list numbered files of one folder. The gathering arrays hold the
// per-screen tables themselves: nine entries by screen, but only three for the pieces (screens 3, 7, 9).
struct DataArraysGame2 {
    DataArraysGame2() = delete;

    static const IntTable game2SubMenuElementsX;
    static const StringTable game2SubMenuSounds;
    static const StringTable game2Screen1ItemsArray;
    static const IntTable game2Screen1ItemsXArray;
    static const IntTable game2Screen1ItemsYArray;
    static const StringTable winterSounds;
    static const StringTable springSounds;
    static const StringTable summerSounds;
    static const StringTable autumnSounds;
    static const StringTable game2Screen2ItemsArray;
    static const IntTable game2Screen2ItemsXArray;
    static const IntTable game2Screen2ItemsYArray;
    static const StringTable nightSounds;
    static const StringTable daySounds;
    static const StringTable game2Screen3ItemsArray;
    static const IntTable game2Screen3ItemsXArray;
    static const IntTable game2Screen3ItemsYArray;
    static const StringTable game2Screen3ItemsSmallArray;
    static const IntTable game2Screen3ItemsSmallXArray;
    static const IntTable game2Screen3ItemsSmallYArray;
    static const StringTable game2Screen3State2SoundArray;
    static const StringTable game2Screen4ItemsArray;
    static const IntTable game2Screen4ItemsXArray;
    static const IntTable game2Screen4ItemsYArray;
    static const StringTable pleaseSounds;
    static const StringTable thanksSounds;
    static const StringTable helloSounds;
    static const StringTable seeYouSounds;
    static const StringTable game2Screen5ItemsArray;
    static const IntTable game2Screen5ItemsXArray;
    static const IntTable game2Screen5ItemsYArray;
    static const StringTable game2Screen5State1SoundArray;
    static const StringTable game2Screen5State2SoundArray;
    // Screen 5's cards stand one in each cell of a 3 x 3 grid, which the background draws. On the wide
    // stage it fills the frame. The 960-wide stage leaves a band at the top for the home and music
    // buttons, and shows the cards smaller (their NarrowStageShifts) in the grid beneath it.
    static constexpr CellGrid game2Screen5Grid{0, 0, 960, 640, 3, 3};
    static constexpr CellGrid game2Screen5NarrowGrid{0, 72, 960, 568, 3, 3};
    static const StringTable game2Screen6ItemsArray;
    static const IntTable game2Screen6ItemsXArray;
    static const IntTable game2Screen6ItemsYArray;
    static const StringTable game2Screen6State1SoundArray;
    static const StringTable game2Screen7ItemsArray;
    static const IntTable game2Screen7ItemsXArray;
    static const IntTable game2Screen7ItemsYArray;
    static const StringTable game2Screen7ItemsSmallArray;
    static const IntTable game2Screen7ItemsSmallXArray;
    static const IntTable game2Screen7ItemsSmallYArray;
    static const StringTable game2Screen7State1SoundArray;
    static const StringTable game2Screen7State2SoundArray;
    static const StringTable game2Screen8ItemsArray;
    static const IntTable game2Screen8ItemsXArray;
    static const IntTable game2Screen8ItemsYArray;
    static const StringTable game2Screen8State1SoundArray;
    static const StringTable item8Array;
    static const IntTable item8WidthArray;
    static const IntTable item8HeightArray;
    static const StringTable game2Screen8State2SoundArray;
    static const StringTable game2Screen8State3SoundArray;
    static const StringTable game2Screen9ItemsArray;
    static const IntTable game2Screen9ItemsXArray;
    static const IntTable game2Screen9ItemsYArray;
    static const StringTable game2Screen9ItemsSmallArray;
    static const IntTable game2Screen9ItemsSmallXArray;
    static const IntTable game2Screen9ItemsSmallYArray;
    static const StringTable game2Screen9YesSoundArray;
    static const StringTable game2Screen9NoSoundArray;

    static const std::array<StringTable, 9> ItemsArrays;
    static const std::array<IntTable, 9> ItemsXArrays;
    static const std::array<IntTable, 9> ItemsYArrays;
    // The pictures that start elsewhere on the 960-wide stage, by screen - 1 (NarrowStageShift).
    static const std::array<NarrowStageShifts, 9> ItemsNarrowStageShifts;
    // The drag-and-drop screens (numbered from 1) in the order of the piece tables: ItemsSmallArrays[k]
    // holds the pieces of screen DragScreens[k].
    static constexpr std::array<int, 3> DragScreens{3, 7, 9};
    static const std::array<StringTable, 3> ItemsSmallArrays;
    static const std::array<IntTable, 3> ItemsSmallXArrays;
    static const std::array<IntTable, 3> ItemsSmallYArrays;
};

}  // namespace game::data
