// Every page of the three games at both stage widths, once set up, as a small child meets it. A picture
// counts where it is seen (SeenPicture: its pixels of at least a quarter alpha), so the transparent margin
// of its region and its anti-aliased rim do not count.
// - No picture a child is meant to touch (a picture to tap, a piece, a place to drop it on, the maze
//   mouse) shows under the home button or the music switch, which lie above every item and take the touch
//   meant for it.
// - Every picture that answers a touch is large enough for a small finger and eye.
// - Every picture shows whole on the stage.
// - The number cards stand apart, each in its own cell of the grid their background draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "GameHarness.h"
#include "SeenPicture.h"
#include "game/data/DataArraysGame2.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/views/MainView.h"
#include "host/display/BitmapData.h"
#include "prism/core/Prism.h"
#include "prism/display/Stage.h"
#include "prism/events/TouchEvent.h"

namespace game::views {
namespace {

using host::geom::Rectangle;
using itemObject::Item_iPad1_2;
using test::GameHarness;
using test::SeenPicture;

constexpr int kPages[] = {9, 9, 7};

// Whatever its shape, a picture to touch is at least this many points on its smaller side, or as large
// as a square of that side (a long, thin picture).
constexpr double kLeastSide = 60;
// A picture that reaches the stage's edge looks cut off by it: what is seen keeps this far inside.
constexpr double kEdgeRoom = 6;

std::string atlasPath(int game, int page) {
    return "assets/game" + std::to_string(game) + "/spriteShits/screen" + std::to_string(page) + ".png";
}

struct Seen {
    const Item_iPad1_2* item;
    SeenPicture picture;
};

// What is seen of each item the open page placed, its atlas being `atlas`. The maze's invisible path
// pieces are left out, and so is the find-the-match page's large picture, which peeks in from beyond the
// edge on a layer of its own.
std::vector<Seen> seenOnPage(const GameHarness& game, const host::BitmapData& atlas) {
    std::vector<Seen> seen;
    for (const Item_iPad1_2* item : game.pageItems())
        if (item->visible() && item->alpha() > 0 && item->parent()->parent() == game.page())
            seen.push_back({item, SeenPicture(*item, atlas)});
    return seen;
}

// Whether `inner` lies inside `outer` with `room` to spare on every side.
bool inside(const Rectangle& inner, const Rectangle& outer, double room) {
    return inner.left() >= outer.left() + room && inner.top() >= outer.top() + room &&
           inner.right() <= outer.right() - room && inner.bottom() <= outer.bottom() - room;
}

class PageLayout : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    PageLayout() : game({.width = width()}) { game.advance(1); }
    void TearDown() override {
        EXPECT_TRUE(game.errors().empty()) << ::testing::PrintToString(game.errors());
    }

    static int gameNumber() { return std::get<0>(GetParam()); }
    static int width() { return std::get<1>(GetParam()); }

    // Opens every page of the game in turn and, once its items rest, shows `check` what is seen of them.
    void eachPage(const std::function<void(const std::vector<Seen>&)>& check) {
        ASSERT_NE(game.openPage(gameNumber(), 1), nullptr);
        for (int page = 1;; ++page) {
            game.advance(0.5);  // the last item's slide
            ASSERT_EQ(game.page()->screenNumber(), page);
            SCOPED_TRACE("page " + std::to_string(page));
            check(seenOnPage(game, *SeenPicture::atlasPicture(atlasPath(gameNumber(), page))));
            if (page == kPages[gameNumber() - 1]) break;
            game.swipeOnPage(-60);
            ASSERT_NE(game.runUntilArmed(), nullptr) << "page " << page + 1;
        }
    }

    GameHarness game;
};

INSTANTIATE_TEST_SUITE_P(GamesAndWidths, PageLayout,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(960, 1136)));

TEST_P(PageLayout, NoPictureToTouchStartsUnderHomeOrMusic) {
    eachPage([&](const std::vector<Seen>& seen) {
        const auto* buttons = game.frameButtons();
        std::map<std::string, int> covered;
        for (const Seen& s : seen)
            for (const prism::display::DisplayObject* button :
                 {&buttons->homeButton(), &buttons->playSound()})
                if (const int pixels = s.picture.pixelsUnder(*button))
                    covered[s.item->itemFace + " under " +
                            (button == &buttons->homeButton() ? "home" : "music")] += pixels;
        EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
    });
}

TEST_P(PageLayout, EveryPictureThatAnswersATouchIsLargeEnough) {
    eachPage([&](const std::vector<Seen>& seen) {
        for (const Seen& s : seen) {
            if (!s.item->hasEventListener(prism::events::TouchEvent::TOUCH)) continue;
            const Rectangle size = s.picture.shownSize();
            EXPECT_TRUE(std::min(size.width, size.height) >= kLeastSide ||
                        size.width * size.height >= kLeastSide * kLeastSide)
                << s.item->itemFace << " is seen " << size.width << " x " << size.height;
        }
    });
}

TEST_P(PageLayout, EveryPictureShowsWholeOnTheStage) {
    eachPage([&](const std::vector<Seen>& seen) {
        for (const Seen& s : seen) {
            const Rectangle bounds = s.picture.boundsIn(*game.prism()->stage());
            EXPECT_TRUE(inside(bounds, {0, 0, static_cast<double>(width()), 640}, kEdgeRoom))
                << s.item->itemFace << " is seen at " << testing::PrintToString(bounds);
        }
    });
}

class NumberCards : public ::testing::TestWithParam<int> {
protected:
    NumberCards() : game({.width = GetParam()}) { game.advance(1); }
    void TearDown() override {
        EXPECT_TRUE(game.errors().empty()) << ::testing::PrintToString(game.errors());
    }

    GameHarness game;
};

INSTANTIATE_TEST_SUITE_P(Widths, NumberCards, ::testing::Values(960, 1136));

// Each card stands in a cell of its own, clear of the grid's lines (4 points wide) and so of the cards
// beside it.
TEST_P(NumberCards, StandApartEachInACellOfTheGridTheBackgroundDraws) {
    using data::DataArraysGame2;
    const data::CellGrid& grid =
        GetParam() == 960 ? DataArraysGame2::game2Screen5NarrowGrid : DataArraysGame2::game2Screen5Grid;
    const double xDev = (GetParam() - 960) / 2.0;
    ASSERT_NE(game.openPage(2, 5), nullptr);
    game.advance(0.5);
    const std::vector<Seen> cards = seenOnPage(game, *SeenPicture::atlasPicture(atlasPath(2, 5)));
    ASSERT_EQ(cards.size(), 9u);
    std::set<std::pair<int, int>> taken;
    for (const Seen& card : cards) {
        const Rectangle bounds = card.picture.boundsIn(*game.prism()->stage());
        const auto column =
            static_cast<int>(std::floor((bounds.x + bounds.width / 2 - xDev - grid.x) / grid.cellWidth()));
        const auto row =
            static_cast<int>(std::floor((bounds.y + bounds.height / 2 - grid.y) / grid.cellHeight()));
        const Rectangle cell{xDev + grid.x + column * grid.cellWidth(), grid.y + row * grid.cellHeight(),
                             grid.cellWidth(), grid.cellHeight()};
        EXPECT_TRUE(inside(bounds, cell, kEdgeRoom))
            << card.item->itemFace << " is seen at " << testing::PrintToString(bounds) << " in the cell "
            << testing::PrintToString(cell);
        EXPECT_TRUE(taken.insert({column, row}).second)
            << card.item->itemFace << " shares the cell " << testing::PrintToString(cell);
    }
}

}  // namespace
}  // namespace game::views
