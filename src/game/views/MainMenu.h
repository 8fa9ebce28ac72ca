#pragma once
// The main menu as the root view sees it: built when it reaches the stage (with its two music buttons),
// then hidden while a game runs and shown again afterwards. It dispatches on itself, not bubbling,
// "backgroundSoundControl" from its music switch and "changeGameScreen" when a game screen is chosen.
//
// This is the menu's frame only: the home screen with its slides, creatures and sub-menus arrives with
// the menu's own work, which takes this file over.
#include "host/core/Ref.h"
#include "prism/display/Button.h"
#include "prism/display/Sprite.h"

namespace game::views {

class MainMenu final : public prism::display::Sprite {
public:
    static constexpr double SHOW_SECONDS = 0.5;

    MainMenu();

    // Hides the menu; the root view calls it when it opens a game.
    void deinitialize();
    // Shows the menu again, fading its alpha to 1 over SHOW_SECONDS, and listens to its buttons again.
    void showMenu();

    // True while the music is on. The root view sets it, and which switch button shows, whenever it
    // starts the menu's music.
    bool playState = true;
    // The music switch: playSound shows while the music is on, stopSound while it is off.
    host::Ref<prism::display::Button> playSound;
    host::Ref<prism::display::Button> stopSound;

private:
    void onAddedToStage();
    void createMenuScreen();
    void onButtonClick(prism::events::Event& event);
    void checkPlayState();
};

}  // namespace game::views
