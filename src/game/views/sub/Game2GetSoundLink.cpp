/*
 * Maps a screen and picture to a voice, either the next in a rotation or a random one. The
 * rotations keep their place in static counters, which each call moves on, so getLink should be
 * called once per tap. Numbers without a voice give an empty view.
 */
#include "game/views/sub/Game2GetSoundLink.h"

#include <array>

#include "game/data/DataArraysGame2.h"
#include "game/soundControl/GetRandomSound.h"

namespace game::views::sub {
namespace {

using data::DataArraysGame2;
using data::StringTable;

// The voice at `counter`, which then moves on to the next voice, back to the first after the last.
std::string_view inTurn(StringTable voices, int& counter) {
    // The table must not be empty, and the counter must be a valid index. With 3 voices the
    // counter goes 0, 1, 2 and back to 0.
    const std::string_view voice = voices[static_cast<std::size_t>(counter)];
    counter = counter < static_cast<int>(voices.size()) - 1 ? counter + 1 : 0;
    return voice;
}

std::string_view atRandom(StringTable voices) {
    const int last = static_cast<int>(voices.size()) - 1;
    return voices[static_cast<std::size_t>(soundControl::GetRandomSound::myRandNumber(0, last))];
}

}  // namespace

// One counter per table, so tapping one picture does not advance another's rotation.
int Game2GetSoundLink::text1 = 0;
int Game2GetSoundLink::text2 = 0;
int Game2GetSoundLink::text3 = 0;
int Game2GetSoundLink::text4 = 0;
int Game2GetSoundLink::text21 = 0;
int Game2GetSoundLink::text22 = 0;

std::string_view Game2GetSoundLink::getLink(int screenNumber, int itemNumber) {
    switch (screenNumber) {
        case 1:
            switch (itemNumber) {
                case 0: return inTurn(DataArraysGame2::winterSounds, text1);
                case 1: return inTurn(DataArraysGame2::springSounds, text2);
                case 2: return inTurn(DataArraysGame2::summerSounds, text3);
                case 3: return inTurn(DataArraysGame2::autumnSounds, text4);
            }
            break;
        case 2:
            switch (itemNumber) {
                case 0: return inTurn(DataArraysGame2::daySounds, text21);
                case 1: return inTurn(DataArraysGame2::nightSounds, text22);
            }
            break;
        case 4: {
            // Built on the first call for this screen and kept; the position in the array is the
            // item number.
            static const std::array<StringTable, 4> politeWords = {
                DataArraysGame2::pleaseSounds, DataArraysGame2::thanksSounds, DataArraysGame2::helloSounds,
                DataArraysGame2::seeYouSounds};
            // Numbers outside the array break out to the empty result instead of indexing past its
            // end.
            if (itemNumber >= 0 && itemNumber < static_cast<int>(politeWords.size())) {
                return atRandom(politeWords[static_cast<std::size_t>(itemNumber)]);
            }
            break;
        }
        case 9:
            // All pictures of this screen share one table, so the item number plays no part.
            return atRandom(DataArraysGame2::game2Screen9YesSoundArray);
    }
    return {};
}

void Game2GetSoundLink::resetCounters() {
    text1 = text2 = text3 = text4 = text21 = text22 = 0;
}

}  // namespace game::views::sub
