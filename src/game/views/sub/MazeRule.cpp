#include "game/views/sub/MazeRule.h"

#include <algorithm>

#include "game/views/sub/FirstOverlap.h"

namespace game::views::sub {

bool MazeRule::onPath(std::span<const host::geom::Rectangle> pieces, const host::geom::Rectangle& mouse) {
    return FirstOverlap::in(pieces.first(std::min(pieces.size(), kPathPieces)), mouse).has_value();
}

host::geom::Point MazeRule::pushBackTarget(const host::geom::Rectangle& mouse,
                                           const host::geom::Point& movement) {
    const double dx = mouse.width / 1.2;
    const double dy = mouse.height / 1.2;
    return {movement.x > 0 ? mouse.x - dx : mouse.x + dx, movement.y > 0 ? mouse.y - dy : mouse.y + dy};
}

}  // namespace game::views::sub
