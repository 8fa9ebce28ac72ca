#include "game/views/StateToggle.h"

#include "prism/display/MovieClip.h"

namespace game::views {

using prism::events::TouchEvent;

StateToggle::StateToggle(PagedGameScreens& view, const Row& row) : TapPage(view, row.items, {}), mRow(row) {}

void StateToggle::onTouch(TouchEvent& event) {
    Item* picture = pressedPicture(event);
    if (!picture) return;
    const prism::display::MovieClip& clip = *picture->item;
    showFrame(*picture, clip.currentFrame() == 0 ? 1 : 0);
    // The voice of the frame shown: a picture without its second frame keeps saying its first.
    say(entry(clip.currentFrame() == 0 ? mRow.firstFrameVoices : mRow.secondFrameVoices, picture->itemNumber));
}

}  // namespace game::views
