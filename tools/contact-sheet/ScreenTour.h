#pragma once
// Walks the real game headless on the GLES device and hands over a picture of every screen once its
// entry animations have settled: the home screen, the three sub-menus, then every page of every game,
// each page opened from the menu as its thumbnail opens it and left by its home button.
#include <functional>
#include <string>

#include "GameHarness.h"
#include "game/views/MainMenu.h"
#include "game/views/PagedGameScreens.h"
#include "host/display/BitmapData.h"
#include "prism/display/DisplayObject.h"

namespace contactsheet {

class ScreenTour {
public:
    // Screen names: "home", "game N sub-menu", "game N page P".
    using Shot = std::function<void(const std::string& name, const host::BitmapData& picture)>;

    ScreenTour(int width, Shot shot);

    // Throws std::runtime_error naming the screen that never came up, that shows nothing but one
    // colour, or the first error the game traced.
    void run();

private:
    void homeAndSubMenus();
    void pages();

    game::views::MainMenu& menu() const { return *mGame.mainMenu(); }
    // The game view on the stage, or null in the menu.
    game::views::PagedGameScreens* openView() const;

    // Runs frames until `done` holds.
    void until(const std::function<bool()>& done, const std::string& screen);
    // Until the home screen is being built: its title picture is on the menu.
    void untilHome(const std::string& screen);
    void tapOn(const prism::display::DisplayObject& object, const std::string& screen);
    void shoot(const std::string& name);

    game::test::GameHarness mGame;
    Shot mShot;
};

}  // namespace contactsheet
