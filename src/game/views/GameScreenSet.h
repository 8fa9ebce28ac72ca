#pragma once
// What the root view needs of a game's screen set (Game1Screens, Game2Screens, Game3Screens): it makes
// one when the child picks a screen in a sub-menu, tells it where to start and how many screens the game
// has, adds it to the stage (where it starts loading its first screen), listens for the events it
// dispatches on itself ("assetsLoaded", "backgroundSoundControl", "changeGameScreen") and, when the
// child goes home, calls removeGameListeners before disposing it.
#include <cstdint>

#include "prism/display/Sprite.h"

namespace game::views {

class GameScreenSet : public prism::display::Sprite {
public:
    // The screen to open first (1-based) and the game's number of screens; set before the set is added
    // to the stage.
    std::int32_t screenNumber() const noexcept { return _screenNumber; }
    void setScreenNumber(std::int32_t value) noexcept { _screenNumber = value; }
    std::int32_t screensNumber() const noexcept { return _screensNumber; }
    void setScreensNumber(std::int32_t value) noexcept { _screensNumber = value; }

    // The game's own clean-up when the child leaves it: stops its item sound, removes its listeners,
    // drops its page's background from the bitmap catalogue and disposes its page's atlas.
    virtual void removeGameListeners() = 0;

protected:
    GameScreenSet() = default;

    std::int32_t _screenNumber = 1;
    std::int32_t _screensNumber = 9;
};

}  // namespace game::views
