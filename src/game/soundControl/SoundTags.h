#pragma once
#include <string_view>

namespace game::soundControl {

// The tags the game gives its sounds (host::Sound::setTag), naming the channel each plays on, so that a
// recording of a run tells the background music, the item sounds and the menu's voices apart.
struct SoundTags {
    SoundTags() = delete;

    static constexpr std::string_view BACKGROUND = "background";
    static constexpr std::string_view ITEM = "item";
    static constexpr std::string_view MENU_VOICE = "menuVoice";
};

}  // namespace game::soundControl
