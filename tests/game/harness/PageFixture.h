#pragma once
// The fixture of every scenario on a game's pages: one game on the harness at the width the test takes
// as its parameter (960 or 1136), opened at a page as a sub-menu thumbnail would open it, with the page's
// view, layers and items at hand, and touches aimed at objects. Whatever the scenario, nothing may escape
// a callback and every sound the game asks for must load: TearDown checks the harness's errors().
//
//     class Game1ScreensTest : public PageFixture {
//     protected:
//         Game1ScreensTest() : PageFixture(1) {}
//     };
//     TEST_P(Game1ScreensTest, ...) {
//         open(3);  // armed, its last item at rest
//         tap(item("ambulance_"));
//         EXPECT_EQ(newVoices(), ...);
//         goHome();
//     }
//     INSTANTIATE_TEST_SUITE_P(Widths, Game1ScreensTest, ::testing::Values(960, 1136));
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/views/PagedGameScreens.h"
#include "host/geom/Point.h"
#include "prism/display/Sprite.h"

namespace game::test {

class PageFixture : public ::testing::TestWithParam<int> {
protected:
    struct Setup {
        host::HeadlessDriver::Device device = host::HeadlessDriver::Device::Recording;
        std::uint64_t seed = 1;
    };
    // Game `gameNumber` on a harness that has run its start-up: the menu is up.
    explicit PageFixture(int gameNumber);
    PageFixture(int gameNumber, Setup setup);
    void TearDown() override;

    int width() const { return GetParam(); }
    // How far the 960-wide layout shifts right on this stage.
    static double xDev();

    // Chooses `page` and runs until it is armed and its last item has come to rest (half a second more);
    // `eachFrame` sees the view after every frame until it is armed. The harness's event log starts empty
    // after it.
    views::PagedGameScreens& open(int page, const GameHarness::PageWatch& eachFrame = {});
    // Only the choice, with the event log emptied before it: the page builds as time goes on. `opened` is
    // the time of the choice.
    void openOnly(int page);
    // Runs until the open page is armed.
    void runUntilArmed();
    // A swipe from a spot where no picture lies (`fingerDx` negative: towards the next page) that turns
    // the page, then until the new page is armed and at rest.
    void turnPage(double fingerDx);
    // One swipe step from that spot, turning the page or not.
    void swipe(double fingerDx) { game.swipeOnPage(fingerDx); }
    // The home button, one frame; goHome also runs until the game has faded out and the menu is back.
    void pressHome();
    void goHome();

    // The open game's view (it throws in the menu), its background layer, its item layer, and the items
    // of the page (at any depth beneath the view, in display-tree order).
    views::PagedGameScreens& view() const;
    prism::display::Sprite& background() const;
    prism::display::Sprite& itemLayer() const;
    std::vector<itemObject::Item_iPad1_2*> items() const { return game.pageItems(); }
    // The first item of the page whose face starts with `prefix` (it throws if there is none).
    itemObject::Item_iPad1_2& item(std::string_view prefix) const;

    // Touches on the middle of `object` as the stage sees it: a tap (press and release in one frame), and
    // a press.
    void tap(const prism::display::DisplayObject& object) { game.tapOn(object); }
    void press(const prism::display::DisplayObject& object);
    // Takes `piece` where a finger would (GameHarness::grip) and moves it in steps of 40 points to `to`,
    // lifting the finger there unless `release` is false.
    void dragTo(const prism::display::DisplayObject& piece, host::geom::Point to, bool release = true);

    // The item voices: every one started since the launch, the last of them ("" if none), and those
    // started since the last call of newVoices.
    std::vector<std::string> voices() const;
    std::string lastVoice() const;
    std::vector<std::string> newVoices() { return game.newVoices(); }

    GameHarness game;
    int opened = 0;

private:
    int mGameNumber;
};

}  // namespace game::test
