#include "ScreenTour.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/views/sub/SubMenuLayout.h"

namespace contactsheet {

using game::views::PagedGameScreens;
using game::views::sub::SubMenuLayout;
using prism::display::DisplayObject;

namespace {

// How long each kind of screen takes to come to rest once it has begun: the home screen's slides end
// 2.4 s in (the ladybug is then under way, as a child sees it); a sub-menu's last thumbnail lands 4.7 s
// after the choice; a page's last item slides for 0.4 s after the page is armed, and game 2's large
// picture has peeked in a second later.
constexpr double HOME_SETTLES = 4.0;
constexpr double SUB_MENU_SETTLES = 5.0;
constexpr double PAGE_SETTLES = 1.5;
// What a screen may take to begin (a page loads its pictures first) before the tour gives up on it.
constexpr int PATIENCE_FRAMES = 20 * 60;

}  // namespace

ScreenTour::ScreenTour(int width, Shot shot)
    : mGame({.width = width, .device = host::HeadlessDriver::Device::Gles}), mShot(std::move(shot)) {}

void ScreenTour::run() {
    homeAndSubMenus();
    pages();
    if (!mGame.errors().empty()) throw std::runtime_error("the game traced an error: " + mGame.errors().front());
}

void ScreenTour::homeAndSubMenus() {
    untilHome("home");
    mGame.advance(HOME_SETTLES);
    shoot("home");
    for (int number = 1; number <= SubMenuLayout::GAME_COUNT; ++number) {
        const std::string name = "game " + std::to_string(number) + " sub-menu";
        tapOn(*menu().gameButton(number), name);
        mGame.advance(SUB_MENU_SETTLES);
        if (!menu().subMenu() || menu().subMenu()->gameNumber() != number)
            throw std::runtime_error(name + " did not open");
        shoot(name);
        tapOn(menu().frameButtons().homeButton(), name);
        untilHome(name);
        // The game buttons listen again once the home screen has been built up.
        mGame.advance(HOME_SETTLES);
    }
}

void ScreenTour::pages() {
    for (int number = 1; number <= SubMenuLayout::GAME_COUNT; ++number)
        for (int page = 1; page <= SubMenuLayout::of(number).thumbnailCount(); ++page) {
            const std::string name = "game " + std::to_string(number) + " page " + std::to_string(page);
            mGame.chooseScreen(number, page);
            until([&] { return openView() && openView()->armed() && openView()->screenNumber() == page; }, name);
            mGame.advance(PAGE_SETTLES);
            shoot(name);
            // A game view's children are its background, its item layer, then the home button.
            tapOn(*openView()->getChildAt(2), name);
            until([&] { return openView() == nullptr; }, name + " (on the way home)");
        }
}

PagedGameScreens* ScreenTour::openView() const {
    const auto found = mGame.findAll(
        [](const DisplayObject& object) { return dynamic_cast<const PagedGameScreens*>(&object) != nullptr; });
    return found.empty() ? nullptr : static_cast<PagedGameScreens*>(found.front());
}

void ScreenTour::until(const std::function<bool()>& done, const std::string& screen) {
    for (int frame = 0; !done(); ++frame) {
        if (frame == PATIENCE_FRAMES) throw std::runtime_error(screen + " never came up");
        mGame.frames();
    }
}

void ScreenTour::untilHome(const std::string& screen) {
    until([&] { return mGame.mainMenu() && menu().pic(); }, screen);
}

void ScreenTour::tapOn(const DisplayObject& object, const std::string& screen) {
    if (!object.stage()) throw std::runtime_error(screen + ": what should be tapped is not on the stage");
    const auto bounds = object.getBounds(object.stage());
    mGame.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

void ScreenTour::shoot(const std::string& name) {
    const host::Ref<host::BitmapData> picture = mGame.driver().capture();
    // One colour everywhere is the stage before anything was drawn on it, never a screen of the game.
    const auto pixels = picture->premultipliedPixels();
    if (std::all_of(pixels.begin(), pixels.end(), [first = pixels.front()](auto pixel) { return pixel == first; }))
        throw std::runtime_error(name + " shows nothing but one colour");
    mShot(name, *picture);
}

}  // namespace contactsheet
