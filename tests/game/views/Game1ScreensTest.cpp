// Game 1 and the paged scheme under it, played through the real game on the harness at both widths:
// MainView opens game 1 at a page as a sub-menu thumbnail would.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PageFixture.h"
#include "game/Assets_iPad.h"
#include "game/data/DataArraysGame1.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "host/media/SoundSink.h"
#include "host/stage/Random.h"
#include "prism/core/Prism.h"
#include "prism/display/Image.h"
#include "prism/display/MovieClip.h"
#include "prism/extensions/tavro/Library.h"

namespace game::views {
namespace {

using host::Ref;
using host::SoundSink;
using itemObject::Item_iPad1_2;
using prism::display::Sprite;

constexpr std::string_view kGame1Track = "../assets/sounds/backgroundSounds/game1.mp3";
constexpr std::string_view kMenuTrack = "../assets/sounds/backgroundSounds/mainMenu.mp3";

// Most checks read the harness's log of events and sounds, which carries times in milliseconds, so
// a step can be tied to the exact frame in which it happened.
class Game1ScreensTest : public test::PageFixture {
protected:
    Game1ScreensTest() : PageFixture(1) {}

    const sub::FrameButtons& buttons() const { return *game.frameButtons(); }
    // Times of the logged events that begin with `what` ("bus addPreloader", "game assetsLoaded", ...).
    std::vector<int> eventTimes(std::string_view what) const {
        std::vector<int> times;
        // The character after the prefix must be '@', so a longer event name with the same
        // beginning does not match. For "game assetsLoaded@1016" the number after the '@' gives
        // 1016. An event as long as the prefix yields the terminating null character and is passed
        // over.
        for (const std::string& event : game.events())
            if (event.starts_with(what) && event[what.size()] == '@')
                times.push_back(std::stoi(event.substr(what.size() + 1)));
        return times;
    }
    static bool atlasHeld(int page) {
        return prism::extensions::tavro::Library::getIntance().textureExist(
            "game1Screen" + std::to_string(page) + "TextureAtlas");
    }
    void leaveDuringTurn(double seconds);
};

TEST_P(Game1ScreensTest, OpeningShowsTheBackgroundLoadsTheAtlasAfterASecondAndStartsTheGameTrack) {
    openOnly(3);
    // The wide stage has its own picture: page 3 uses Game1Screen3Bg_1024x768 at 960 and the same
    // key with _5 at 1136.
    const std::string key = std::string("Game1Screen3Bg_1024x768") + (width() == 1136 ? "_5" : "");
    EXPECT_EQ(view().backgroundKey(3), key);
    auto& shown = dynamic_cast<prism::display::Image&>(*background().getChildAt(0));
    EXPECT_EQ(&shown.texture(), Assets_iPad::getTexture(key).get()) << "the catalogue's picture";
    EXPECT_EQ(shown.width(), width());

    while (!atlasHeld(3)) game.frames(1);
    // Asked for at 1.0 s; the picture decodes in that loop turn.
    EXPECT_NEAR(game.nowMs() - opened, 1000, 17);
    // Comparing with a one-element list checks two things at once: the event came exactly once,
    // and in the same frame in which the atlas appeared.
    ASSERT_EQ(eventTimes("game assetsLoaded"), std::vector<int>{game.nowMs()});
    EXPECT_EQ(eventTimes("bus screenReady"), std::vector<int>{game.nowMs()}) << "MainView's, on assetsLoaded";
    const auto music = game.sounds("background");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().change, SoundSink::Change::Play);
    EXPECT_EQ(music.back().url, kGame1Track);
    EXPECT_EQ(music.back().position, 0);
    EXPECT_EQ(music.back().timeMs, game.nowMs());

    EXPECT_EQ(buttons().homeButton().x(), 20) << "the home button is not shifted";
    EXPECT_EQ(buttons().homeButton().y(), 20);
    for (const prism::display::Button* music : {&buttons().playSound(), &buttons().stopSound()}) {
        // Both music buttons are measured with the width of playSound, since they share one place
        // and take turns being visible.
        EXPECT_EQ(music->x(), width() - buttons().playSound().width() - 20);
        EXPECT_EQ(music->y(), 20);
    }
    EXPECT_TRUE(buttons().playSound().visible());
    EXPECT_FALSE(buttons().stopSound().visible());
}

TEST_P(Game1ScreensTest, ThumbnailThreeOfTheSubMenuOpensPageThreeAndHomeLeadsBackToTheSubMenu) {
    game.advance(2);  // the home screen is still
    tap(*game.mainMenu()->gameButton(1));
    game.advance(5);  // the thumbnails have slid in
    ASSERT_EQ(game.mainMenu()->thumbnails().size(), 9u);
    // The thumbnails count from 0 and the pages from 1, so index 2 opens page 3.
    tap(*game.mainMenu()->thumbnails()[2]);
    runUntilArmed();
    EXPECT_EQ(view().screenNumber(), 3);
    EXPECT_EQ(items().size(), 8u);
    pressHome();
    game.advance(1.1);  // the fade out and the menu's fade in
    EXPECT_TRUE(game.mainMenu()->visible());
    EXPECT_EQ(game.mainMenu()->alpha(), 1);
    // The one child left is the menu, so the game's view has been taken off the root.
    EXPECT_EQ(game.mainView()->numChildren(), 1);
}

TEST_P(Game1ScreensTest, ItemsSlideInOnePerPacingStepAndOnlyTheArmedPageTakesSwipesAndButtons) {
    openOnly(3);
    while (eventTimes("game assetsLoaded").empty()) game.frames(1);
    const auto& xs = data::DataArraysGame1::game1Screen3ItemsXArray;
    // The first item is placed in the frame that reports assetsLoaded, so its time is taken here
    // and the loop adds the times of the other seven.
    std::vector<int> placedAt{game.nowMs()};
    bool triedInput = false;
    // Emptied so that the check after the early input sees only events which that input caused.
    game.clearEvents();
    // Each pass looks at the newest item and then runs frames until another one is placed or the
    // page is armed. Arming ends the loop without adding a time, so placedAt holds one entry per
    // item.
    while (!view().armed()) {
        ASSERT_EQ(items().size(), placedAt.size());
        // The first item is placed outside the tween pass, so its slide has begun by the time we look.
        if (items().size() > 1) {
            EXPECT_EQ(items().back()->x(), width())
                << "item " << placedAt.size() - 1 << " enters at the right edge";
        }
        // With three items placed, the first has had about 0.6 s to finish its slide while the
        // page is still filling, which is the state this input has to meet.
        if (!triedInput && items().size() == 3) {
            triedInput = true;
            // The first item has slid home and answers; the page does not.
            EXPECT_EQ(items()[0]->x(), xs[0] + xDev());
            tap(*items()[0]);
            swipe(-60);
            pressHome();
            EXPECT_EQ(voices(), std::vector<std::string>{"../assets/game1/screen3/sounds/ambulance.mp3"});
            EXPECT_EQ(view().screenNumber(), 3);
            EXPECT_TRUE(game.events().empty()) << game.events().front();
        }
        // The count is kept before running on, because a change in it is the only sign that the
        // next item has come.
        const std::size_t placed = items().size();
        while (items().size() == placed && !view().armed()) game.frames(1);
        if (!view().armed()) placedAt.push_back(game.nowMs());
    }
    ASSERT_EQ(placedAt.size(), 8u);
    const int armedAt = game.nowMs();
    // A wait ends on the first frame 0.3 s after it began, counted from the last frame (the first item
    // comes between frames) and rounded to whole frames.
    for (std::size_t k = 1; k < placedAt.size(); ++k) EXPECT_NEAR(placedAt[k] - placedAt[k - 1], 300, 17);
    // Armed 8 x 0.3 s after the first item, each wait rounded up to a frame at most.
    EXPECT_GE(armedAt - placedAt.front(), 8 * 300 - 17);
    EXPECT_LE(armedAt - placedAt.front(), 8 * (300 + 17));
    // The last item may still be sliding when the page is armed, so the resting positions are read
    // a little later.
    game.advance(0.4);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(items()[k]->x(), xs[k] + xDev());
}

TEST_P(Game1ScreensTest, AMultiFrameItemPlaysItsClipOnceAndASecondTapOnlyRestartsTheSound) {
    open(3);
    Item_iPad1_2& ambulance = item("ambulance_");
    // The clip is held by its own reference because it is questioned repeatedly, apart from the
    // item that shows it.
    const Ref<prism::display::MovieClip> clip = ambulance.item;
    ASSERT_EQ(clip->numFrames(), 4);
    int completions = 0;
    clip->addEventListener("complete", prism::events::listener([&] { ++completions; }));
    auto* juggler = prism::core::Prism::currentJuggler();

    tap(ambulance);
    const int tapped = game.nowMs();
    EXPECT_TRUE(juggler->contains(clip.get()));
    game.advance(0.2);
    // This tap falls 0.2 s into a clip of 0.5 s. Had it restarted the clip, the end would come
    // about 0.7 s after the first tap, outside the 500 ms checked below.
    tap(ambulance);
    EXPECT_EQ(voices(), std::vector<std::string>(2, "../assets/game1/screen3/sounds/ambulance.mp3"));
    EXPECT_GT(clip->currentFrame(), 0);
    while (completions == 0 && game.nowMs() - tapped < 1000) game.frames(1);
    // Four frames at 1/8 s from the first tap.
    EXPECT_NEAR(game.nowMs() - tapped, 500, 17);
    EXPECT_FALSE(juggler->contains(clip.get()));
    EXPECT_EQ(clip->currentFrame(), 0);
    // Another half second is long enough for a second run of the four frames to finish, so a clip
    // queued by the second tap would raise the count to 2.
    game.advance(0.5);
    EXPECT_EQ(completions, 1);
    // An item with several frames answers with its clip and is not scaled down, unlike the
    // one-frame items.
    EXPECT_EQ(ambulance.scaleX(), 1.0);
}

TEST_P(Game1ScreensTest, TheTrafficLightsDrawOneOfThreeSoundsWithWeightsOneTwoOne) {
    open(3);
    // A fixed seed makes the draws the same on each run, so the counts cannot drift in and out of
    // the tolerance.
    host::Random::seed(21);
    for (int i = 0; i < 400; ++i) tap(item("sf1_"));
    std::map<std::string, int> counts;
    for (const std::string& url : voices()) ++counts[url];
    ASSERT_EQ(counts.size(), 3u);
    // With weights 1, 2 and 1, the 400 taps should split into 100, 200 and 100. The tolerance of
    // 35 is about four standard deviations for the outer sounds (8.7) and three and a half for the
    // middle one (10).
    EXPECT_NEAR(counts["../assets/game1/screen3/sounds/svetofor/1.mp3"], 100, 35);
    EXPECT_NEAR(counts["../assets/game1/screen3/sounds/svetofor/2.mp3"], 200, 35);
    EXPECT_NEAR(counts["../assets/game1/screen3/sounds/svetofor/3.mp3"], 100, 35);
}

TEST_P(Game1ScreensTest, ItemsAboveIndexFiveOnOtherPagesPlayTheirOwnSound) {
    open(7);
    tap(item("sausage_"));
    EXPECT_EQ(voices(), std::vector<std::string>{"../assets/game1/screen7/sounds/sausage.mp3"});
}

TEST_P(Game1ScreensTest, AOneFrameItemDipsWhilePressedAndComesBackOnTheNextTouchWithoutBegan) {
    open(2);
    Item_iPad1_2& rose = item("rose_");
    ASSERT_EQ(rose.item->numFrames(), 1);
    press(rose);
    EXPECT_EQ(rose.scaleX(), 0.99);
    EXPECT_EQ(rose.scaleY(), 0.99);
    // A single frame has nothing to play, so the clip is never handed to the juggler and the
    // change of scale is the only visible answer.
    EXPECT_FALSE(prism::core::Prism::currentJuggler()->contains(rose.item.get()));
    // Released one point inside the item's corner, so the ending touch still lands on the item and
    // undoes the dip.
    game.release(rose.x() + 1, rose.y() + 1);
    EXPECT_EQ(rose.scaleX(), 1.0);
    EXPECT_EQ(rose.scaleY(), 1.0);
}

TEST_P(Game1ScreensTest, OneMoveStepOfMoreThanFiftyPointsTurnsThePageWithinTheRow) {
    struct Case {
        int page;
        double fingerDx;
        int pageAfter;
    };
    // The limit is strict: 51 points turn the page and exactly 50 do not, in either direction.
    // Pages 1 and 9 are the ends of the row, where a long enough swipe outwards leaves the page as
    // it is.
    for (const Case& c : {Case{3, -51, 4}, Case{3, -50, 3}, Case{3, 51, 2}, Case{3, 50, 3}, Case{1, 60, 1},
                          Case{9, -60, 9}}) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", finger step " << c.fingerDx);
        open(c.page);
        swipe(c.fingerDx);
        EXPECT_EQ(view().screenNumber(), c.pageAfter);
        // A turn announces itself with one addPreloader, so a refused swipe must leave none in the
        // log.
        EXPECT_EQ(eventTimes("bus addPreloader").size(), c.pageAfter == c.page ? 0u : 1u);
        // The home button answers only on an armed page, so a page just turned to has to fill
        // before the case can be left.
        runUntilArmed();
        pressHome();
        // Outlasts the 0.5 s fade, so the next case opens its page from the menu again.
        game.advance(0.6);
    }
}

TEST_P(Game1ScreensTest, APageTurnClearsTheOldPageBeforeTheNewAtlasIsAskedFor) {
    open(2);
    tap(item("rose_"));
    // Keeps the texture object itself, so the later comparison tells a cached entry from a picture
    // loaded anew under the same key.
    const Ref<prism::textures::Texture> oldBackground = Assets_iPad::getTexture(view().backgroundKey(2));
    // The count is taken after the tap, which makes it the index of the first item sound event
    // that the turn causes.
    const std::size_t soundsBefore = game.sounds("item").size();
    swipe(-51);
    const int turn = game.nowMs();
    ASSERT_EQ(view().screenNumber(), 3);
    ASSERT_GT(game.sounds("item").size(), soundsBefore);
    EXPECT_EQ(game.sounds("item")[soundsBefore].change, SoundSink::Change::Stop)
        << "the item sound is stopped";
    EXPECT_EQ(eventTimes("bus addPreloader").size(), 1u);

    // Halfway through the slide the ease gives 1 - 0.5 * 0.5 = 0.75, so at width 960 the layers
    // should be near x = -720, give or take about 29 points.
    game.advance(0.5);
    // The engine's default ease, 1 - (1 - t)², halfway through.
    EXPECT_NEAR(background().x(), -0.75 * width(), 0.03 * width());
    EXPECT_EQ(background().x(), itemLayer().x()) << "both layers slide together";
    while (!items().empty()) game.frames(1);
    EXPECT_NEAR(game.nowMs() - turn, 1000, 17);
    // Cleared: layers back at 0, the old atlas disposed and the new one not yet asked for.
    EXPECT_EQ(background().x(), 0);
    EXPECT_EQ(itemLayer().x(), 0);
    EXPECT_FALSE(atlasHeld(2));
    EXPECT_FALSE(atlasHeld(3));
    EXPECT_EQ(background().numChildren(), 1);
    EXPECT_EQ(Assets_iPad::getTexture(view().backgroundKey(2)), oldBackground)
        << "the entry of the page left stays cached";

    while (!atlasHeld(3)) game.frames(1);
    // Two waits have passed by now and each may end up to a frame late, hence a tolerance of two
    // frames instead of one.
    EXPECT_NEAR(game.nowMs() - turn, 2000, 34);
    while (eventTimes("bus screenReady").empty()) game.frames(1);
    EXPECT_NEAR(game.nowMs() - turn, 4000, 34) << "the 1.0 s slide, the 1.0 s wait and the 2.0 s wait";
    // The first item arrives together with screenReady; the others follow at the usual pace.
    EXPECT_EQ(items().size(), 1u);
    runUntilArmed();
    EXPECT_EQ(items().size(), 8u);
}

TEST_P(Game1ScreensTest, TheMusicButtonsToggleAndPauseAndResumeTheTrack) {
    open(1);
    // One button of the pair is visible at a time, and a tap on it swaps them. The event counts
    // below show that each tap sent a single command.
    tap(buttons().playSound());
    EXPECT_FALSE(buttons().playSound().visible());
    EXPECT_TRUE(buttons().stopSound().visible());
    tap(buttons().stopSound());
    EXPECT_TRUE(buttons().playSound().visible());
    EXPECT_FALSE(buttons().stopSound().visible());
    EXPECT_EQ(eventTimes("game backgroundSoundControl stopPlay").size(), 1u);
    EXPECT_EQ(eventTimes("game backgroundSoundControl startPlay").size(), 1u);
}

TEST_P(Game1ScreensTest, HomeStopsTheViewAtOnceAndTheFadeLeavesNothingOfGame1) {
    open(4);
    // The reference outlives the view, so the juggler can still be asked about this very clip
    // after the game has been taken apart.
    const Ref<prism::display::MovieClip> playing = item("swallow_").item;
    tap(item("swallow_"));
    // Holding the old texture keeps its address occupied, so a different pointer later really
    // means that the cached entry was dropped.
    const Ref<prism::textures::Texture> shown = Assets_iPad::getTexture(view().backgroundKey(4));
    const Ref<PagedGameScreens> left(&view());  // the root view lets it go once it is taken apart
    pressHome();
    const int home = game.nowMs();
    // Within MainView's 0.5 s fade: nothing on the view answers.
    swipe(-60);
    tap(item("heron_"));
    pressHome();
    EXPECT_EQ(view().screenNumber(), 4);
    EXPECT_TRUE(eventTimes("bus addPreloader").empty());
    // Only the first press of home counts; a second event here would mean that the button still
    // answered during the fade.
    EXPECT_EQ(eventTimes("game changeGameScreen 0 0").size(), 1u);
    EXPECT_EQ(voices().size(), 1u);

    while (game.mainView()->numChildren() > 1) game.frames(1);
    EXPECT_NEAR(game.nowMs() - home, 500, 17);
    for (int page = 1; page <= 9; ++page) EXPECT_FALSE(atlasHeld(page)) << "page " << page;
    EXPECT_NE(Assets_iPad::getTexture(left->backgroundKey(4)), shown)
        << "the page's background entry is gone";
    EXPECT_EQ(Assets_iPad::gameTextureAtlas, nullptr);
    EXPECT_FALSE(prism::core::Prism::currentJuggler()->contains(playing.get()))
        << "a clip still playing leaves the juggler with the view";
    const auto music = game.sounds("background");
    EXPECT_EQ(music.back().change, SoundSink::Change::Play);
    EXPECT_EQ(music.back().url, kMenuTrack);
    EXPECT_EQ(music.back().position, 0);
    // A full page turn needs about 4 s to reach its first item, so 5 s would bring out any delayed
    // step left running.
    game.advance(5);
    EXPECT_TRUE(eventTimes("bus addPreloader").empty()) << "no page turn over the menu";
}

// MainView's teardown of the view `seconds` into a page turn from page 5: none of the turn's later steps
// may run on the disposed view, and nothing of the game may stay loaded.
void Game1ScreensTest::leaveDuringTurn(double seconds) {
    // Page 5 has neighbours on both sides, so the swipe of -51 does start a turn, to page 6.
    open(5);
    swipe(-51);
    game.advance(seconds);
    // Counted before leaving because, 4.3 s into the turn, screenReady has already come once; only
    // further ones would be wrong.
    const std::size_t readyBefore = eventTimes("bus screenReady").size();
    // These references keep the view and its item layer alive after removal, so that their state
    // can still be examined below.
    const Ref<PagedGameScreens> left(&view());
    const Ref<Sprite> leftItems(&itemLayer());
    // Listeners go first, while the view is still on the stage, and only then is it detached.
    left->removeGameListeners();
    left->removeFromParent();
    game.advance(5);
    EXPECT_EQ(eventTimes("bus screenReady").size(), readyBefore);
    for (int page = 1; page <= 9; ++page) EXPECT_FALSE(atlasHeld(page)) << "page " << page;
    EXPECT_EQ(left->numChildren(), 0);
    EXPECT_EQ(leftItems->numChildren(), 0);
    EXPECT_FALSE(left->armed());
    EXPECT_EQ(Assets_iPad::prefetchedCount(), 0u) << "no picture of the game is kept decoded";
}

TEST_P(Game1ScreensTest, LeavingWhileThePagesSlideKeepsNoDecodedBackground) {
    // 0.5 s is the middle of the 1.0 s slide.
    leaveDuringTurn(0.5);
}

TEST_P(Game1ScreensTest, LeavingBeforeTheNewAtlasIsAskedForLoadsNone) {
    // 1.5 s falls between the end of the slide at 1.0 s and the request for the new atlas at 2.0
    // s.
    leaveDuringTurn(1.5);
}

TEST_P(Game1ScreensTest, LeavingWhileThePageFillsPlacesNoMoreItems) {
    // 4.3 s is just after the first item at 4.0 s, with most of the page still to be placed.
    leaveDuringTurn(4.3);
}

INSTANTIATE_TEST_SUITE_P(Widths, Game1ScreensTest, ::testing::Values(960, 1136));

}  // namespace
}  // namespace game::views
