#pragma once
// A whole run of the game at the width the test takes as its parameter, on the headless driver with the
// GLES3 device, as a child plays it: from the launch through the menu, a game's sub-menu, its pages by
// thumbnail and by swipe, and home again. Every frame is watched for the loading picture; at the end
// nothing may have escaped a callback and every sound the game asked for must have loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoadingPictureWatch.h"
#include "MenuFixture.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/views/PagedGameScreens.h"
#include "host/geom/Point.h"

namespace game::test {

// Held before the menu fixture, so that the watch sees the frames the fixture runs to bring the menu up.
struct LaunchWatch {
    std::unique_ptr<LoadingPictureWatch> loading;
};

class Playthrough : protected LaunchWatch, public MenuFixture, public ::testing::TestWithParam<int> {
protected:
    // The longest the loading picture may show: opening a game waits a second for the page's atlas;
    // a page turn slides a second, waits a second, loads the atlas and waits two more. A frame or two on
    // top for the atlas to arrive and the wait to end on a frame.
    static constexpr double OPENING_LOAD = 1.0;
    static constexpr double PAGE_TURN_LOAD = 4.0;

    Playthrough();
    ~Playthrough() override;

    // What each game's playthrough tells: its number and pages, and one right and one wrong move on page
    // `page` where it has them, each judged by what it sounds (the item voices heard before it are already
    // read).
    virtual int gameNumber() const = 0;
    virtual int pages() const = 0;
    virtual void playPage(int page) = 0;

    // The menu's music off and on, the game's sub-menu, every page by its thumbnail with its moves (the
    // game's music off and on on page 1), home from each page and at last from the sub-menu.
    void everyPageByItsThumbnail();
    // The sub-menu, page 1 by its thumbnail, every other page by a swipe with its moves, one swipe back,
    // home from the game and from the sub-menu.
    void everyPageBySwipes();

    // The open game view (it throws in the menu), and the item of its page with this face.
    views::PagedGameScreens& view() const;
    itemObject::Item_iPad1_2& pageItem(std::string_view face) const;
    // The first page item whose middle no button covers (a touch there reaches the picture).
    itemObject::Item_iPad1_2& itemInReach() const;

    // Taps thumbnail `page` of the sub-menu shown and runs until the page takes input.
    void openByThumbnail(int page);
    // One swipe step of `fingerDx` (negative: towards the next page) where no picture lies, then runs until
    // the new page takes input.
    void turnPage(double fingerDx);
    // The home button of the game, then until the menu is back and takes choices again.
    void homeFromGame();
    // Home from the sub-menu to the home screen.
    void homeFromSubMenu();

    // The music switch of the screen shown (the page's or the menu's), off and on again: the track paused
    // and resumed.
    void switchTheMusic();

private:
    // Runs until the page is armed and its last item rests; the loading picture must be gone, and in no
    // longer than `load` seconds.
    void untilPageReady(int page, double load);
};

}  // namespace game::test
