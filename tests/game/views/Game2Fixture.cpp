/*
 * Drives game 2 through the whole game on the harness, from the launch to the menu, into a page
 * and back home. Opening a page chooses it from the menu and then runs frames until the view is
 * armed, after which taps, drags and swipes can be sent to it. The view is looked up afresh on
 * each call and its layers are reached by child position, so these helpers depend on the order in
 * which the view adds its children.
 */
#include "Game2Fixture.h"

#include <algorithm>
#include <cmath>

#include "game/data/DataArraysGame2.h"
#include "game/soundControl/SoundTags.h"
#include "game/views/MainView.h"
#include "game/views/sub/Game2GetSoundLink.h"
#include "prism/display/Stage.h"

namespace game::views::test {

using itemObject::Item_iPad1_2;
using prism::display::DisplayObject;
using prism::display::Sprite;

namespace {

// What the menu needs to come up after the launch.
constexpr double START_UP = 1.0;
// The home button's fade-out before the menu is back.
constexpr double FADE_OUT = 0.6;

}  // namespace

Game2Fixture::Game2Fixture(host::HeadlessDriver::Device device)
    : game({.width = GetParam(), .device = device, .seed = 22}) {
    // The voices in turn live as long as the process: each test starts them afresh.
    sub::Game2GetSoundLink::resetCounters();
    game.advance(START_UP);
}

// Checking the error list here makes every test fail on an error logged at any point of its run,
// without a check of its own.
Game2Fixture::~Game2Fixture() {
    EXPECT_TRUE(game.errors().empty()) << ::testing::PrintToString(game.errors());
    sub::Game2GetSoundLink::resetCounters();
}

// Searches the root's children from the top down and gives null when no game 2 view is there,
// which is how goHome knows that the fade has finished.
Game2Screens* Game2Fixture::view() const {
    MainView* root = game.mainView();
    for (std::int32_t i = root->numChildren(); i-- > 0;)
        if (auto* found = dynamic_cast<Game2Screens*>(root->getChildAt(i))) return found;
    return nullptr;
}

Game2Screens& Game2Fixture::openOnly(int page) {
    game.chooseScreen(2, page);
    return *view();
}

Game2Screens& Game2Fixture::open(int page) {
    openOnly(page);
    runUntilArmed(page);
    return *view();
}

void Game2Fixture::runUntilArmed(int page) {
    // Gives up after 1200 frames, 20 s at 60 frames a second, so a page that never arms fails the
    // test and does not hang it.
    for (int frame = 0; frame < 60 * 20 && !view()->armed(); ++frame) game.frames(1);
    ASSERT_TRUE(view()->armed()) << "page " << page;
    // The last item's slide.
    runSeconds(0.5);
}

void Game2Fixture::goHome() {
    const host::geom::Point at = middle(*view()->getChildAt(2));
    game.tap(at.x, at.y);
    runSeconds(FADE_OUT);
    ASSERT_EQ(view(), nullptr);
}

Sprite& Game2Fixture::items() const { return dynamic_cast<Sprite&>(*view()->getChildAt(1)); }

Sprite& Game2Fixture::largePictureLayer() const { return dynamic_cast<Sprite&>(*items().getChildAt(0)); }

// Null while the layer is empty, that is, while no large picture is shown.
Item_iPad1_2* Game2Fixture::largePicture() const {
    Sprite& layer = largePictureLayer();
    return layer.numChildren() > 0 ? dynamic_cast<Item_iPad1_2*>(layer.getChildAt(0)) : nullptr;
}

host::geom::Point Game2Fixture::middle(const DisplayObject& object) const {
    return game.centre(object);
}

void Game2Fixture::tap(const DisplayObject& object) {
    const host::geom::Point at = middle(object);
    game.press(at.x, at.y);
    game.release(at.x, at.y);
}

// The target is given as the piece's upper left corner and converted to its middle, where the
// finger holds it: a piece of 100 x 80 sent to (300, 200) is dragged to (350, 240).
void Game2Fixture::drag(const DisplayObject& piece, double x, double y, bool release) {
    game.drag(middle(piece), {x + piece.width() / 2, y + piece.height() / 2}, 40, release);
}

// The sign is turned round: a positive step moves the finger left, towards the next page.
void Game2Fixture::swipe(double step) {
    // Between the upper and the lower pictures, right of the middle: no piece lies there on any screen.
    game.swipe(GetParam() / 2.0 + 120, 300, -step);
}

void Game2Fixture::turnPage(double step) {
    const int page = view()->screenNumber();
    swipe(step);
    ASSERT_NE(view()->screenNumber(), page);
    runUntilArmed(view()->screenNumber());
}

// Returns only the item sounds started since the last call, as mVoicesRead keeps its place in the
// log. Stops and other tags are skipped but still count as read.
std::vector<std::string> Game2Fixture::voices() {
    std::vector<std::string> heard;
    const auto& entries = game.sounds();
    for (; mVoicesRead < entries.size(); ++mVoicesRead) {
        const auto& entry = entries[mVoicesRead];
        if (entry.change == host::SoundSink::Change::Play && entry.tag == soundControl::SoundTags::ITEM)
            heard.push_back(entry.url);
    }
    return heard;
}

}  // namespace game::views::test
