// Every page of the three games at both stage widths, once set up: no picture a child is meant to touch
// (a picture to tap, a piece, a place to drop it on, the maze mouse) shows under the home button or the
// music switch, which lie above every item and take the touch meant for it. A picture counts where it
// is seen: its pixels of at least a quarter alpha, read from its page's atlas picture, so the
// transparent margin of its region and its anti-aliased rim may lie under a button.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "GameHarness.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/views/MainView.h"
#include "host/display/BitmapData.h"
#include "host/display/PngCodec.h"
#include "host/files/File.h"
#include "prism/display/MovieClip.h"
#include "prism/textures/SubTexture.h"

namespace game::views {
namespace {

using host::geom::Rectangle;
using itemObject::Item_iPad1_2;
using test::GameHarness;

constexpr int kPages[] = {9, 9, 7};
constexpr std::uint32_t kSeenAlpha = 0x40;

// The atlas picture of page `page` of game `game`, as the generator wrote it.
host::Ref<host::BitmapData> atlasPicture(int game, int page) {
    const auto path = host::File::applicationDirectory()
                          .resolvePath("assets/game" + std::to_string(game) + "/spriteShits/screen" +
                                       std::to_string(page) + ".png")
                          .checkedNativePath();
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return host::PngCodec::decode(bytes, path.string());
}

// How many seen pixels of `item`'s picture lie under `button`.
int seenPixelsUnder(const Item_iPad1_2& item, const prism::display::DisplayObject& button,
                    const host::BitmapData& atlas) {
    const prism::display::MovieClip& clip = *item.item;
    const auto& region = dynamic_cast<const prism::textures::SubTexture&>(clip.texture());
    const auto left = static_cast<int>(std::lround(region.rootClipping().x * atlas.width()));
    const auto top = static_cast<int>(std::lround(region.rootClipping().y * atlas.height()));
    // The clip shows its region one point per pixel, from its top left.
    const Rectangle under = button.getBounds(&clip).intersection({0, 0, region.width(), region.height()});
    int seen = 0;
    for (auto y = static_cast<int>(std::floor(under.y)); y < under.bottom(); ++y)
        for (auto x = static_cast<int>(std::floor(under.x)); x < under.right(); ++x)
            seen += (atlas.getPixel32(left + x, top + y) >> 24) >= kSeenAlpha;
    return seen;
}

class ClearOfTheFrameButtons : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    ClearOfTheFrameButtons() : game({.width = std::get<1>(GetParam())}) { game.advance(1); }
    void TearDown() override {
        EXPECT_TRUE(game.errors().empty()) << ::testing::PrintToString(game.errors());
    }

    GameHarness game;
};

TEST_P(ClearOfTheFrameButtons, NoPictureToTouchStartsUnderHomeOrMusic) {
    const int gameNumber = std::get<0>(GetParam());
    ASSERT_NE(game.openPage(gameNumber, 1), nullptr);
    for (int page = 1;; ++page) {
        game.advance(0.5);  // the last item's slide
        ASSERT_EQ(game.page()->screenNumber(), page);
        const auto atlas = atlasPicture(gameNumber, page);
        const auto* buttons = game.frameButtons();
        std::map<std::string, int> covered;
        for (const Item_iPad1_2* item : game.pageItems()) {
            // The maze's path pieces are there to be tested, not seen.
            if (!item->visible() || item->alpha() == 0) continue;
            for (const prism::display::DisplayObject* button :
                 {&buttons->homeButton(), &buttons->playSound()})
                if (const int seen = seenPixelsUnder(*item, *button, *atlas))
                    covered[item->itemFace + " under " +
                            (button == &buttons->homeButton() ? "home" : "music")] += seen;
        }
        EXPECT_TRUE(covered.empty()) << "page " << page << ": " << ::testing::PrintToString(covered);
        if (page == kPages[gameNumber - 1]) break;
        game.swipeOnPage(-60);
        ASSERT_NE(game.runUntilArmed(), nullptr) << "page " << page + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(GamesAndWidths, ClearOfTheFrameButtons,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(960, 1136)));

}  // namespace
}  // namespace game::views
