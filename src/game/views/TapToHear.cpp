/*
 * Answers a press on a picture with a voice chosen afresh each time, then hands the picture to
 * press for its visible reaction.
 */
#include "game/views/TapToHear.h"

#include "game/soundControl/GetRandomSound.h"

namespace game::views {

using prism::events::TouchEvent;

TapToHear::TapToHear(PagedGameScreens& view, const Row& row) : TapPage(view, row.items, {}), mRow(row) {}

void TapToHear::onTouch(TouchEvent& event) {
    Item* picture = pressedPicture(event);
    if (!picture) return;
    say(voice(picture->itemNumber));
    press(*picture);
}

std::string_view TapToHear::voice(int picture) const {
    if (mRow.voiceOf) return mRow.voiceOf(picture);
    // With 6 voices and drawnFrom 4, pictures 4 and up draw between 4 and 5; lower ones fall
    // through to their own entry.
    if (static_cast<std::size_t>(picture) >= mRow.drawnFrom) {
        const int last = static_cast<int>(mRow.voices.size()) - 1;
        return entry(mRow.voices,
                     soundControl::GetRandomSound::myRandNumber(static_cast<int>(mRow.drawnFrom), last));
    }
    return entry(mRow.voices, picture);
}

}  // namespace game::views
