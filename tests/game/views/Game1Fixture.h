#pragma once
// Game 1 on the harness at the width the test takes as its parameter: MainView opens game 1 at a page as a
// sub-menu thumbnail would, and the helpers look at the view's layers, buttons and items.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/states/GameStates.h"
#include "game/views/Game1Screens.h"
#include "host/media/SoundSink.h"
#include "prism/display/Sprite.h"
#include "prism/extensions/tavro/Library.h"

namespace game::views {

class Game1Fixture : public ::testing::TestWithParam<int> {
protected:
    Game1Fixture() { game.advance(1); }  // start-up and the menu

    int width() const { return GetParam(); }
    static double xDev() { return states::GameStates::xDev; }

    // Opens game 1 at `page` from the menu and runs until the page is armed.
    void open(int page) {
        openOnly(page);
        runUntilArmed();
        game.clearEvents();
    }
    void openOnly(int page) {
        game.clearEvents();
        game.chooseScreen(1, page);
        opened = nowMs();
    }
    void runUntilArmed() {
        for (int frame = 0; frame < 60 * 10 && !view().armed(); ++frame) game.frames(1);
        ASSERT_TRUE(view().armed());
    }
    int nowMs() const { return game.nowMs(); }

    Game1Screens& view() const { return dynamic_cast<Game1Screens&>(*game.mainView()->gameScreens()); }
    prism::display::Sprite& background() const {
        return dynamic_cast<prism::display::Sprite&>(*view().getChildAt(0));
    }
    prism::display::Sprite& itemLayer() const {
        return dynamic_cast<prism::display::Sprite&>(*view().getChildAt(1));
    }
    // 0 home, 1 play, 2 stop.
    prism::display::DisplayObject& button(int index) const { return *view().getChildAt(2 + index); }
    // The page's items in placement order (the menu may hold items of the same prefix).
    std::vector<itemObject::Item_iPad1_2*> items() const {
        std::vector<itemObject::Item_iPad1_2*> found;
        for (int i = 0; i < itemLayer().numChildren(); ++i)
            if (auto* item = dynamic_cast<itemObject::Item_iPad1_2*>(itemLayer().getChildAt(i)))
                found.push_back(item);
        return found;
    }
    itemObject::Item_iPad1_2& item(std::string_view prefix) const {
        for (itemObject::Item_iPad1_2* candidate : items())
            if (candidate->itemFace == prefix) return *candidate;
        throw std::runtime_error("no item " + std::string(prefix));
    }

    void tap(const prism::display::DisplayObject& object) {
        game.tap(object.x() + object.width() / 2, object.y() + object.height() / 2);
    }
    void press(const prism::display::DisplayObject& object) {
        game.press(object.x() + object.width() / 2, object.y() + object.height() / 2);
    }
    // One move step of `fingerDx` points (negative: the finger moves left, towards the next page) low on
    // the background, where no item lies.
    void swipe(double fingerDx) { game.swipe(width() / 2.0 - fingerDx / 2, 632, fingerDx); }

    std::vector<std::string> itemSoundsPlayed() const { return game.played("item"); }
    // Times of the logged events that begin with `what` ("bus addPreloader", "game assetsLoaded", ...).
    std::vector<int> eventTimes(std::string_view what) const {
        std::vector<int> times;
        for (const std::string& event : game.events())
            if (event.starts_with(what) && event[what.size()] == '@')
                times.push_back(std::stoi(event.substr(what.size() + 1)));
        return times;
    }
    static bool atlasHeld(int page) {
        return prism::extensions::tavro::Library::getIntance().textureExist(
            "game1Screen" + std::to_string(page) + "TextureAtlas");
    }
    void pressHome() { tap(button(0)); }

    test::GameHarness game{{.width = GetParam()}};
    int opened = 0;
};

}  // namespace game::views
