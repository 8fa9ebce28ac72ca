// Game 2 played on the game harness, at both screen widths.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameVoices.h"
#include "PageFixture.h"
#include "game/data/DataArraysGame2.h"
#include "game/data/RandomSoundData.h"
#include "game/states/GameStates.h"
#include "prism/core/Prism.h"
#include "prism/display/MovieClip.h"

namespace game::views {
namespace {

using Voices = std::vector<std::string>;

// Builds the full path a voice is logged under, so a test can compare whole strings:
// "screen1/sounds/winter/1" becomes "../assets/game2/screen1/sounds/winter/1.mp3".
std::string voice(std::string_view path) {
    return "../assets/game2/" + std::string(path) + ".mp3";
}

using test::isRetry;
using test::PageFixture;

// The tests share one way of listening: newVoices() hands over what has sounded since it was last
// called, so a call whose result is ignored clears the record before the step under test.
class Game2ScreensTest : public PageFixture {
protected:
    // The fixed seed makes the random draws repeat from run to run. Retry voices are still checked
    // by kind and not by name, so a different order of draws does not break those tests.
    Game2ScreensTest() : PageFixture(2, {.seed = 22}) {}

    // Screen 8's large picture, if one is shown, and the layer beneath every picture that carries it.
    prism::display::Sprite& largePictureLayer() const {
        // The layer is child 0 of the item layer, so the page's own items start at index 1.
        // Casting to a reference throws if something else lies there, so a changed layer order
        // fails at once.
        return dynamic_cast<prism::display::Sprite&>(*itemLayer().getChildAt(0));
    }
    // Null while the layer is empty. Ask again after time has passed, because the picture is
    // exchanged after a right answer and goes away with the page.
    itemObject::Item_iPad1_2* largePicture() const {
        prism::display::Sprite& layer = largePictureLayer();
        return layer.numChildren() > 0 ? dynamic_cast<itemObject::Item_iPad1_2*>(layer.getChildAt(0))
                                       : nullptr;
    }
    // The peeking large picture shows only its right-most 50 points, at the stage's left edge.
    void tapPeekingPicture() { game.tap(25, 600); }
    // Drags `piece` until its top-left corner lies at (x, y) in stage coordinates.
    void dragCornerTo(const itemObject::Item_iPad1_2& piece, double x, double y, bool release = true) {
        // dragTo is given the point for the piece's middle, hence half the size is added: a piece
        // 100 by 80 bound for corner (200, 300) is taken to (250, 340).
        dragTo(piece, {x + piece.width() / 2, y + piece.height() / 2}, release);
    }
    bool playing(const itemObject::Item_iPad1_2& picture) const {
        // A clip counts as playing for as long as the juggler holds it; a clip that has run
        // through its frames, or merely had its frame set, is not in there.
        return game.prism()->juggler()->contains(picture.item.get());
    }
};

// Each test runs once per width. Expected positions that depend on the width are therefore written
// with xDev or GetParam().
INSTANTIATE_TEST_SUITE_P(Widths, Game2ScreensTest, ::testing::Values(960, 1136));

// Winter has five voices, so the sixth tap wraps round to the first. The tap after reopening must
// give the second: the turn has to outlive the view, as a turn kept in the view would start at 1
// again.
TEST_P(Game2ScreensTest, TheSeasonsSpeakInTurnAndGoOnWhereTheyStoppedAfterTheGameWasLeft) {
    open(1);
    // The loop counter hides the fixture's tap(), which is why the call needs this->.
    for (int tap = 0; tap < 6; ++tap) this->tap(item("winter_"));
    EXPECT_EQ(newVoices(), (Voices{voice("screen1/sounds/winter/1"), voice("screen1/sounds/winter/2"),
                                   voice("screen1/sounds/winter/3"), voice("screen1/sounds/winter/4"),
                                   voice("screen1/sounds/winter/5"), voice("screen1/sounds/winter/1")}));
    goHome();
    open(1);
    tap(item("winter_"));
    EXPECT_EQ(newVoices(), Voices{voice("screen1/sounds/winter/2")});
}

// The night tap sits between the second and third day taps on purpose: with one shared turn the
// night would say its third voice and the day would skip to its fourth.
TEST_P(Game2ScreensTest, DayAndNightKeepTheirOwnTurns) {
    open(2);
    tap(item("day_"));
    tap(item("day_"));
    tap(item("night_"));
    tap(item("day_"));
    EXPECT_EQ(newVoices(), (Voices{voice("screen2/sounds/day/1"), voice("screen2/sounds/day/2"),
                                   voice("screen2/sounds/night/1"), voice("screen2/sounds/day/3")}));
}

TEST_P(Game2ScreensTest, APictureWithFramesPlaysThemOnceAndAOneFramePictureDipsWhilePressed) {
    open(6);
    auto& big = item("1_");
    const auto at = big.getBounds(game.prism()->stage());
    // Press and release are separate here because the dip to 0.99 exists only in between. The
    // voice is also read before the release, which shows that the press itself sets it off.
    game.press(at.x + 5, at.y + 5);
    EXPECT_EQ(big.scaleX(), 0.99);
    EXPECT_EQ(newVoices(), Voices{voice("screen6/sounds/1")});
    game.release(at.x + 5, at.y + 5);
    EXPECT_EQ(big.scaleX(), 1.0);
    EXPECT_FALSE(playing(big));
    goHome();

    open(1);
    auto& winter = item("winter_");
    tap(winter);
    EXPECT_TRUE(playing(winter));
    // Half a second is enough for the frames to run through once; a looping clip would still be in
    // the juggler afterwards.
    game.advance(0.5);
    EXPECT_FALSE(playing(winter));
    EXPECT_EQ(winter.scaleX(), 1.0);
}

// Frames count from 0, so the first tap shows frame 1 with the state2 voice and the second returns
// to frame 0 with the state1 voice. The clip must not be left playing, or it would run on past the
// chosen frame.
TEST_P(Game2ScreensTest, ANumberTurnsBetweenItsTwoFramesSayingEach) {
    open(5);
    auto& three = item("3_");
    tap(three);
    EXPECT_EQ(three.item->currentFrame(), 1);
    EXPECT_EQ(newVoices(), Voices{voice("screen5/sounds/state2/3")});
    tap(three);
    EXPECT_EQ(three.item->currentFrame(), 0);
    EXPECT_EQ(newVoices(), Voices{voice("screen5/sounds/state1/3")});
    EXPECT_FALSE(playing(three));
}

TEST_P(Game2ScreensTest, TheShapesSlideInTargetsFirstThenPiecesAndOnlyThenThePageIsArmed) {
    openOnly(3);
    // Frame by frame: the prefix of every item as it comes, and the frame at which the page is armed.
    std::vector<std::string> order;
    // The limit of 600 frames ends the loop even if the page is never armed.
    int frame = 0, lastPlaced = 0;
    while (!view().armed() && frame < 600) {
        game.frames(1);
        ++frame;
        if (view().numChildren() < 2) continue;
        // Picks up just the items added since the last frame, skipping the large picture's layer
        // at index 0: with three names noted, reading goes on at child 4. Several items arriving
        // in one frame are all noted.
        for (int i = static_cast<int>(order.size()) + 1; i < itemLayer().numChildren(); ++i) {
            order.push_back(dynamic_cast<itemObject::Item_iPad1_2&>(*itemLayer().getChildAt(i)).itemFace);
            lastPlaced = frame;
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"circle_", "triangle_", "square_", "star_", "rectangle_",
                                               "rhomb_", "circleSmall_", "triangleSmall_", "squareSmall_",
                                               "starSmall_", "rectangleSmall_", "rhombSmall_"}));
    // Armed one pacing step after the last piece, not before.
    EXPECT_GE(frame - lastPlaced, 18);
    // The one frame of slack covers the frame in which the wait ends: a last piece placed at frame
    // 240 means arming at 258 or 259.
    EXPECT_LE(frame - lastPlaced, 19);
    // Beneath every picture lies the empty layer of screen 8's large picture.
    EXPECT_EQ(largePictureLayer().numChildren(), 0);
    // The page is armed while the last piece may still be sliding, so its resting place is read
    // half a second later. Only x is shifted by xDev; y is the same at both widths.
    game.advance(0.5);
    const double xDev = states::GameStates::xDev;
    EXPECT_EQ(item("circle_").x(), 57 + xDev);
    EXPECT_EQ(item("rhombSmall_").x(), 520 + xDev);
    EXPECT_EQ(item("rhombSmall_").y(), 524);
}

TEST_P(Game2ScreensTest, AShapeOnItsOwnTargetFillsItAndAShapeOnAnotherFliesBackWithARetryVoice) {
    open(3);
    auto& circle = item("circle_");
    auto& circleSmall = item("circleSmall_");
    // The corner lands 40 points inside the target, so the two overlap clearly without the piece
    // having to sit exactly on it.
    dragCornerTo(circleSmall, circle.x() + 40, circle.y() + 40);
    EXPECT_EQ(circle.item->currentFrame(), 1);
    EXPECT_FALSE(circleSmall.visible());
    EXPECT_EQ(newVoices(), Voices{voice("screen3/sounds/state2/1")});

    auto& square = item("square_");
    auto& triangleSmall = item("triangleSmall_");
    // Home is noted before the drag, while the piece is at rest; afterwards its position is that
    // of the drop or of the flight.
    const double homeX = triangleSmall.x(), homeY = triangleSmall.y();
    dragCornerTo(triangleSmall, square.x() + 60, square.y() + 45);
    const Voices retry = newVoices();
    ASSERT_EQ(retry.size(), 1u);
    EXPECT_TRUE(isRetry(retry[0])) << retry[0];
    EXPECT_EQ(square.item->currentFrame(), 0);
    EXPECT_TRUE(triangleSmall.visible());
    // Two looks at the flight: after 0.15 s the piece is still away from home, and after 0.35 s in
    // all it is exactly there, so it flies and does not jump.
    game.advance(0.15);
    EXPECT_NE(triangleSmall.x(), homeX);
    game.advance(0.2);
    EXPECT_EQ(triangleSmall.x(), homeX);
    EXPECT_EQ(triangleSmall.y(), homeY);
}

TEST_P(Game2ScreensTest, AShapeCaughtAsItSlidesInIsSentBackToItsPlaceAndNotToAPointOnTheWay) {
    openOnly(3);
    // The star slides from the right edge to the left one; it is caught near the end of its way, where it
    // moves slowly enough for a finger to take it.
    const double placeX = data::DataArraysGame2::ItemsSmallXArrays[0][3] + states::GameStates::xDev;
    itemObject::Item_iPad1_2* star = nullptr;
    // The star is looked up anew each frame because it is null until it has been placed. The loop
    // stops once it is less than 150 points from its place, and the assertion below demands more
    // than 100, so it is caught inside that strip.
    for (int frame = 0; frame < 600 && !(star && star->x() < placeX + 150); ++frame) {
        game.frames(1);
        star = game.item("starSmall_");
    }
    ASSERT_NE(star, nullptr);
    ASSERT_GT(star->x(), placeX + 100) << "still on its way";
    game.press(star->x() + star->width() / 2, star->y() + star->height() / 2);
    // Dropped far from its own target.
    const double dropX = GetParam() / 2.0 + 250;
    // The drop lies 250 points right of the stage's middle: x is 730 at width 960 and 818 at 1136.
    game.move(dropX, 300);
    ASSERT_EQ(star->x(), dropX - star->width() / 2) << "held";
    game.release(dropX, 300);
    game.advance(0.35);
    // The expected place comes from the data tables, not from where the star was caught. Index 3
    // is the star, the fourth piece in the order circle, triangle, square, star.
    EXPECT_EQ(star->x(), placeX);
    EXPECT_EQ(star->y(), data::DataArraysGame2::ItemsSmallYArrays[0][3]);
}

// The pointer is captured while the button is down: a shape carried past the stage's edges stays whole in
// sight, and dropped out there it flies back to its place.
TEST_P(Game2ScreensTest, AShapeCarriedPastTheStagesEdgesStaysWholeInSightAndFliesBackFromThere) {
    open(3);
    auto& star = item("starSmall_");
    const double homeX = star.x(), homeY = star.y();
    const double width = game.prism()->stage()->stageWidth(), height = game.prism()->stage()->stageHeight();
    game.press(star.x() + star.width() / 2, star.y() + star.height() / 2);
    // The finger goes round outside the stage: above it, then beyond the top right, bottom right
    // and bottom left corners, so each edge is crossed while the piece is held.
    for (const host::geom::Point finger :
         {host::geom::Point{400, -300}, host::geom::Point{width + 300, -300},
          host::geom::Point{width + 300, height + 300}, host::geom::Point{-300, height + 300}}) {
        game.move(finger.x, finger.y);
        const auto bounds = star.getBounds(star.stage());
        EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= width && bounds.bottom() <= height)
            << "carried to " << finger.x << ", " << finger.y;
    }
    game.release(-300, height + 300);
    game.advance(0.35);
    EXPECT_EQ(star.x(), homeX);
    EXPECT_EQ(star.y(), homeY);
    // The long moves with the piece in hand must not have counted as a swipe either.
    EXPECT_EQ(view().screenNumber(), 3);
}

TEST_P(Game2ScreensTest, NoSwipeTurnsThePageWhileAPieceIsHeldAndTheSameSwipeDoesAfterTheDrop) {
    open(3);
    const double x = states::GameStates::xDev + 300;
    dragCornerTo(item("starSmall_"), x, 420, false);
    game.move(x - 60, 420);  // a step of 60 points with the piece in hand
    EXPECT_EQ(view().screenNumber(), 3);
    // The piece has to be let go before the swipe, since a held piece blocks page turns. A
    // negative step leads to the next page, a positive one to the page before.
    game.release(x - 60, 420);
    swipe(-60);
    EXPECT_EQ(view().screenNumber(), 4);
}

// The items of the page left slide away while the game already answers for the next page: a profession
// pressed and moved then is not picked up, so it neither follows the finger nor is named.
TEST_P(Game2ScreensTest, APiecePressedAndMovedAsItsPageSlidesAwayIsNotPickedUp) {
    open(7);
    swipe(-60);
    ASSERT_EQ(view().screenNumber(), 8);
    // Short enough that the pieces are still on the stage; the assertion on the grip below guards
    // this, as a press on a piece already gone would prove nothing.
    game.advance(0.1);  // the professions' page is on its way out
    newVoices();
    const itemObject::Item_iPad1_2& piece = item("doctorSmall_");
    const host::geom::Point from = game.grip(piece), placed{piece.x(), piece.y()};
    ASSERT_GT(from.x, 0) << "still on the stage";
    dragTo(piece, {from.x + 30, from.y + 30}, false);
    EXPECT_EQ((host::geom::Point{piece.x(), piece.y()}), placed) << "it follows the finger";
    EXPECT_FALSE(view().dragging());
    game.release(from.x + 30, from.y + 30);
    EXPECT_EQ(newVoices(), Voices{});
    // The ignored press must not hold up the new page, which still has to become armed.
    runUntilArmed();
    EXPECT_EQ(view().screenNumber(), 8);
}

// Going back from compare to the numbers: a compare picture tapped on its way out was read as a number
// (its one frame turned to a second that is not there), and going from the numbers to the polite words a
// number was looked up in the four words' table.
TEST_P(Game2ScreensTest, APictureTappedAsItsPageSlidesAwayAnswersNothing) {
    for (const int page : {6, 5}) {
        open(page);
        swipe(60);
        ASSERT_EQ(view().screenNumber(), page - 1);
        game.advance(0.1);
        newVoices();
        // Child 1 is the first item of the page being left, since child 0 is the large picture's
        // layer.
        auto& leaving = dynamic_cast<itemObject::Item_iPad1_2&>(*itemLayer().getChildAt(1));
        ASSERT_LT(leaving.getBounds(game.prism()->stage()).x, GetParam() - 40) << "still on the stage";
        tap(leaving);
        EXPECT_EQ(leaving.item->currentFrame(), 0);
        EXPECT_TRUE(newVoices().empty());
        // Ten seconds give the new page time to build; that it is armed then shows the tap did not
        // stall it.
        game.advance(10);
        EXPECT_TRUE(view().armed());
        goHome();
    }
}

TEST_P(Game2ScreensTest, APointerPassingOverAPieceWithTheButtonUpLeavesSwipingOn) {
    open(3);
    const auto over = item("squareSmall_").getBounds(game.prism()->stage());
    game.move(over.x + 10, over.y + 10);
    game.move(over.x + 30, over.y + 20);
    // Had the moves over the piece begun a drag, this swipe would be blocked and the page would
    // stay at 3.
    swipe(-60);
    EXPECT_EQ(view().screenNumber(), 4);
}

TEST_P(Game2ScreensTest, TheSixthRightShapeSaysWellDoneAndTheShapesAreLooseAgainOnTheNextVisit) {
    open(3);
    for (const char* shape : {"circle", "triangle", "square", "star", "rectangle", "rhomb"}) {
        auto& target = item(std::string(shape) + "_");
        dragCornerTo(item(std::string(shape) + "Small_"), target.x() + 30, target.y() + 30);
    }
    const Voices heard = newVoices();
    // Six shape voices and one more: the sixth shape is still named before the well-done voice,
    // which is always entry 3 of the shared praise table.
    ASSERT_EQ(heard.size(), 7u);
    EXPECT_EQ(heard[5], voice("screen3/sounds/state2/6"));
    EXPECT_EQ(heard[6], data::RandomSoundData::gameYesSoundsArray[3]);

    turnPage(-60);
    ASSERT_EQ(view().screenNumber(), 4);
    turnPage(60);
    newVoices();
    EXPECT_TRUE(item("circleSmall_").visible());
    EXPECT_EQ(item("circle_").item->currentFrame(), 0);
    auto& circle = item("circle_");
    // Exactly one voice is expected, so the first shape of the new visit does not bring the
    // well-done voice with it.
    dragCornerTo(item("circleSmall_"), circle.x() + 30, circle.y() + 30);
    EXPECT_EQ(newVoices(), Voices{voice("screen3/sounds/state2/1")});
}

TEST_P(Game2ScreensTest, AProfessionIsNamedWhenPickedUpAndPraisedOnItsPlace) {
    open(7);
    auto& doctor = item("doctor_");
    auto& doctorSmall = item("doctorSmall_");
    dragCornerTo(doctorSmall, doctor.x() + 40, doctor.y() + 40, false);
    EXPECT_EQ(newVoices(), Voices{voice("screen7/sounds/state1/1")});
    // Releases at the very point where the drag stopped, the corner plus half the piece's size, so
    // that the release adds no movement of its own.
    game.release(doctor.x() + 40 + doctorSmall.width() / 2, doctor.y() + 40 + doctorSmall.height() / 2);
    EXPECT_EQ(newVoices(), Voices{voice("screen7/sounds/state2/1")});
    EXPECT_EQ(doctor.item->currentFrame(), 1);
}

TEST_P(Game2ScreensTest, AFlowerOnItsPlaceIsPraisedWithASharedVoice) {
    open(9);
    auto& rose = item("rose_");
    dragCornerTo(item("roseSmall_"), rose.x() + 40, rose.y() + 40);
    const Voices heard = newVoices();
    ASSERT_EQ(heard.size(), 1u);
    const auto& yes = data::RandomSoundData::gameYesSoundsArray;
    // Any of entries 0 to 2 will do. Entry 3 is left out because it is the well-done voice of the
    // shapes page.
    EXPECT_NE(std::find(yes.begin(), yes.begin() + 3, heard[0]), yes.begin() + 3) << heard[0];
}

TEST_P(Game2ScreensTest, TheLargePicturePeeksInAsksItsQuestionAndGivesWayToTheNextOnARightAnswer) {
    openOnly(8);
    // Opening and arming are done as separate steps so that the times below count from the moment
    // of arming.
    runUntilArmed();
    // The first picture shown is the submarine, wholly beyond the left edge on the bottom edge.
    ASSERT_NE(largePicture(), nullptr);
    EXPECT_EQ(largePicture()->itemFace, "submarine_");
    EXPECT_EQ(largePictureLayer().x(), -350);
    EXPECT_EQ(largePictureLayer().y(), 640 - 137);
    game.advance(0.95);
    EXPECT_EQ(largePictureLayer().x(), -350);
    // The picture waits about a second and then slides 100 points. Its right edge goes from -50 to
    // 50, which for this picture, 300 wide, means x from -350 to -250.
    game.advance(0.55);
    EXPECT_EQ(largePictureLayer().x(), -250);

    // Before a question has been asked, a small picture only says its name; the same tap further
    // down counts as a wrong answer.
    tap(item("whaleSmall_"));
    EXPECT_EQ(newVoices(), Voices{voice("screen8/sounds/state1/3")});

    tapPeekingPicture();
    // The question comes about one second after the tap: silence at 0.9 s, the voice by 1.05 s,
    // with the picture then resting at x = 10.
    game.advance(0.9);
    EXPECT_TRUE(newVoices().empty());
    game.advance(0.15);
    EXPECT_EQ(largePictureLayer().x(), 10);
    EXPECT_EQ(newVoices(), Voices{voice("screen8/sounds/state2/2")});

    tap(item("whaleSmall_"));
    const Voices wrong = newVoices();
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_TRUE(isRetry(wrong[0])) << wrong[0];

    tap(item("submarineSmall_"));
    EXPECT_EQ(newVoices(), Voices{voice("screen8/sounds/state3/2")});
    // The answered picture stays for about two seconds: still the submarine at 1.9 s, the whale at
    // 2.1 s. The whale is 270 wide, so its right edge too starts at -50 and stops at 50.
    game.advance(1.9);
    EXPECT_EQ(largePicture()->itemFace, "submarine_");
    game.advance(0.2);
    EXPECT_EQ(largePicture()->itemFace, "whale_");
    EXPECT_EQ(largePictureLayer().x(), -50 - 270);
    game.advance(1.55);
    EXPECT_EQ(largePictureLayer().x(), 50 - 270);
}

TEST_P(Game2ScreensTest, TappingTheLargePictureAgainDuringItsSlideAsksOnce) {
    open(8);
    game.advance(1.0);
    tapPeekingPicture();
    game.advance(0.5);
    tap(*largePicture());
    // The second tap starts the wait afresh. It comes at 0.5 s, so at 1.1 s the first tap's
    // question would already have sounded, yet there is silence; the voice is there at 1.6 s,
    // which is 1.1 s after the second tap.
    game.advance(0.6);
    EXPECT_TRUE(newVoices().empty());
    game.advance(0.5);
    EXPECT_EQ(newVoices(), Voices{voice("screen8/sounds/state2/2")});
    game.advance(2);
    EXPECT_TRUE(newVoices().empty());
}

// A right answer sets the picture to leave after about two seconds, and a tap on it within that
// time has to cancel the leaving.
TEST_P(Game2ScreensTest, TappingTheAnsweredPictureBeforeItLeavesKeepsItAndAsksAgain) {
    open(8);
    game.advance(1.0);
    tapPeekingPicture();
    game.advance(1.1);
    tap(item("submarineSmall_"));
    // Drops the question and the answer heard so far, so that the question found below can only be
    // the second one.
    newVoices();
    game.advance(0.5);
    tap(*largePicture());
    game.advance(1.1);
    EXPECT_EQ(newVoices(), Voices{voice("screen8/sounds/state2/2")});
    EXPECT_EQ(largePictureLayer().x(), 10);
    // By now 4.6 s have passed since the answer, well beyond the two seconds after which the
    // picture would have been exchanged.
    game.advance(3);
    EXPECT_EQ(largePicture()->itemFace, "submarine_");
    EXPECT_EQ(largePictureLayer().x(), 10);
}

TEST_P(Game2ScreensTest, AQuestionStartedJustBeforeAPageTurnIsNeverAsked) {
    open(8);
    game.advance(1.0);
    tapPeekingPicture();
    swipe(-60);
    ASSERT_EQ(view().screenNumber(), 9);
    // The layer is hidden at the turn itself, while the picture in it is removed only later and is
    // gone by 1.1 s.
    EXPECT_FALSE(largePictureLayer().visible());
    game.advance(1.1);
    EXPECT_EQ(largePicture(), nullptr);
    // A long wait, so that a question or a new picture merely delayed by the turn would show up as
    // well.
    game.advance(8);
    EXPECT_TRUE(newVoices().empty());
    EXPECT_EQ(largePicture(), nullptr);
}

TEST_P(Game2ScreensTest, AQuestionStartedJustBeforeGoingHomeIsNeverAskedOverTheMenu) {
    open(8);
    game.advance(1.0);
    tapPeekingPicture();
    pressHome();
    // Three seconds reach past both the return to the menu and the moment, about a second after
    // the tap, when the question would have sounded.
    game.advance(3);
    EXPECT_EQ(game.page(), nullptr);
    EXPECT_TRUE(newVoices().empty());
}

TEST_P(Game2ScreensTest, TheLargePicturesGoOnWhereTheyStoppedWhenScreenEightIsVisitedAgain) {
    open(8);
    turnPage(60);
    ASSERT_EQ(view().screenNumber(), 7);
    turnPage(-60);
    ASSERT_EQ(view().screenNumber(), 8);
    ASSERT_NE(largePicture(), nullptr);
    // The submarine was never answered, yet the whale comes next: a new visit moves on to the next
    // picture by itself.
    EXPECT_EQ(largePicture()->itemFace, "whale_");
    // Leaving the page hides this layer, so it has to be shown again on the way back.
    EXPECT_TRUE(largePictureLayer().visible());
}

}  // namespace
}  // namespace game::views
