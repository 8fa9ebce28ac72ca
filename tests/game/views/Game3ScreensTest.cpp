// Game 3 played through the real game on the harness, at both stage widths: each page's set-up and
// pacing, its drags and taps with the sounds they play, and what is left after a page turn.
#include "game/views/Game3Screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameVoices.h"
#include "PageFixture.h"
#include "game/data/DataArraysGame3.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/soundControl/GetRandomSound.h"
#include "game/views/sub/MazeRule.h"
#include "host/display/BitmapData.h"
#include "host/display/PngCodec.h"
#include "host/files/File.h"
#include "host/stage/Random.h"
#include "prism/display/Button.h"
#include "prism/display/MovieClip.h"

namespace game::views {
namespace {

using data::DataArraysGame3;
using host::geom::Point;
using itemObject::Item_iPad1_2;
using test::GameHarness;

const std::string kWellDone(test::wellDoneVoice());
using test::isPraise;
using test::isRetry;

Point centre(const prism::display::DisplayObject& object) {
    return GameHarness::centre(object);
}

class Game3Scenario : public test::PageFixture {
protected:
    Game3Scenario() : PageFixture(3) {}

    // Opens game 3 at `page`; `eachFrame` sees the view every frame until the page is armed.
    Game3Screens& open(int page, const std::function<void(Game3Screens&)>& eachFrame = {}) {
        return dynamic_cast<Game3Screens&>(PageFixture::open(page, [&](PagedGameScreens& view) {
            if (eachFrame) eachFrame(dynamic_cast<Game3Screens&>(view));
        }));
    }

    long count(const std::string& url) const {
        const auto plays = voices();
        return std::count(plays.begin(), plays.end(), url);
    }

    static std::int32_t frameOf(const Item_iPad1_2& item) { return item.item->currentFrame(); }

    // Takes the maze mouse from where it lies to the left end of the first corridor, above the wall there,
    // and goes straight down until it is pushed back; the finger stays where the push-back began.
    Point intoTheWallBelowTheStart(const Item_iPad1_2& mouse) {
        const Point grip = game.grip(mouse);
        game.press(grip.x, grip.y);
        Point finger{dynamic_cast<Game3Screens&>(view()).bigItems()[0]->x() + 40, grip.y};
        game.move(finger.x, finger.y);
        const std::size_t playsBefore = voices().size();
        while (voices().size() == playsBefore && finger.y < 300) {
            finger.y += 6;
            game.move(finger.x, finger.y);
        }
        return finger;
    }

    // Seeds the random source so that the next instrument drawn is not `k`, and returns that instrument.
    static int seedDrawingOtherThan(int k) {
        for (std::uint64_t seed = 1;; ++seed) {
            host::Random::seed(seed);
            const int drawn = soundControl::GetRandomSound::myRandNumber(0, 6);
            if (drawn == k) continue;
            host::Random::seed(seed);
            return drawn;
        }
    }
};

// --- page 1: fruit and vegetables -------------------------------------------------------------------

TEST_P(Game3Scenario, Page1SortsIntoTheBasketsAndCompletesAfterEveryPieceIsIn) {
    std::size_t bigBeforeFirstSmall = 0;
    std::vector<int> placedMs;
    int armedMs = -1;
    Game3Screens& page = open(1, [&](Game3Screens& v) {
        if (v.bigItems().size() + v.smallItems().size() > placedMs.size()) placedMs.push_back(game.nowMs());
        if (v.smallItems().empty()) bigBeforeFirstSmall = v.bigItems().size();
        if (armedMs < 0 && v.armed()) armedMs = game.nowMs();
    });
    // Two baskets, then eighteen pieces, one every 0.3 s, and the page arms 0.3 s after the last one
    // (each to within the frame in which a wait ends).
    ASSERT_EQ(placedMs.size(), 20u);
    placedMs.push_back(armedMs);
    for (std::size_t i = 1; i < placedMs.size(); ++i)
        EXPECT_NEAR(placedMs[i] - placedMs[i - 1], 300, 17) << i;
    EXPECT_EQ(bigBeforeFirstSmall, 2u);
    const auto& small = page.smallItems();
    const Item_iPad1_2& fruitBasket = *page.bigItems()[0];
    const Item_iPad1_2& vegBasket = *page.bigItems()[1];
    auto fruitSpot = [&](int k) {
        return Point{fruitBasket.x() + 60 + (k % 5) * 85, fruitBasket.y() + 50 + (k / 5) * 75};
    };
    auto vegSpot = [&](int k) {
        return Point{vegBasket.x() + 60 + (k % 5) * 85, vegBasket.y() + 50 + (k / 5) * 75};
    };

    dragTo(*small[1], fruitSpot(0));
    EXPECT_EQ(small[1]->itemFace, "fruit_apple");
    EXPECT_TRUE(isPraise(lastVoice())) << lastVoice();

    const Point lukStart{small[13]->x(), small[13]->y()};
    dragTo(*small[13], fruitSpot(1));
    EXPECT_TRUE(isRetry(lastVoice())) << lastVoice();
    game.advance(0.35);
    EXPECT_EQ((Point{small[13]->x(), small[13]->y()}), lukStart);

    // Between the baskets, over both: the fruit basket alone decides.
    const Point between{fruitBasket.x() + 230, (fruitBasket.y() + fruitBasket.height() + vegBasket.y()) / 2};
    dragTo(*small[10], between);
    EXPECT_TRUE(isRetry(lastVoice())) << "a vegetable over both baskets";
    game.advance(0.35);
    dragTo(*small[0], between);
    EXPECT_TRUE(isPraise(lastVoice())) << "a fruit over both baskets";

    int fruit = 1;
    int veg = 0;
    for (std::size_t i = 2; i < small.size(); ++i) {
        if (i == 13) continue;
        const bool isFruit = small[i]->itemFace.starts_with("fruit");
        dragTo(*small[i], isFruit ? fruitSpot(fruit++) : vegSpot(veg++));
    }
    EXPECT_EQ(count(kWellDone), 0);
    dragTo(*small[13], vegSpot(veg++));
    EXPECT_EQ(lastVoice(), kWellDone);
    EXPECT_TRUE(isPraise(voices().rbegin()[1])) << "the completion voice cuts the praise short";
    EXPECT_EQ(page.score().score(), 18);

    // A placed fruit lifted and dropped on the vegetables flies back into its basket with its point; put
    // in again, it completes the page again.
    const Point appleInBasket = centre(*small[1]);
    dragTo(*small[1], vegSpot(10));
    EXPECT_TRUE(isRetry(lastVoice()));
    game.advance(0.35);
    EXPECT_EQ(centre(*small[1]), appleInBasket);
    EXPECT_EQ(page.score().score(), 18);
    dragTo(*small[1], fruitSpot(12));
    EXPECT_EQ(lastVoice(), kWellDone);
    EXPECT_EQ(count(kWellDone), 2);
}

// --- page 2: the truck, and a piece caught on its way back ---------------------------------------------

TEST_P(Game3Scenario, Page2PlacesEachPartOnItsOwnPlaceAndEitherWheelOnEitherWheelPlace) {
    Game3Screens& page = open(2);
    const auto& big = page.bigItems();
    const auto& small = page.smallItems();
    ASSERT_EQ(small[5]->itemFace, "kolesoSmall_");
    ASSERT_EQ(small[6]->itemFace, "kolesoSmall_");
    ASSERT_EQ(big[5]->itemFace, "koleso_");
    ASSERT_EQ(big[6]->itemFace, "koleso_");

    // Wheel 5 on the cab's place: not its kind.
    dragTo(*small[5], centre(*big[1]));
    EXPECT_TRUE(isRetry(lastVoice())) << lastVoice();
    EXPECT_EQ(frameOf(*big[1]), 0);
    EXPECT_TRUE(page.dragging()) << "the drag lasts until the part has flown back";

    // Caught again on its way back and put on the other wheel's place, which shows the same wheel: the
    // return is dropped, the part stays put.
    game.advance(0.1);
    dragTo(*small[5], centre(*big[6]));
    EXPECT_EQ(frameOf(*big[6]), 1);
    EXPECT_TRUE(isPraise(lastVoice())) << lastVoice();
    EXPECT_FALSE(small[5]->visible());
    const Point placed{small[5]->x(), small[5]->y()};
    game.advance(0.5);
    EXPECT_EQ((Point{small[5]->x(), small[5]->y()}), placed);
    EXPECT_FALSE(page.dragging());

    // Wheel 6 on its own place, now taken, flies back; the place that is left takes it.
    const Point wheelHome{small[6]->x(), small[6]->y()};
    dragTo(*small[6], centre(*big[6]));
    EXPECT_TRUE(isRetry(lastVoice())) << lastVoice();
    game.advance(0.35);
    EXPECT_EQ((Point{small[6]->x(), small[6]->y()}), wheelHome);
    EXPECT_TRUE(small[6]->visible());
    dragTo(*small[6], centre(*big[5]));
    EXPECT_EQ(frameOf(*big[5]), 1);
    EXPECT_TRUE(isPraise(lastVoice())) << lastVoice();
    EXPECT_FALSE(small[6]->visible());

    for (std::size_t i = 0; i < 5; ++i) dragTo(*small[i], centre(*big[i]));
    EXPECT_EQ(lastVoice(), kWellDone);
    EXPECT_EQ(count(kWellDone), 1);
    for (const auto& place : big) EXPECT_EQ(frameOf(*place), 1) << place->itemFace;
}

TEST_P(Game3Scenario, APartFlyingBackNeverEndsTheDragOfAnotherPartPickedUpMeanwhile) {
    Game3Screens& page = open(2);
    const auto& big = page.bigItems();
    const auto& small = page.smallItems();
    dragTo(*small[5], centre(*big[1]));
    ASSERT_TRUE(isRetry(lastVoice())) << lastVoice();
    const Point held = game.grip(*small[0]);
    game.drag(held, {held.x, held.y - 30}, 40, false);
    game.advance(0.5);
    EXPECT_TRUE(page.dragging());
    // A step as long as a swipe's, with the part in hand.
    game.move(held.x - 60, held.y - 30);
    EXPECT_EQ(page.screenNumber(), 2);
}

// The parts sliding away are the page left's, while the game already reads touches with the next page's
// tables: a part caught then was judged against the wrong targets, and its drag outlived its page.
TEST_P(Game3Scenario, APartPressedAsItsPageSlidesAwayIsNotPickedUpAndLeavesSwipingOnTheNextPage) {
    Game3Screens& page = open(2);
    const host::Ref<Item_iPad1_2> part = page.smallItems()[0];
    game.swipe(480 + xDev(), 60, -120);
    ASSERT_EQ(page.screenNumber(), 3);
    game.advance(0.2);
    const Point from = centre(*part);
    game.drag(from, {from.x, from.y - 40}, 40, false);
    EXPECT_FALSE(page.dragging());
    game.advance(1);
    game.release(from.x, from.y - 40);
    runUntilArmed();
    game.swipe(480 + xDev(), 60, -120);
    EXPECT_EQ(page.screenNumber(), 4);
}

// --- page 3: the instruments -------------------------------------------------------------------------

TEST_P(Game3Scenario, Page3AsksAgainUntilAnsweredAndTheButtonGoesWithThePage) {
    Game3Screens& page = open(3);
    const auto& instruments = page.bigItems();
    ASSERT_EQ(instruments.size(), 7u);
    prism::display::Button* button = page.questionButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->x(), 815 + xDev());
    EXPECT_EQ(button->y(), 270);
    const auto state1 = DataArraysGame3::game3Screen3State1SoundArray;
    const auto state2 = DataArraysGame3::game3Screen3State2SoundArray;
    auto ask = [&] {
        const Point at = centre(*page.questionButton());
        game.press(at.x, at.y);
        game.release(at.x, at.y);
    };
    auto touch = [&](int k) {
        const Point at = centre(*instruments[static_cast<std::size_t>(k)]);
        game.press(at.x, at.y);
        EXPECT_EQ(instruments[static_cast<std::size_t>(k)]->scaleX(), 0.99);
        game.release(at.x, at.y);
        EXPECT_EQ(instruments[static_cast<std::size_t>(k)]->scaleX(), 1.0);
    };

    touch(0);
    EXPECT_EQ(lastVoice(), state2[0]) << "before any question the trumpet is the answer";

    const int k = seedDrawingOtherThan(-1);
    ask();
    EXPECT_EQ(lastVoice(), state1[static_cast<std::size_t>(k)]);
    touch((k + 1) % 7);
    EXPECT_TRUE(isRetry(lastVoice())) << lastVoice();
    ask();
    EXPECT_EQ(lastVoice(), state1[static_cast<std::size_t>(k)]) << "the same question again";
    touch(k);
    EXPECT_EQ(lastVoice(), state2[static_cast<std::size_t>(k)]);
    const int next = seedDrawingOtherThan(k);
    ask();
    EXPECT_EQ(lastVoice(), state1[static_cast<std::size_t>(next)]) << "a new draw after the right answer";

    const host::Ref<prism::display::Button> kept(button);
    game.swipe(480 + xDev(), 600, -120);
    game.advance(1.1);
    EXPECT_EQ(page.screenNumber(), 4);
    EXPECT_EQ(page.questionButton(), nullptr);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_TRUE(game.findAll([](const prism::display::DisplayObject& object) {
                        return dynamic_cast<const prism::display::Button*>(&object) && object.x() > 700 &&
                               object.y() == 270;
                    })
                    .empty());
    runUntilArmed();
}

// A pointer that passed over a picture with the button up hears of its next press elsewhere too: that
// press neither answers the question nor feeds an animal.
TEST_P(Game3Scenario, APressElsewhereAfterThePointerPassedOverAnInstrumentOrAnAnimalTakesNeither) {
    // Between the pictures on both pages.
    const Point elsewhere{290 + xDev(), 320};
    Game3Screens& instruments = open(3);
    const Item_iPad1_2& trumpet = *instruments.bigItems()[0];
    game.move(centre(trumpet).x, centre(trumpet).y);
    game.tap(elsewhere.x, elsewhere.y);
    EXPECT_TRUE(voices().empty()) << "the trumpet answered: " << lastVoice();
    EXPECT_EQ(trumpet.scaleX(), 1);
    goHome();

    Game3Screens& feeding = open(7);
    const Item_iPad1_2& animal = *feeding.bigItems()[0];
    const std::size_t before = voices().size();
    game.move(centre(animal).x, centre(animal).y);
    game.tap(elsewhere.x, elsewhere.y);
    EXPECT_EQ(voices().size(), before) << lastVoice();
    EXPECT_EQ(frameOf(animal), 0);
    EXPECT_EQ(feeding.score().score(), 0);
}

// The question belongs to the game, not to the page: an open question is still open after a visit to
// page 4.
TEST_P(Game3Scenario, Page3QuestionOutlivesAPageTurn) {
    Game3Screens& page = open(3);
    auto ask = [&] {
        const Point at = centre(*page.questionButton());
        game.press(at.x, at.y);
        game.release(at.x, at.y);
    };
    ask();
    const int asked = page.question().instrumentNumber();
    EXPECT_EQ(lastVoice(), DataArraysGame3::game3Screen3State1SoundArray[static_cast<std::size_t>(asked)]);
    turnPage(-120);
    turnPage(120);
    ASSERT_EQ(page.screenNumber(), 3);
    // A new draw would now give another instrument.
    seedDrawingOtherThan(asked);
    ask();
    EXPECT_EQ(lastVoice(), DataArraysGame3::game3Screen3State1SoundArray[static_cast<std::size_t>(asked)]);
    EXPECT_FALSE(page.question().anserRight());
}

TEST_P(Game3Scenario, Page3LeftByTheHomeButtonTakesTheQuestionButtonAlong) {
    Game3Screens& page = open(3);
    const host::Ref<prism::display::Button> button(page.questionButton());
    ASSERT_TRUE(button);
    goHome();
    EXPECT_EQ(button->parent(), nullptr);
}

// --- page 4: the maze ----------------------------------------------------------------------------------

// The maze picture of the stage's width, as the generator drew it.
host::Ref<host::BitmapData> mazeBackground(bool wide) {
    const auto path =
        host::File::applicationDirectory()
            .resolvePath(std::string("assets/embedded/game3Screen4Bg_1024x768") + (wide ? "_5" : "") + ".png")
            .checkedNativePath();
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return host::PngCodec::decode(bytes, path.string());
}

// The way out from piece `from` (0-based) over the fewest pieces, each overlapping the next, to the exit.
// The finger goes from each piece's centre to the centre of its overlap with the next, so it never leaves
// the union.
std::vector<Point> wayOut(const std::vector<host::Ref<Item_iPad1_2>>& pieces, std::size_t from) {
    std::vector<std::size_t> cameFrom(pieces.size(), pieces.size());
    std::deque<std::size_t> reached{from};
    cameFrom[from] = from;
    while (!reached.empty() && cameFrom[sub::MazeRule::kExit] == pieces.size()) {
        const std::size_t piece = reached.front();
        reached.pop_front();
        for (std::size_t next = 0; next < pieces.size(); ++next)
            if (cameFrom[next] == pieces.size() &&
                pieces[piece]->bounds().intersects(pieces[next]->bounds())) {
                cameFrom[next] = piece;
                reached.push_back(next);
            }
    }
    std::vector<std::size_t> way{sub::MazeRule::kExit};
    while (way.back() != from) way.push_back(cameFrom.at(way.back()));
    std::vector<Point> points;
    for (auto piece = way.rbegin(); piece != way.rend(); ++piece) {
        const auto a = pieces[*piece]->bounds();
        points.push_back({a.x + a.width / 2, a.y + a.height / 2});
        if (piece + 1 != way.rend()) {
            const auto overlap = a.intersection(pieces[*(piece + 1)]->bounds());
            points.push_back({overlap.x + overlap.width / 2, overlap.y + overlap.height / 2});
        }
    }
    return points;
}

// Takes the mouse from where it lies along the way out and releases it on the exit.
void leadOut(GameHarness& game, const std::vector<host::Ref<Item_iPad1_2>>& pieces,
             const Item_iPad1_2& mouse) {
    std::size_t from = 0;
    while (from < sub::MazeRule::kPathPieces && !pieces[from]->bounds().containsPoint(centre(mouse))) ++from;
    ASSERT_LT(from, sub::MazeRule::kPathPieces) << "the mouse lies off the path";
    Point at = game.grip(mouse);
    game.press(at.x, at.y);
    for (const Point& target : wayOut(pieces, from)) {
        game.drag(at, target, 6, false);
        at = target;
    }
    game.release(at.x, at.y);
}

TEST_P(Game3Scenario, Page4LeadsTheMouseThroughTheMazeAndPushesItBackFromTheWalls) {
    std::vector<int> placedMs;
    int mouseMs = -1;
    Game3Screens& page = open(4, [&](Game3Screens& v) {
        if (v.bigItems().size() > placedMs.size()) placedMs.push_back(game.nowMs());
        if (mouseMs < 0 && !v.smallItems().empty()) mouseMs = game.nowMs();
    });
    ASSERT_EQ(placedMs.size(), 27u);
    for (std::size_t i = 1; i < placedMs.size(); ++i) EXPECT_NEAR(placedMs[i] - placedMs[i - 1], 50, 17) << i;
    EXPECT_NEAR(mouseMs - placedMs.back(), 50, 17);
    const auto& pieces = page.bigItems();
    for (std::size_t i = 0; i < 26; ++i) EXPECT_EQ(pieces[i]->alpha(), 0) << i;
    EXPECT_EQ(pieces[26]->alpha(), 1);
    Item_iPad1_2& mouse = *page.smallItems().front();
    Item_iPad1_2& exit = *pieces[26];
    // On the narrow stage it starts further along its corridor, clear of the home button.
    const Point startPlace{mouse.x(), mouse.y()};
    EXPECT_EQ(startPlace, (Point{xDev() != 0 ? 30 + xDev() : 56, 14}));

    // Along the corridor, checked against the picture the child sees.
    const auto bg = mazeBackground(xDev() != 0);
    const std::vector<Point> way = wayOut(pieces, 0);
    const std::uint32_t corridorColour = bg->getPixel(static_cast<int>(way[2].x), static_cast<int>(way[2].y));
    game.press(game.grip(mouse).x, game.grip(mouse).y);
    EXPECT_EQ(mouse.scaleX(), sub::MazeRule::kDragScale);
    Point at = centre(mouse);
    for (const Point& target : way) {
        game.drag(at, target, 6, false);
        at = target;
        EXPECT_EQ(bg->getPixel(static_cast<int>(at.x), static_cast<int>(at.y)), corridorColour)
            << at.x << ", " << at.y;
    }
    game.release(at.x, at.y);
    const auto plays = voices();
    EXPECT_FALSE(std::any_of(plays.begin(), plays.end(), isRetry)) << "the mouse never left the path";
    EXPECT_EQ(lastVoice(), DataArraysGame3::game3Screen4SoundArray[0]);
    EXPECT_EQ(frameOf(exit), 1);
    EXPECT_FALSE(mouse.visible());
    EXPECT_EQ((Point{mouse.x(), mouse.y()}), startPlace);
    EXPECT_EQ(mouse.scaleX(), 1);
    EXPECT_FALSE(page.dragging());

    game.tap(480 + xDev(), 600);
    EXPECT_TRUE(mouse.visible());
    EXPECT_EQ(frameOf(exit), 0);

    // Into the wall below the start: followed one step too far, then pushed back up and right.
    const std::size_t playsBefore = voices().size();
    const Point finger = intoTheWallBelowTheStart(mouse);
    ASSERT_TRUE(isRetry(lastVoice())) << "no push-back";
    const host::geom::Rectangle cancelledAt = mouse.bounds();
    EXPECT_TRUE(page.dragging());
    game.move(finger.x, finger.y + 6);
    game.release(finger.x, finger.y + 6);
    const Point during = centre(mouse);
    game.press(during.x, during.y);
    game.release(during.x, during.y);
    EXPECT_EQ(mouse.scaleX(), sub::MazeRule::kDragScale);
    EXPECT_EQ(voices().size(), playsBefore + 1) << "the mouse takes no touch while pushed back";
    game.advance(0.8);
    // The last step went down and not sideways: pushed up and to the right.
    EXPECT_NEAR(mouse.x(), cancelledAt.x + cancelledAt.width / 1.2, 1e-6);
    EXPECT_NEAR(mouse.y(), cancelledAt.y - cancelledAt.height / 1.2, 1e-6);
    EXPECT_FALSE(page.dragging());

    // Picked up again and released on the path: the drag is over, so a swipe turns the page.
    const Point ready = centre(mouse);
    game.drag(ready, {ready.x + 18, ready.y}, 6, false);
    EXPECT_EQ(voices().size(), playsBefore + 1) << "still on the path";
    game.release(ready.x + 18, ready.y);
    EXPECT_FALSE(page.dragging());
    EXPECT_EQ(mouse.scaleX(), sub::MazeRule::kDragScale);
    game.swipe(800 + xDev(), 600, -120);
    EXPECT_EQ(page.screenNumber(), 5);
    // The slide over, the maze is gone: its 27 pieces and the mouse.
    game.advance(1.1);
    EXPECT_EQ(game.item("mSmall_"), nullptr);
    EXPECT_EQ(game.item("1_"), nullptr);
    EXPECT_EQ(game.item("27_"), nullptr);
}

// One fast step carries the mouse from the path deep into a wall: it is followed, as the mouse stood on
// the path before it. Whether the next step finds it there or the finger is lifted there at once (the
// next drag's first step then does), the push-back ends on the path, however deep the wall, and the maze
// can be finished from there.
TEST_P(Game3Scenario, Page4AFastStepIntoAWallLeavesTheMouseOnThePathAndTheMazeCanBeFinished) {
    Game3Screens& page = open(4);
    const auto& pieces = page.bigItems();
    Item_iPad1_2& mouse = *page.smallItems().front();
    std::vector<host::geom::Rectangle> path;
    for (std::size_t i = 0; i < sub::MazeRule::kPathPieces; ++i) path.push_back(pieces[i]->bounds());
    const Point inTheWall{200 + xDev(), 300};
    for (const bool liftedThere : {false, true}) {
        SCOPED_TRACE(liftedThere ? "lifted in the wall" : "held on");
        Point finger = game.grip(mouse);
        game.press(finger.x, finger.y);
        game.move(inTheWall.x, inTheWall.y);
        ASSERT_FALSE(sub::MazeRule::onPath(path, mouse.bounds())) << "followed into the wall";
        if (liftedThere) {
            game.release(inTheWall.x, inTheWall.y);
            EXPECT_FALSE(page.dragging());
            finger = centre(mouse);
            game.press(finger.x, finger.y);
        }
        const std::size_t playsBefore = voices().size();
        game.move(inTheWall.x, inTheWall.y + 6);
        EXPECT_EQ(voices().size(), playsBefore + 1);
        EXPECT_TRUE(isRetry(lastVoice())) << "pushed back";
        game.release(inTheWall.x, inTheWall.y + 6);
        game.advance(0.8);
        EXPECT_FALSE(page.dragging());
        EXPECT_TRUE(sub::MazeRule::onPath(path, mouse.bounds()))
            << "rests at " << mouse.x() << ", " << mouse.y() << ", in the wall";
    }

    leadOut(game, pieces, mouse);
    EXPECT_EQ(lastVoice(), DataArraysGame3::game3Screen4SoundArray[0]);
    EXPECT_EQ(frameOf(*pieces[sub::MazeRule::kExit]), 1);
    EXPECT_FALSE(mouse.visible());
}

// The pointer is captured while the button is down: carried past the top edge, and pushed back from the
// wall below the start by a drag that begins at the top, the mouse stays in sight and is picked up again.
TEST_P(Game3Scenario, Page4KeepsTheMouseInsideTheStage) {
    Game3Screens& page = open(4);
    Item_iPad1_2& mouse = *page.smallItems().front();
    const auto inSight = [&] {
        const auto bounds = mouse.getBounds(mouse.stage());
        return bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= game.prism()->stage()->stageWidth() &&
               bounds.bottom() <= game.prism()->stage()->stageHeight();
    };
    const Point start = game.grip(mouse);
    game.press(start.x, start.y);
    for (Point finger = start; finger.y > -300; finger.y -= 20) {
        game.move(finger.x, finger.y);
        EXPECT_TRUE(inSight()) << "dragged to " << finger.y;
    }
    game.release(start.x, -300);
    game.advance(1);
    EXPECT_TRUE(inSight());

    // From the top edge straight down into the wall: the push-back goes up, and stops at the edge.
    const Point finger = intoTheWallBelowTheStart(mouse);
    ASSERT_TRUE(isRetry(lastVoice())) << "no push-back";
    game.release(finger.x, finger.y);
    for (int frame = 0; frame < 60; ++frame) {
        game.frames();
        EXPECT_TRUE(inSight()) << "pushed back, frame " << frame;
    }
    EXPECT_FALSE(page.dragging());
    game.press(centre(mouse).x, centre(mouse).y);
    EXPECT_TRUE(page.dragging()) << "picked up again";
    game.release(centre(mouse).x, centre(mouse).y);
}

// A pointer that passed over the mouse with the button up hears of its next press elsewhere too: that
// press neither picks the mouse up nor keeps swipes off.
TEST_P(Game3Scenario, Page4APointerPassingOverTheMouseWithTheButtonUpLeavesItAndSwipingAlone) {
    Game3Screens& page = open(4);
    Item_iPad1_2& mouse = *page.smallItems().front();
    const Point over = game.grip(mouse);
    game.move(over.x, over.y);
    game.move(over.x + 2, over.y + 2);
    game.swipe(800 + xDev(), 600, -120);
    EXPECT_EQ(mouse.scaleX(), 1);
    EXPECT_EQ(page.screenNumber(), 5);
}

TEST_P(Game3Scenario, Page4NoSwipeWhileTheMouseIsDragged) {
    Game3Screens& page = open(4);
    Item_iPad1_2& mouse = *page.smallItems().front();
    const Point start = game.grip(mouse);
    game.press(start.x, start.y);
    // One long step along the top corridor, as a swipe would make it.
    game.move(start.x + 60, start.y);
    EXPECT_TRUE(page.dragging());
    EXPECT_EQ(page.screenNumber(), 4);
    EXPECT_TRUE(page.armed());
}

// --- page 5: who lives where -----------------------------------------------------------------------------

TEST_P(Game3Scenario, Page5TakesEachAnimalHome) {
    Game3Screens& page = open(5);
    const auto& big = page.bigItems();
    const auto& small = page.smallItems();
    // The dog dropped on the pig's home flies back.
    dragTo(*small[0], centre(*big[1]));
    EXPECT_TRUE(isRetry(lastVoice()));
    game.advance(0.35);
    for (std::size_t i = 0; i < small.size(); ++i) {
        dragTo(*small[i], centre(*big[i]));
        EXPECT_EQ(frameOf(*big[i]), 1) << big[i]->itemFace;
        if (i + 1 < small.size()) {
            EXPECT_TRUE(isPraise(lastVoice())) << i;
        }
    }
    EXPECT_EQ(lastVoice(), kWellDone);
    EXPECT_EQ(count(kWellDone), 1);
}

// --- page 6: seasons ---------------------------------------------------------------------------------------

TEST_P(Game3Scenario, Page6SortsTheSeasonsIntoTheirFields) {
    Game3Screens& page = open(6);
    const auto& fields = page.bigItems();
    const auto& small = page.smallItems();
    const std::string_view words[] = {"winter", "spring", "summer", "autumn"};
    int placed[4] = {};
    for (std::size_t i = 0; i < small.size(); ++i) {
        const auto field = static_cast<std::size_t>(
            std::find_if(std::begin(words), std::end(words),
                         [&](std::string_view w) { return small[i]->itemFace.starts_with(w); }) -
            std::begin(words));
        const auto b = fields[field]->bounds();
        dragTo(*small[i], {b.x + 80 + 120 * placed[field]++, b.y + 100});
    }
    EXPECT_EQ(lastVoice(), kWellDone);
    EXPECT_EQ(count(kWellDone), 1);
    EXPECT_EQ(page.score().score(), 8);
}

// --- page 7: feeding the animals -------------------------------------------------------------------------

TEST_P(Game3Scenario, Page7TapsFeedTheAnimalsAndTheInstructionFollowsTheLastToken) {
    const std::string instruction(DataArraysGame3::game3SubMenuSounds[7]);
    bool tappedWhileSliding = false;
    int firstPlacedMs = -1;
    std::size_t tokensAtInstruction = 0;
    Game3Screens& page = open(7, [&](Game3Screens& v) {
        if (firstPlacedMs < 0 && v.bigItems().size() == 1) firstPlacedMs = game.nowMs();
        // The first picture taken while it is still the only one, just before the second comes: taps
        // count while the pictures slide, and the one picture placed so far is not the page's goal.
        if (!tappedWhileSliding && v.bigItems().size() == 1 && game.nowMs() - firstPlacedMs >= 250) {
            tappedWhileSliding = true;
            const Point at = centre(*v.bigItems()[0]);
            game.tap(at.x, at.y);
            EXPECT_EQ(lastVoice(), DataArraysGame3::game3Screen7State2Sound[0]);
        }
        if (tokensAtInstruction == 0 && count(instruction) > 0) tokensAtInstruction = v.smallItems().size();
    });
    EXPECT_EQ(tokensAtInstruction, 7u);
    const auto& pictures = page.bigItems();
    const auto& tokens = page.smallItems();
    EXPECT_EQ(frameOf(*pictures[0]), 1);
    EXPECT_FALSE(tokens[0]->visible()) << "its token arrived after the tap, already taken";
    EXPECT_EQ(count(kWellDone), 0) << "one picture of seven is not the page";

    const std::size_t before = voices().size();
    game.tap(centre(*tokens[1]).x, centre(*tokens[1]).y);
    EXPECT_EQ(voices().size(), before) << "tokens take no touches";

    for (std::size_t i = 1; i < pictures.size(); ++i) {
        game.tap(centre(*pictures[i]).x, centre(*pictures[i]).y);
        EXPECT_EQ(frameOf(*pictures[i]), 1);
        EXPECT_FALSE(tokens[i]->visible());
        if (i + 1 < pictures.size()) {
            EXPECT_EQ(lastVoice(), DataArraysGame3::game3Screen7State2Sound[i]);
        }
    }
    EXPECT_EQ(lastVoice(), kWellDone);
    const std::size_t after = voices().size();
    game.tap(centre(*pictures[3]).x, centre(*pictures[3]).y);
    EXPECT_EQ(voices().size(), after) << "a fed animal takes no more taps";
}

INSTANTIATE_TEST_SUITE_P(Widths, Game3Scenario, ::testing::Values(960, 1136));

}  // namespace
}  // namespace game::views
