// Frames whose picture cannot have changed are not drawn: the game looks the same frame by frame as
// when every frame is drawn, a page at rest draws nothing, and the home screen, whose buttons bob, draws
// every frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GameHarness.h"
#include "game/views/PagedGameScreens.h"
#include "prism/core/Prism.h"

namespace game::test {
namespace {

void runUntil(GameHarness& game, const std::function<bool()>& done, const std::string& what) {
    for (int frame = 0; !done(); ++frame) {
        ASSERT_LT(frame, 60 * 60) << "the game never reached " << what;
        game.frames(1);
    }
}

void toHomeScreen(GameHarness& game) {
    runUntil(
        game, [&] { return game.mainMenu() && game.mainMenu()->pic(); }, "the home screen");
    game.advance(3);  // the slides end
}

// From the home screen: game 1's sub-menu, its first page by the thumbnail, until the page is armed and
// its last item rests.
void toFirstPage(GameHarness& game) {
    game.tapOn(*game.mainMenu()->gameButton(1));
    game.advance(5.5);
    game.tapOn(*game.mainMenu()->thumbnails().front());
    ASSERT_NE(game.runUntilArmed(), nullptr) << "page 1 was never armed";
    game.advance(1);
}

// One swipe step well past the threshold, where no picture lies.
void swipeToNextPage(GameHarness& game) {
    game.swipeOnPage(-2 * views::PagedGameScreens::SWIPE_STEP);
}

std::uint64_t framesDrawnIn(GameHarness& game, double seconds) {
    const std::uint64_t before = game.prism()->framesDrawn();
    game.advance(seconds);
    return game.prism()->framesDrawn() - before;
}

// A hash of the frame as the screen shows it, pixel by pixel.
std::size_t frameHash(GameHarness& game) {
    const host::Ref<host::BitmapData> frame = game.driver().capture();
    const std::span<const std::uint32_t> pixels = frame->premultipliedPixels();
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()));
}

struct Playing {
    std::vector<std::size_t> frames;  // one hash per frame
    std::uint64_t drawn = 0;
};

// Launch, the home screen, game 1's first page, a swipe to page 2, home.
Playing play(bool drawEveryFrame) {
    GameHarness game({.device = host::HeadlessDriver::Device::Gles});
    Playing run;
    game.eachFrame([&] {
        if (drawEveryFrame && game.prism()) game.prism()->setDrawEveryFrame(true);
        run.frames.push_back(frameHash(game));
    });
    toHomeScreen(game);
    toFirstPage(game);
    swipeToNextPage(game);
    EXPECT_EQ(game.page()->screenNumber(), 2);
    EXPECT_NE(game.runUntilArmed(), nullptr) << "page 2 was never armed";
    game.advance(1);
    game.tapOn(game.frameButtons()->homeButton());
    game.advance(2);
    EXPECT_EQ(game.errors(), std::vector<std::string>{});
    run.drawn = game.prism()->framesDrawn();
    return run;
}

TEST(StillFrames, APlaythroughLooksTheSameFrameByFrameAsWhenEveryFrameIsDrawn) {
    const Playing everyFrame = play(true);
    const Playing changedOnly = play(false);
    ASSERT_EQ(changedOnly.frames.size(), everyFrame.frames.size());
    for (std::size_t frame = 0; frame < everyFrame.frames.size(); ++frame)
        ASSERT_EQ(changedOnly.frames[frame], everyFrame.frames[frame]) << "frame " << frame << " differs";
    // The comparison means something only if frames were left out.
    EXPECT_LT(changedOnly.drawn, everyFrame.drawn * 9 / 10);
}

TEST(StillFrames, AnArmedPageAtRestDrawsNothingAndDrawsAgainAtTheNextChange) {
    GameHarness game;
    toHomeScreen(game);
    EXPECT_EQ(framesDrawnIn(game, 1), 60u) << "the home screen's buttons bob";
    toFirstPage(game);
    EXPECT_EQ(framesDrawnIn(game, 2), 0u);
    swipeToNextPage(game);
    EXPECT_GT(framesDrawnIn(game, 0.5), 0u);
}

}  // namespace
}  // namespace game::test
