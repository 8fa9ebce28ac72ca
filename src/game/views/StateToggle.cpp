#include "game/views/StateToggle.h"

#include "prism/display/MovieClip.h"

namespace game::views {

using prism::events::TouchEvent;

StateToggle::StateToggle(PagedGameScreens& view, const Row& row) : TapPage(view, row.items, {}), mRow(row) {}

void StateToggle::onTouch(TouchEvent& event) {
    Item* picture = pressedPicture(event);
    if (!picture) return;
    prism::display::MovieClip& clip = *picture->item;
    const bool second = clip.currentFrame() != 0;
    clip.setCurrentFrame(second ? 0 : 1);
    say(entry(second ? mRow.firstFrameVoices : mRow.secondFrameVoices, picture->itemNumber));
}

}  // namespace game::views
