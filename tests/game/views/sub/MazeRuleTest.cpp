#include "game/views/sub/MazeRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::views::sub {
namespace {

using host::geom::Point;
using host::geom::Rectangle;

TEST(MazeRule, PushesBackAgainstTheSignsOfTheMovement) {
    const Rectangle mouse{100, 200, 24, 20};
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
        const Point target = MazeRule::pushBackTarget(mouse, c.movement);
        EXPECT_DOUBLE_EQ(target.x, c.target.x) << c.movement.x << ", " << c.movement.y;
        EXPECT_DOUBLE_EQ(target.y, c.target.y) << c.movement.x << ", " << c.movement.y;
    }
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
