// Game 2 played on the game harness, at both screen widths.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game2Fixture.h"
#include "GameVoices.h"
#include "game/data/DataArraysGame2.h"
#include "game/data/RandomSoundData.h"
#include "game/states/GameStates.h"
#include "prism/core/Prism.h"
#include "prism/display/MovieClip.h"

namespace game::views::test {
namespace {

using Voices = std::vector<std::string>;

std::string voice(std::string_view path) {
    return "../assets/game2/" + std::string(path) + ".mp3";
}

using game::test::isRetry;

class Game2ScreensTest : public Game2Fixture {
protected:
    // The peeking large picture shows only its right-most 50 points, at the stage's left edge.
    void tapPeekingPicture() {
        game.press(25, 600);
        game.release(25, 600);
    }
    void tapHome() { game.tap(40, 40); }
    bool playing(const itemObject::Item_iPad1_2& picture) const {
        return game.prism()->juggler()->contains(picture.item.get());
    }
};

INSTANTIATE_TEST_SUITE_P(Widths, Game2ScreensTest, ::testing::Values(960, 1136));

TEST_P(Game2ScreensTest, TheSeasonsSpeakInTurnAndGoOnWhereTheyStoppedAfterTheGameWasLeft) {
    open(1);
    for (int tap = 0; tap < 6; ++tap) this->tap(*item("winter_"));
    EXPECT_EQ(voices(), (Voices{voice("screen1/sounds/winter/1"), voice("screen1/sounds/winter/2"),
                                voice("screen1/sounds/winter/3"), voice("screen1/sounds/winter/4"),
                                voice("screen1/sounds/winter/5"), voice("screen1/sounds/winter/1")}));
    goHome();
    open(1);
    tap(*item("winter_"));
    EXPECT_EQ(voices(), Voices{voice("screen1/sounds/winter/2")});
}

TEST_P(Game2ScreensTest, DayAndNightKeepTheirOwnTurns) {
    open(2);
    tap(*item("day_"));
    tap(*item("day_"));
    tap(*item("night_"));
    tap(*item("day_"));
    EXPECT_EQ(voices(), (Voices{voice("screen2/sounds/day/1"), voice("screen2/sounds/day/2"),
                                voice("screen2/sounds/night/1"), voice("screen2/sounds/day/3")}));
}

TEST_P(Game2ScreensTest, APictureWithFramesPlaysThemOnceAndAOneFramePictureDipsWhilePressed) {
    open(6);
    auto* big = item("1_");
    const auto at = big->getBounds(game.prism()->stage());
    game.press(at.x + 5, at.y + 5);
    EXPECT_EQ(big->scaleX(), 0.99);
    EXPECT_EQ(voices(), Voices{voice("screen6/sounds/1")});
    game.release(at.x + 5, at.y + 5);
    EXPECT_EQ(big->scaleX(), 1.0);
    EXPECT_FALSE(playing(*big));
    goHome();

    open(1);
    auto* winter = item("winter_");
    tap(*winter);
    EXPECT_TRUE(playing(*winter));
    runSeconds(0.5);
    EXPECT_FALSE(playing(*winter));
    EXPECT_EQ(winter->scaleX(), 1.0);
}

TEST_P(Game2ScreensTest, ANumberTurnsBetweenItsTwoFramesSayingEach) {
    open(5);
    auto* three = item("3_");
    tap(*three);
    EXPECT_EQ(three->item->currentFrame(), 1);
    EXPECT_EQ(voices(), Voices{voice("screen5/sounds/state2/3")});
    tap(*three);
    EXPECT_EQ(three->item->currentFrame(), 0);
    EXPECT_EQ(voices(), Voices{voice("screen5/sounds/state1/3")});
    EXPECT_FALSE(playing(*three));
}

TEST_P(Game2ScreensTest, TheShapesSlideInTargetsFirstThenPiecesAndOnlyThenThePageIsArmed) {
    openOnly(3);
    // Frame by frame: the prefix of every item as it comes, and the frame at which the page is armed.
    std::vector<std::string> order;
    int frame = 0, lastPlaced = 0;
    while (!view()->armed() && frame < 600) {
        game.frames(1);
        ++frame;
        if (view()->numChildren() < 2) continue;
        for (int i = static_cast<int>(order.size()) + 1; i < items().numChildren(); ++i) {
            order.push_back(dynamic_cast<itemObject::Item_iPad1_2&>(*items().getChildAt(i)).itemFace);
            lastPlaced = frame;
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"circle_", "triangle_", "square_", "star_", "rectangle_",
                                               "rhomb_", "circleSmall_", "triangleSmall_", "squareSmall_",
                                               "starSmall_", "rectangleSmall_", "rhombSmall_"}));
    // Armed one pacing step after the last piece, not before.
    EXPECT_GE(frame - lastPlaced, 18);
    EXPECT_LE(frame - lastPlaced, 19);
    // Beneath every picture lies the empty layer of screen 8's large picture.
    EXPECT_EQ(largePictureLayer().numChildren(), 0);
    runSeconds(0.5);
    const double xDev = states::GameStates::xDev;
    EXPECT_EQ(item("circle_")->x(), 57 + xDev);
    EXPECT_EQ(item("rhombSmall_")->x(), 520 + xDev);
    EXPECT_EQ(item("rhombSmall_")->y(), 524);
}

TEST_P(Game2ScreensTest, AShapeOnItsOwnTargetFillsItAndAShapeOnAnotherFliesBackWithARetryVoice) {
    open(3);
    auto* circle = item("circle_");
    auto* circleSmall = item("circleSmall_");
    drag(*circleSmall, circle->x() + 40, circle->y() + 40);
    EXPECT_EQ(circle->item->currentFrame(), 1);
    EXPECT_FALSE(circleSmall->visible());
    EXPECT_EQ(voices(), Voices{voice("screen3/sounds/state2/1")});

    auto* square = item("square_");
    auto* triangleSmall = item("triangleSmall_");
    const double homeX = triangleSmall->x(), homeY = triangleSmall->y();
    drag(*triangleSmall, square->x() + 60, square->y() + 45);
    const Voices retry = voices();
    ASSERT_EQ(retry.size(), 1u);
    EXPECT_TRUE(isRetry(retry[0])) << retry[0];
    EXPECT_EQ(square->item->currentFrame(), 0);
    EXPECT_TRUE(triangleSmall->visible());
    runSeconds(0.15);
    EXPECT_NE(triangleSmall->x(), homeX);
    runSeconds(0.2);
    EXPECT_EQ(triangleSmall->x(), homeX);
    EXPECT_EQ(triangleSmall->y(), homeY);
}

TEST_P(Game2ScreensTest, AShapeCaughtAsItSlidesInIsSentBackToItsPlaceAndNotToAPointOnTheWay) {
    openOnly(3);
    // The star slides from the right edge to the left one; it is caught near the end of its way, where it
    // moves slowly enough for a finger to take it.
    const double placeX = data::DataArraysGame2::ItemsSmallXArrays[0][3] + states::GameStates::xDev;
    itemObject::Item_iPad1_2* star = nullptr;
    for (int frame = 0; frame < 600 && !(star && star->x() < placeX + 150); ++frame) {
        game.frames(1);
        star = view()->numChildren() >= 2 ? item("starSmall_") : nullptr;
    }
    ASSERT_NE(star, nullptr);
    ASSERT_GT(star->x(), placeX + 100) << "still on its way";
    game.press(star->x() + star->width() / 2, star->y() + star->height() / 2);
    // Dropped far from its own target.
    const double dropX = GetParam() / 2.0 + 250;
    game.move(dropX, 300);
    ASSERT_EQ(star->x(), dropX - star->width() / 2) << "held";
    game.release(dropX, 300);
    runSeconds(0.35);
    EXPECT_EQ(star->x(), placeX);
    EXPECT_EQ(star->y(), data::DataArraysGame2::ItemsSmallYArrays[0][3]);
}

// The pointer is captured while the button is down: a shape carried past the stage's edges stays whole in
// sight, and dropped out there it flies back to its place.
TEST_P(Game2ScreensTest, AShapeCarriedPastTheStagesEdgesStaysWholeInSightAndFliesBackFromThere) {
    open(3);
    auto* star = item("starSmall_");
    const double homeX = star->x(), homeY = star->y();
    const double width = game.prism()->stage()->stageWidth(), height = game.prism()->stage()->stageHeight();
    game.press(star->x() + star->width() / 2, star->y() + star->height() / 2);
    for (const host::geom::Point finger :
         {host::geom::Point{400, -300}, host::geom::Point{width + 300, -300},
          host::geom::Point{width + 300, height + 300}, host::geom::Point{-300, height + 300}}) {
        game.move(finger.x, finger.y);
        const auto bounds = star->getBounds(star->stage());
        EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= width && bounds.bottom() <= height)
            << "carried to " << finger.x << ", " << finger.y;
    }
    game.release(-300, height + 300);
    runSeconds(0.35);
    EXPECT_EQ(star->x(), homeX);
    EXPECT_EQ(star->y(), homeY);
    EXPECT_EQ(view()->screenNumber(), 3);
}

TEST_P(Game2ScreensTest, NoSwipeTurnsThePageWhileAPieceIsHeldAndTheSameSwipeDoesAfterTheDrop) {
    open(3);
    const double x = states::GameStates::xDev + 300;
    drag(*item("starSmall_"), x, 420, false);
    game.move(x - 60, 420);  // a step of 60 points with the piece in hand
    EXPECT_EQ(view()->screenNumber(), 3);
    game.release(x - 60, 420);
    swipe(60);
    EXPECT_EQ(view()->screenNumber(), 4);
}

TEST_P(Game2ScreensTest, APieceCaughtAsItsPageSlidesAwayIsReadWithItsOwnPagesRules) {
    open(3);
    swipe(60);
    ASSERT_EQ(view()->screenNumber(), 4);  // the polite words, which have no pieces
    runSeconds(0.1);                       // the shapes' page is on its way out
    auto* piece = item("rhombSmall_");
    ASSERT_NE(piece, nullptr);
    const auto at = piece->getBounds(game.prism()->stage());
    const double x = at.x + at.width / 2, y = at.y + at.height / 2;
    ASSERT_GT(x, 0) << "still on the stage";
    game.press(x, y);
    game.move(x + 30, y + 30);
    game.release(x + 30, y + 30);
    runSeconds(6);
    EXPECT_EQ(view()->screenNumber(), 4);
    EXPECT_TRUE(view()->armed());
    EXPECT_TRUE(game.errors().empty());
}

// Going back from compare to the numbers: a compare picture tapped on its way out was read as a number
// (its one frame turned to a second that is not there), and going from the numbers to the polite words a
// number was looked up in the four words' table.
TEST_P(Game2ScreensTest, APictureTappedAsItsPageSlidesAwayAnswersNothing) {
    for (const int page : {6, 5}) {
        open(page);
        swipe(-60);
        ASSERT_EQ(view()->screenNumber(), page - 1);
        runSeconds(0.1);
        voices();
        auto& leaving = dynamic_cast<itemObject::Item_iPad1_2&>(*items().getChildAt(1));
        ASSERT_LT(leaving.getBounds(game.prism()->stage()).x, GetParam() - 40) << "still on the stage";
        tap(leaving);
        EXPECT_EQ(leaving.item->currentFrame(), 0);
        EXPECT_TRUE(voices().empty());
        runSeconds(10);
        EXPECT_TRUE(view()->armed());
        EXPECT_TRUE(game.errors().empty()) << game.errors().front();
        goHome();
    }
}

TEST_P(Game2ScreensTest, APointerPassingOverAPieceWithTheButtonUpLeavesSwipingOn) {
    open(3);
    const auto over = item("squareSmall_")->getBounds(game.prism()->stage());
    game.move(over.x + 10, over.y + 10);
    game.move(over.x + 30, over.y + 20);
    swipe(60);
    EXPECT_EQ(view()->screenNumber(), 4);
}

TEST_P(Game2ScreensTest, TheSixthRightShapeSaysWellDoneAndTheShapesAreLooseAgainOnTheNextVisit) {
    open(3);
    for (const char* shape : {"circle", "triangle", "square", "star", "rectangle", "rhomb"}) {
        auto* target = item(std::string(shape) + "_");
        drag(*item(std::string(shape) + "Small_"), target->x() + 30, target->y() + 30);
    }
    const Voices heard = voices();
    ASSERT_EQ(heard.size(), 7u);
    EXPECT_EQ(heard[5], voice("screen3/sounds/state2/6"));
    EXPECT_EQ(heard[6], data::RandomSoundData::gameYesSoundsArray[3]);

    turnPage(60);
    ASSERT_EQ(view()->screenNumber(), 4);
    turnPage(-60);
    voices();
    EXPECT_TRUE(item("circleSmall_")->visible());
    EXPECT_EQ(item("circle_")->item->currentFrame(), 0);
    auto* circle = item("circle_");
    drag(*item("circleSmall_"), circle->x() + 30, circle->y() + 30);
    EXPECT_EQ(voices(), Voices{voice("screen3/sounds/state2/1")});
}

TEST_P(Game2ScreensTest, AProfessionIsNamedWhenPickedUpAndPraisedOnItsPlace) {
    open(7);
    auto* doctor = item("doctor_");
    auto* doctorSmall = item("doctorSmall_");
    drag(*doctorSmall, doctor->x() + 40, doctor->y() + 40, false);
    EXPECT_EQ(voices(), Voices{voice("screen7/sounds/state1/1")});
    game.release(doctor->x() + 40 + doctorSmall->width() / 2, doctor->y() + 40 + doctorSmall->height() / 2);
    EXPECT_EQ(voices(), Voices{voice("screen7/sounds/state2/1")});
    EXPECT_EQ(doctor->item->currentFrame(), 1);
}

TEST_P(Game2ScreensTest, AFlowerOnItsPlaceIsPraisedWithASharedVoice) {
    open(9);
    auto* rose = item("rose_");
    drag(*item("roseSmall_"), rose->x() + 40, rose->y() + 40);
    const Voices heard = voices();
    ASSERT_EQ(heard.size(), 1u);
    const auto& yes = data::RandomSoundData::gameYesSoundsArray;
    EXPECT_NE(std::find(yes.begin(), yes.begin() + 3, heard[0]), yes.begin() + 3) << heard[0];
}

TEST_P(Game2ScreensTest, TheLargePicturePeeksInAsksItsQuestionAndGivesWayToTheNextOnARightAnswer) {
    openOnly(8);
    while (!view()->armed()) game.frames(1);
    // The first picture shown is the submarine, wholly beyond the left edge on the bottom edge.
    ASSERT_NE(largePicture(), nullptr);
    EXPECT_EQ(largePicture()->itemFace, "submarine_");
    EXPECT_EQ(largePictureLayer().x(), -350);
    EXPECT_EQ(largePictureLayer().y(), 640 - 137);
    runSeconds(0.95);
    EXPECT_EQ(largePictureLayer().x(), -350);
    runSeconds(0.55);
    EXPECT_EQ(largePictureLayer().x(), -250);

    tap(*item("whaleSmall_"));
    EXPECT_EQ(voices(), Voices{voice("screen8/sounds/state1/3")});

    tapPeekingPicture();
    runSeconds(0.9);
    EXPECT_TRUE(voices().empty());
    runSeconds(0.15);
    EXPECT_EQ(largePictureLayer().x(), 10);
    EXPECT_EQ(voices(), Voices{voice("screen8/sounds/state2/2")});

    tap(*item("whaleSmall_"));
    const Voices wrong = voices();
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_TRUE(isRetry(wrong[0])) << wrong[0];

    tap(*item("submarineSmall_"));
    EXPECT_EQ(voices(), Voices{voice("screen8/sounds/state3/2")});
    runSeconds(1.9);
    EXPECT_EQ(largePicture()->itemFace, "submarine_");
    runSeconds(0.2);
    EXPECT_EQ(largePicture()->itemFace, "whale_");
    EXPECT_EQ(largePictureLayer().x(), -50 - 270);
    runSeconds(1.55);
    EXPECT_EQ(largePictureLayer().x(), 50 - 270);
}

TEST_P(Game2ScreensTest, TappingTheLargePictureAgainDuringItsSlideAsksOnce) {
    open(8);
    runSeconds(1.0);
    tapPeekingPicture();
    runSeconds(0.5);
    tap(*largePicture());
    runSeconds(0.6);
    EXPECT_TRUE(voices().empty());
    runSeconds(0.5);
    EXPECT_EQ(voices(), Voices{voice("screen8/sounds/state2/2")});
    runSeconds(2);
    EXPECT_TRUE(voices().empty());
}

TEST_P(Game2ScreensTest, TappingTheAnsweredPictureBeforeItLeavesKeepsItAndAsksAgain) {
    open(8);
    runSeconds(1.0);
    tapPeekingPicture();
    runSeconds(1.1);
    tap(*item("submarineSmall_"));
    voices();
    runSeconds(0.5);
    tap(*largePicture());
    runSeconds(1.1);
    EXPECT_EQ(voices(), Voices{voice("screen8/sounds/state2/2")});
    EXPECT_EQ(largePictureLayer().x(), 10);
    runSeconds(3);
    EXPECT_EQ(largePicture()->itemFace, "submarine_");
    EXPECT_EQ(largePictureLayer().x(), 10);
}

TEST_P(Game2ScreensTest, AQuestionStartedJustBeforeAPageTurnIsNeverAsked) {
    open(8);
    runSeconds(1.0);
    tapPeekingPicture();
    swipe(60);
    ASSERT_EQ(view()->screenNumber(), 9);
    EXPECT_FALSE(largePictureLayer().visible());
    runSeconds(1.1);
    EXPECT_EQ(largePicture(), nullptr);
    runSeconds(8);
    EXPECT_TRUE(voices().empty());
    EXPECT_EQ(largePicture(), nullptr);
}

TEST_P(Game2ScreensTest, AQuestionStartedJustBeforeGoingHomeIsNeverAskedOverTheMenu) {
    open(8);
    runSeconds(1.0);
    tapPeekingPicture();
    tapHome();
    runSeconds(3);
    EXPECT_EQ(view(), nullptr);
    EXPECT_TRUE(voices().empty());
}

TEST_P(Game2ScreensTest, TheLargePicturesGoOnWhereTheyStoppedWhenScreenEightIsVisitedAgain) {
    open(8);
    turnPage(-60);
    ASSERT_EQ(view()->screenNumber(), 7);
    turnPage(60);
    ASSERT_EQ(view()->screenNumber(), 8);
    ASSERT_NE(largePicture(), nullptr);
    EXPECT_EQ(largePicture()->itemFace, "whale_");
    EXPECT_TRUE(largePictureLayer().visible());
}

}  // namespace
}  // namespace game::views::test
