/*
 * Builds the home button and the two halves of the music switch, and keeps the halves in step with
 * one flag. Each change of the flag goes through show, so exactly one half is visible. A press
 * flips the flag and sends a request event through the view; a track started elsewhere only sets
 * the flag.
 */
#include "game/views/sub/FrameButtons.h"

#include <string_view>

#include "game/Assets_iPad.h"
#include "game/events/SoundEvents.h"
#include "prism/display/DisplayObjectContainer.h"

namespace game::views::sub {

namespace {

host::Ref<prism::display::Button> makeButton(prism::display::DisplayObjectContainer& view,
                                             std::string_view key, double x) {
    auto button = host::make<prism::display::Button>(
        Assets_iPad::textureOrPlain(key, Assets_iPad::TOP_BUTTON_SIDE, Assets_iPad::TOP_BUTTON_SIDE));
    button->setX(x);
    button->setY(FrameButtons::MARGIN);
    view.addChild(button);
    return button;
}

}  // namespace

// The play button is made at x 0 because its width is needed to place it: on a stage 1024 wide, a
// button 60 wide goes to 1024 - 60 - 20 = 944.
FrameButtons::FrameButtons(prism::display::DisplayObjectContainer& view, double stageWidth, double homeX)
    : mHome(makeButton(view, "HomeButton_1024x768", homeX)),
      mPlay(makeButton(view, "PlaySound_1024x768", 0)) {
    // Both share the spot that the play button's width gives.
    const double musicX = stageWidth - mPlay->width() - MARGIN;
    mPlay->setX(musicX);
    mStop = makeButton(view, "StopSound_1024x768", musicX);
    show(true);
}

void FrameButtons::switchMusic(prism::events::EventDispatcher& view) {
    auto request = host::make<events::SoundEvents>(events::SoundEvents::BACKGROUND_SOUND_CONTROL);
    // Chosen from the state before the flip: music that is on gets a stop request. The switch
    // turns before the event goes out, so listeners already see the new state.
    request->soundState = mPlayState ? events::SoundEvents::STOP_PLAY : events::SoundEvents::START_PLAY;
    show(!mPlayState);
    view.dispatchEvent(*request);
}

void FrameButtons::showMusicOn() {
    show(true);
}

void FrameButtons::show(bool playing) {
    mPlayState = playing;
    mStop->setVisible(!playing);
    mPlay->setVisible(playing);
}

// The Refs are kept, so the buttons outlive their removal from the view.
void FrameButtons::remove() {
    for (prism::display::Button* button : {mHome.get(), mPlay.get(), mStop.get()}) button->removeFromParent();
}

}  // namespace game::views::sub
