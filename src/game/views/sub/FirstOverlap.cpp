/*
 * Scans rectangles in index order and returns the index of the first hit, or nullopt when none
 * overlaps or the list is empty.
 */
#include "game/views/sub/FirstOverlap.h"

namespace game::views::sub {

std::optional<std::size_t> FirstOverlap::in(std::span<const host::geom::Rectangle> candidates,
                                            const host::geom::Rectangle& piece) {
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (candidates[i].intersects(piece)) return i;
    }
    return std::nullopt;
}

}  // namespace game::views::sub
