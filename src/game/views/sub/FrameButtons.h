#pragma once
// The buttons in the top corners of every screen: home at the top left, and at the top right the music
// switch, two buttons in one spot of which one shows (playSound while the music is on, stopSound while it
// is off). The menu and the game pages carry the same three, made from the same catalogue pictures; a
// picture that cannot be read gives a plain square, so the buttons always answer.
//
// The switch does not touch the music itself: a press turns it and its view asks the root view to pause
// or resume the track ("backgroundSoundControl" with "stopPlay" or "startPlay"), which does.
#include "host/core/Ref.h"
#include "prism/display/Button.h"

namespace prism::display {
class DisplayObjectContainer;
}
namespace prism::events {
class EventDispatcher;
}

namespace game::views::sub {

class FrameButtons {
public:
    static constexpr double MARGIN = 20;

    // The three buttons, added on top of `view` in the order home, playSound, stopSound: home at
    // (homeX, MARGIN), the switch MARGIN points inside the right edge of a stage `stageWidth` wide.
    FrameButtons(prism::display::DisplayObjectContainer& view, double stageWidth, double homeX);

    prism::display::Button& homeButton() const noexcept { return *mHome; }
    prism::display::Button& playSound() const noexcept { return *mPlay; }
    prism::display::Button& stopSound() const noexcept { return *mStop; }
    // The music is meant to play.
    bool playState() const noexcept { return mPlayState; }

    bool isMusicSwitch(const prism::display::DisplayObject* button) const noexcept {
        return button && (button == mPlay.get() || button == mStop.get());
    }
    // The switch was pressed: it turns, and `view` dispatches on itself the request that the music follow.
    void switchMusic(prism::events::EventDispatcher& view);
    // The root view started a track: the switch shows the music on.
    void showMusicOn();
    // Takes the three off their view (not disposed).
    void remove();

private:
    void show(bool playing);

    host::Ref<prism::display::Button> mHome;
    host::Ref<prism::display::Button> mPlay;
    host::Ref<prism::display::Button> mStop;
    bool mPlayState = true;
};

}  // namespace game::views::sub
