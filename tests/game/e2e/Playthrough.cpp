/*
 * Walks a headless run of the game from the menu into a sub-menu, through its pages and home
 * again, checking at each step what is on the screen and what sounds. The thumbnail run goes home
 * after each page and opens the game anew; the swipe run stays in one game and turns its pages.
 * Both wait for a page in untilPageReady, which judges the newest showing the shared watch
 * recorded. Steps build on the screen the one before left: a thumbnail needs the sub-menu, a swipe
 * an open game.
 */
#include "Playthrough.h"

#include <stdexcept>

#include "game/soundControl/SoundTags.h"

namespace game::test {

using itemObject::Item_iPad1_2;
using soundControl::SoundTags;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// The fade of a game going home and the menu's fade in.
constexpr double kFades = 0.5 + 0.5;

}  // namespace

// The callback fills a pointer held in the first base. A member of this class would be initialised
// only after MenuFixture and would lose the watch. GetParam() is static, so it can be read before
// the TestWithParam base exists.
Playthrough::Playthrough()
    : MenuFixture(GetParam(), host::HeadlessDriver::Device::Gles,
                  [this](GameHarness& run) { loading = std::make_unique<LoadingPictureWatch>(run); }) {
    // The start-up: the loading picture shows from the framework's start until the menu is ready.
    const auto& startUp = loading->showings();
    EXPECT_EQ(startUp.size(), 1u);
    EXPECT_FALSE(loading->showing()) << "the menu is up";
}

// Bases go in reverse order, so the watch is still alive here and while MenuFixture is torn down.
Playthrough::~Playthrough() {
    EXPECT_FALSE(loading->showing()) << "the loading picture stays up after the run";
    for (const auto& showing : loading->showings())
        EXPECT_FALSE(showing.overArmedPage)
            << "the loading picture from " << showing.fromMs << " ms covers a page that takes input";
}

void Playthrough::everyPageByItsThumbnail() {
    switchTheMusic();
    enterSubMenu(gameNumber());
    for (int page = 1; page <= pages(); ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page << " by its thumbnail");
        openByThumbnail(page);
        // Clears the voices heard so far, as a playPage may demand exactly one voice for its
        // touch.
        game->newVoices();
        playPage(page);
        if (page == 1) switchTheMusic();
        // Brings back the sub-menu, whose thumbnails the next round taps.
        homeFromGame();
    }
    homeFromSubMenu();
}

void Playthrough::everyPageBySwipes() {
    enterSubMenu(gameNumber());
    openByThumbnail(1);
    for (int page = 2; page <= pages(); ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page << " by a swipe");
        turnPage(-60);
        game->newVoices();  // a swipe may begin on a picture, which speaks
        playPage(page);
    }
    // The finger goes right, so a nine-page game turns from page 9 back to 8.
    turnPage(60);
    homeFromGame();
    homeFromSubMenu();
}

// Throws because ASSERT works only in functions returning void, and there is no page to refer to.
views::PagedGameScreens& Playthrough::view() const {
    views::PagedGameScreens* open = game->page();
    if (!open) throw std::logic_error("no game is open");
    return *open;
}

Item_iPad1_2& Playthrough::pageItem(std::string_view face) const {
    for (Item_iPad1_2* item : game->pageItems())
        if (item->itemFace == face) return *item;
    throw std::runtime_error("no item " + std::string(face) + " on the page");
}

Item_iPad1_2& Playthrough::itemInReach() const {
    const views::sub::FrameButtons& buttons = *game->frameButtons();
    for (Item_iPad1_2* item : game->pageItems()) {
        const host::geom::Point middle = GameHarness::centre(*item);
        bool covered = false;
        // A hidden button covers nothing, so only the visible ones rule a picture out.
        for (const prism::display::Button* shown :
             {&buttons.homeButton(), &buttons.playSound(), &buttons.stopSound()})
            covered = covered || (shown->visible() && shown->getBounds(shown->stage()).containsPoint(middle));
        if (!covered) return *item;
    }
    throw std::runtime_error("every picture of the page lies under a button");
}

void Playthrough::openByThumbnail(int page) {
    const std::size_t before = loading->showings().size();
    // Pages count from 1 and thumbnails from 0: page 3 taps thumbnail 2.
    tapOn(*menu().thumbnails().at(static_cast<std::size_t>(page - 1)));
    untilPageReady(page, OPENING_LOAD);
    EXPECT_EQ(loading->showings().size(), before + 1) << "one loading picture for the opening";
}

void Playthrough::turnPage(double fingerDx) {
    // Worked out before the swipe changes the number: from page 4, -60 expects 5 and 60 expects 3.
    const int page = view().screenNumber() + (fingerDx < 0 ? 1 : -1);
    const std::size_t before = loading->showings().size();
    game->swipeOnPage(fingerDx);
    ASSERT_EQ(view().screenNumber(), page) << "the swipe turns the page";
    untilPageReady(page, PAGE_TURN_LOAD);
    EXPECT_EQ(loading->showings().size(), before + 1) << "one loading picture for the page turn";
}

void Playthrough::untilPageReady(int page, double load) {
    ASSERT_NE(game->runUntilArmed(), nullptr) << "page " << page << " never took input";
    EXPECT_EQ(view().screenNumber(), page);
    EXPECT_FALSE(game->pageItems().empty()) << "page " << page << " shows no pictures";
    // Must hold before the length is measured: an open showing has toMs -1, and the negative
    // length would pass any limit.
    ASSERT_FALSE(loading->showing()) << "the loading picture over page " << page;
    const auto& last = loading->showings().back();
    // Three frames of slack: an opening may take 1.05 s, a page turn 4.05 s.
    EXPECT_LE((last.toMs - last.fromMs) / 1000.0, load + 3 * kFrameSeconds)
        << "the loading picture of page " << page << " outlasts its load";
    game->advance(0.5);  // the last picture's slide
}

void Playthrough::homeFromGame() {
    pressHome();
    game->advance(kFades + 2 * kFrameSeconds);
    ASSERT_EQ(game->page(), nullptr) << "the game has gone";
    EXPECT_TRUE(menu().visible());
    EXPECT_EQ(menu().alpha(), 1);
    const auto music = game->sounds(SoundTags::BACKGROUND);
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().change, host::SoundSink::Change::Play) << "the menu's music from the start";
    // Position 0 tells a fresh start from a resumed track.
    EXPECT_EQ(music.back().position, 0);
}

void Playthrough::homeFromSubMenu() {
    pressHome();
    EXPECT_GT(homeScreenBack(), 0) << "the home screen is back";
    runTo(2.5);  // the home screen still, its buttons listening
}

void Playthrough::switchTheMusic() {
    // The button named playSound shows while music is on, so tapping it switches the music off;
    // the music must be on at the call.
    const views::sub::FrameButtons& buttons = *game->frameButtons();
    const std::string track = game->sounds(SoundTags::BACKGROUND).back().url;
    game->tapOn(buttons.playSound());
    EXPECT_FALSE(buttons.playState());
    EXPECT_TRUE(buttons.stopSound().visible());
    EXPECT_EQ(game->sounds(SoundTags::BACKGROUND).back().change, host::SoundSink::Change::Stop)
        << "music off";
    game->tapOn(buttons.stopSound());
    EXPECT_TRUE(buttons.playState());
    EXPECT_TRUE(buttons.playSound().visible());
    const auto music = game->sounds(SoundTags::BACKGROUND);
    EXPECT_EQ(music.back().change, host::SoundSink::Change::Play) << "music on again";
    EXPECT_EQ(music.back().url, track);
}

}  // namespace game::test
