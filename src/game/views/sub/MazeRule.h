#pragma once
#include <cstddef>
#include <span>

#include "host/geom/Point.h"
#include "host/geom/Rectangle.h"

namespace game::views::sub {

// The maze of game 3's page 4: the mouse must keep touching the path, made of the page's first 26 big
// items (invisible); the 27th, the exit, is not part of the path. The caller tests the mouse where it
// stood before the current move, so a drag is followed one step past a wall and a fast drag can cross
// one: that leniency is part of the game.
struct MazeRule {
    MazeRule() = delete;

    static constexpr std::size_t kPathPieces = 26;
    static constexpr std::size_t kExit = 26;
    static constexpr double kDragScale = 0.4;

    // True when the mouse overlaps one of the path pieces (the first kPathPieces of `pieces`).
    static bool onPath(std::span<const host::geom::Rectangle> pieces, const host::geom::Rectangle& mouse);
    // Where a mouse found off the path is pushed (its top left): by its width / 1.2 and height / 1.2
    // against the signs of the finger's last movement (a movement of 0 counts as negative, pushing right
    // or down). The leniency lets one fast step carry the mouse deep into a wall, where that push still
    // ends off the path and every later drag would be pushed back again, for good: such a mouse goes
    // instead to the nearest place inside a path piece, so it never rests where no drag can move it.
    static host::geom::Point pushBackTarget(std::span<const host::geom::Rectangle> pieces,
                                            const host::geom::Rectangle& mouse,
                                            const host::geom::Point& movement);

private:
    // The top left nearest to `at` of a mouse `width` x `height` lying inside one of the path pieces (or
    // over as much of a piece as it can, where the piece is the smaller); `at` without pieces.
    static host::geom::Point nearestOnPath(std::span<const host::geom::Rectangle> path, double width,
                                           double height, const host::geom::Point& at);
};

}  // namespace game::views::sub
