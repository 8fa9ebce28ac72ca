#pragma once

#include <span>

#include "Canvas.h"

namespace makeassets {

// A path piece of the maze, in the pixels of the picture drawn.
struct MazePiece {
    int x, y, width, height;
};

// Draws the maze as one winding path on a hedge. The game lets the mouse go wherever a path piece is, so
// the corridor is never drawn outside the union of the pieces: it is that union with its outer corners
// rounded (a disc of kCorner rolled along the inside), so the joints of pieces that do not line up read
// as bends, not as a staircase. An edge of kEdge pixels on the hedge's side outlines it.
//
// The shape is computed on pixels (the union's distance field) rather than as a cairo path: an opening of
// a union of rectangles has no simple outline, and the field gives soft edges for free.
class MazePainter {
public:
    static constexpr double kCorner = 14;
    static constexpr double kEdge = 5;

    // Paints the whole width x height picture at the origin of the canvas's current transform.
    static void paint(const Canvas& canvas, int width, int height, std::span<const MazePiece> pieces);
};

}  // namespace makeassets
