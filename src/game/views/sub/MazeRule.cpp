/*
 * Stateless geometry on top-left rectangles: one test for touching the path, and one calculation
 * of where to put a mouse that has left it.
 */
#include "game/views/sub/MazeRule.h"

#include <algorithm>
#include <limits>

#include "game/views/sub/FirstOverlap.h"

namespace game::views::sub {

using host::geom::Point;
using host::geom::Rectangle;

bool MazeRule::onPath(std::span<const Rectangle> pieces, const Rectangle& mouse) {
    // The min is needed because first() with a count above the span's size is undefined.
    return FirstOverlap::in(pieces.first(std::min(pieces.size(), kPathPieces)), mouse).has_value();
}

Point MazeRule::pushBackTarget(std::span<const Rectangle> pieces, const Rectangle& mouse,
                               const Point& movement) {
    // A 60 x 48 mouse is pushed by 50 and 40: at (200, 100) with movement (3, -2) it goes to (150,
    // 140).
    const double dx = mouse.width / 1.2;
    const double dy = mouse.height / 1.2;
    const Point pushed{movement.x > 0 ? mouse.x - dx : mouse.x + dx,
                       movement.y > 0 ? mouse.y - dy : mouse.y + dy};
    if (onPath(pieces, {pushed.x, pushed.y, mouse.width, mouse.height})) return pushed;
    // The search starts from the pushed position, not from where the mouse stood.
    return nearestOnPath(pieces.first(std::min(pieces.size(), kPathPieces)), mouse.width, mouse.height,
                         pushed);
}

Point MazeRule::nearestOnPath(std::span<const Rectangle> path, double width, double height, const Point& at) {
    Point nearest = at;
    double shortest = std::numeric_limits<double>::infinity();
    for (const Rectangle& piece : path) {
        // The max keeps the upper bound from dropping below the lower, which std::clamp does not
        // allow: a piece at x 100, 30 wide, gives a 60 wide mouse x 100.
        const Point inside{std::clamp(at.x, piece.x, std::max(piece.x, piece.right() - width)),
                           std::clamp(at.y, piece.y, std::max(piece.y, piece.bottom() - height))};
        const double distance = (inside.x - at.x) * (inside.x - at.x) + (inside.y - at.y) * (inside.y - at.y);
        // Squared distances order the same as real ones; on a tie the earlier piece wins.
        if (distance < shortest) {
            shortest = distance;
            nearest = inside;
        }
    }
    return nearest;
}

}  // namespace game::views::sub
