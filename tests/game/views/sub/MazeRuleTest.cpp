#include "game/views/sub/MazeRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::views::sub {
namespace {

using host::geom::Point;
using host::geom::Rectangle;

TEST(MazeRule, PushesBackAgainstTheSignsOfTheMovement) {
    const Rectangle mouse{100, 200, 24, 20};
    // One path piece under every target.
    const std::vector<Rectangle> path = {{0, 100, 200, 200}};
    struct Case {
        Point movement;
        Point target;
    } cases[] = {
        {{5, 3}, {80, 200 - 20 / 1.2}},
        {{-5, -3}, {120, 200 + 20 / 1.2}},
        {{5, -3}, {80, 200 + 20 / 1.2}},
        {{0, 0}, {120, 200 + 20 / 1.2}},
    };
    for (const Case& c : cases) {
        const Point target = MazeRule::pushBackTarget(path, mouse, c.movement);
        EXPECT_DOUBLE_EQ(target.x, c.target.x) << c.movement.x << ", " << c.movement.y;
        EXPECT_DOUBLE_EQ(target.y, c.target.y) << c.movement.x << ", " << c.movement.y;
    }
}

// A fast step can carry the mouse deep into a wall, where the push against the movement still ends off the
// path: it goes to the nearest place wholly inside a path piece instead, never to the exit or past the
// first 26 pieces.
TEST(MazeRule, APushThatWouldEndOffThePathEndsAtTheNearestPlaceInsideIt) {
    std::vector<Rectangle> pieces(27, Rectangle{0, 0, 50, 50});
    pieces[1] = {300, 0, 50, 200};  // a corridor down, far right of the mouse
    pieces[2] = {0, 300, 200, 50};  // a corridor across, below it
    pieces[MazeRule::kExit] = {100, 150, 80, 80};
    const Rectangle mouse{100, 180, 24, 20};  // deep in the wall between them
    struct Case {
        Point movement;
        Point target;
    } cases[] = {
        // Pushed up and left to (80, 163.3): the corridor across is nearer than the top left piece.
        {{5, 3}, {80, 300}},
        // Pushed down and right to (120, 196.7): the corridor across, straight below.
        {{-5, -3}, {120, 300}},
    };
    for (const Case& c : cases) {
        const Point target = MazeRule::pushBackTarget(pieces, mouse, c.movement);
        EXPECT_DOUBLE_EQ(target.x, c.target.x) << c.movement.x << ", " << c.movement.y;
        EXPECT_DOUBLE_EQ(target.y, c.target.y) << c.movement.x << ", " << c.movement.y;
        EXPECT_TRUE(MazeRule::onPath(pieces, {target.x, target.y, mouse.width, mouse.height}));
    }

    // A piece narrower than the mouse: the mouse covers it across.
    const std::vector<Rectangle> narrow = {{500, 0, 10, 400}};
    const Point target = MazeRule::pushBackTarget(narrow, {400, 100, 24, 20}, {-5, 0});
    EXPECT_DOUBLE_EQ(target.x, 500);
    EXPECT_DOUBLE_EQ(target.y, 100 + 20 / 1.2);
}

// Only the first 26 pieces are path: standing on the exit alone is off the path.
TEST(MazeRule, ThePathIsTheFirstTwentySixPieces) {
    std::vector<Rectangle> pieces(27, Rectangle{0, 0, 50, 50});
    pieces[MazeRule::kExit] = {500, 500, 80, 80};
    EXPECT_TRUE(MazeRule::onPath(pieces, {10, 10, 24, 20}));
    EXPECT_FALSE(MazeRule::onPath(pieces, {510, 510, 24, 20}));
    EXPECT_FALSE(MazeRule::onPath(pieces, {50, 0, 24, 20})) << "touching a wall's edge is off the path";
}

}  // namespace
}  // namespace game::views::sub
