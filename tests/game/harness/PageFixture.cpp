#include "PageFixture.h"

#include <stdexcept>

#include "game/soundControl/SoundTags.h"
#include "game/states/GameStates.h"
#include "game/views/MainView.h"

namespace game::test {

using itemObject::Item_iPad1_2;
using prism::display::Sprite;

namespace {

// What the menu needs to come up after the launch.
constexpr double START_UP = 1.0;
// The last item's slide after the page is armed.
constexpr double LAST_SLIDE = 0.5;

}  // namespace

PageFixture::PageFixture(int gameNumber) : PageFixture(gameNumber, Setup{}) {}

PageFixture::PageFixture(int gameNumber, Setup setup)
    : game({.width = GetParam(), .device = setup.device, .seed = setup.seed}), mGameNumber(gameNumber) {
    game.advance(START_UP);
}

void PageFixture::TearDown() {
    EXPECT_TRUE(game.errors().empty()) << ::testing::PrintToString(game.errors());
}

double PageFixture::xDev() {
    return states::GameStates::xDev;
}

views::PagedGameScreens& PageFixture::open(int page, const GameHarness::PageWatch& eachFrame) {
    views::PagedGameScreens* armed = game.openPage(mGameNumber, page, eachFrame);
    if (!armed)
        throw std::runtime_error("page " + std::to_string(page) + " of game " + std::to_string(mGameNumber) +
                                 " was never armed");
    game.advance(LAST_SLIDE);
    game.clearEvents();
    return *armed;
}

void PageFixture::openOnly(int page) {
    game.clearEvents();
    game.chooseScreen(mGameNumber, page);
    opened = game.nowMs();
}

void PageFixture::runUntilArmed() {
    ASSERT_NE(game.runUntilArmed(), nullptr) << "the page was never armed";
}

void PageFixture::turnPage(double fingerDx) {
    const int page = view().screenNumber();
    swipe(fingerDx);
    ASSERT_NE(view().screenNumber(), page) << "the swipe turns the page";
    runUntilArmed();
    game.advance(LAST_SLIDE);
}

void PageFixture::pressHome() {
    tap(game.frameButtons()->homeButton());
}

void PageFixture::goHome() {
    pressHome();
    game.advance(views::MainView::FADE_OUT_SECONDS + 0.1);
    ASSERT_EQ(game.page(), nullptr) << "the game has gone";
}

views::PagedGameScreens& PageFixture::view() const {
    views::PagedGameScreens* open = game.page();
    if (!open) throw std::logic_error("no game is open");
    return *open;
}

Sprite& PageFixture::background() const {
    return dynamic_cast<Sprite&>(*view().getChildAt(0));
}

Sprite& PageFixture::itemLayer() const {
    return dynamic_cast<Sprite&>(*view().getChildAt(1));
}

Item_iPad1_2& PageFixture::item(std::string_view prefix) const {
    for (Item_iPad1_2* candidate : items())
        if (candidate->itemFace.starts_with(prefix)) return *candidate;
    throw std::runtime_error("no item " + std::string(prefix) + " on the page");
}

void PageFixture::press(const prism::display::DisplayObject& object) {
    const host::geom::Point at = GameHarness::centre(object);
    game.press(at.x, at.y);
}

void PageFixture::dragTo(const prism::display::DisplayObject& piece, host::geom::Point to, bool release) {
    game.drag(game.grip(piece), to, 40, release);
}

std::vector<std::string> PageFixture::voices() const {
    return game.played(soundControl::SoundTags::ITEM);
}

std::string PageFixture::lastVoice() const {
    const std::vector<std::string> heard = voices();
    return heard.empty() ? std::string() : heard.back();
}

}  // namespace game::test
