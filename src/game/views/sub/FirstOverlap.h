#pragma once
#include <cstddef>
#include <optional>
#include <span>

#include "host/geom/Rectangle.h"

namespace game::views::sub {

// The drop and maze tests of game 3 share one search: the first rectangle, in index order, that overlaps
// a piece with positive area. Order matters, not the size of the overlap: a piece lying over two baskets
// belongs to the lower-numbered one, and later rectangles are not looked at once one is found.
struct FirstOverlap {
    FirstOverlap() = delete;

    static std::optional<std::size_t> in(std::span<const host::geom::Rectangle> candidates,
                                         const host::geom::Rectangle& piece);
};

}  // namespace game::views::sub
