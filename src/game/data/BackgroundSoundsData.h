#pragma once

#include <string_view>

namespace game::data {

// The looping background track of the menu and of each game.
struct BackgroundSoundsData {
    BackgroundSoundsData() = delete;

    static constexpr std::string_view mainMenuBackgroundSoundLink =
        "../assets/sounds/backgroundSounds/mainMenu.mp3";
    static constexpr std::string_view game1BackgroundSoundLink =
        "../assets/sounds/backgroundSounds/game1.mp3";
    static constexpr std::string_view game2BackgroundSoundLink =
        "../assets/sounds/backgroundSounds/game2.mp3";
    static constexpr std::string_view game3BackgroundSoundLink =
        "../assets/sounds/backgroundSounds/game3.mp3";
};

}  // namespace game::data
