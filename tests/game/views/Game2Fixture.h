#pragma once
// Game 2 played on the game harness (the real game, headless) at the screen width given as the test
// parameter (960 or 1136): open a screen from the menu, find its pictures by prefix, touch and drag them
// at stage coordinates, go home, and read the item voices that sounded.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/views/Game2Screens.h"
#include "prism/display/Sprite.h"

namespace game::views::test {

class Game2Fixture : public ::testing::TestWithParam<int> {
protected:
    Game2Fixture() : Game2Fixture(host::HeadlessDriver::Device::Recording) {}
    explicit Game2Fixture(host::HeadlessDriver::Device device);
    ~Game2Fixture() override;

    // Chooses screen `page` of game 2 in the menu and runs until the page is armed and its last item has
    // come to rest.
    Game2Screens& open(int page);
    // Only the choice; the page builds as time goes on.
    Game2Screens& openOnly(int page);
    // Presses the home button and runs until the game has faded out and the menu is back.
    void goHome();
    void runSeconds(double seconds) { game.advance(seconds); }

    // The open game view; null in the menu.
    Game2Screens* view() const;
    // The item layer, and the picture, target or piece of the page with this prefix (null if none).
    prism::display::Sprite& items() const;
    itemObject::Item_iPad1_2* item(std::string_view prefix) const { return game.item(prefix); }
    // Screen 8's large picture, if one is shown, and the layer that carries it.
    itemObject::Item_iPad1_2* largePicture() const;
    prism::display::Sprite& largePictureLayer() const;

    // A press and release on the middle of `object`, one frame apart.
    void tap(const prism::display::DisplayObject& object);
    // Presses on the middle of `piece` and moves it, in steps short of a swipe, until its top-left corner
    // lies at (x, y) in stage coordinates; releases only when `release` is set.
    void drag(const prism::display::DisplayObject& piece, double x, double y, bool release = true);
    // One move step of `step` points to the left (positive) or right, from a spot where no piece lies.
    void swipe(double step);
    // A swipe that turns the page, run until the new page is armed and at rest.
    void turnPage(double step);

    // The item voices that sounded since the last call, in order.
    std::vector<std::string> voices();

    game::test::GameHarness game;

private:
    host::geom::Point middle(const prism::display::DisplayObject& object) const;
    void runUntilArmed(int page);

    std::size_t mVoicesRead = 0;
};

}  // namespace game::views::test
