#pragma once
// What the main menu needs to know about one game's sub-menu: the voice that announces it and its grid
// of screen thumbnails (picture keys, resting places, theme voices).
//
// Grid: thumbnail i (1-based) lies in row (i - 1) / 3 at y 70, 260 or 450, and in column (i - 1) % 3 at
// the x of the game's column table. Games 1 and 3 take game 1's columns (60 / 360 / 660); game 2 has a
// column table of its own (100 / 370 / 640), which its grid uses. Positions are in the 960-wide content
// frame; callers add the stage's horizontal offset.
#include <string>
#include <string_view>

#include "game/data/TableTypes.h"

namespace game::views::sub {

class SubMenuLayout {
public:
    static constexpr int GAME_COUNT = 3;

    // gameNumber 1 to 3; anything else raises host::RangeError.
    static const SubMenuLayout& of(int gameNumber);

    int gameNumber() const noexcept { return mGameNumber; }
    // The voice played when the game is chosen on the home screen.
    std::string_view choiceVoice() const noexcept { return mChoiceVoice; }
    int thumbnailCount() const noexcept { return mThumbnailCount; }

    // For screen 1 .. thumbnailCount() (host::RangeError otherwise):
    // the catalogue key of the thumbnail, "Game<N>Screen<screen>_1024x768";
    std::string thumbnailKey(int screen) const;
    // its resting x and y in the 960-wide frame;
    double restingX(int screen) const;
    double restingY(int screen) const;
    // the voice that names the screen's theme when the thumbnail is chosen.
    std::string_view thumbnailVoice(int screen) const;

private:
    SubMenuLayout(int gameNumber, std::string_view choiceVoice, int thumbnailCount, data::IntTable columns,
                  data::StringTable thumbnailVoices);
    std::size_t index(int screen) const;

    int mGameNumber;
    std::string_view mChoiceVoice;
    int mThumbnailCount;
    data::IntTable mColumns;
    data::StringTable mThumbnailVoices;
};

}  // namespace game::views::sub
