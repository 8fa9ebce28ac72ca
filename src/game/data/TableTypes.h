#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace game::data {

// The content tables are compiled-in constants: a table is a view of a static array, so a gathering
// array holds the very per-screen table, and reading one never allocates.
using StringTable = std::span<const std::string_view>;
using IntTable = std::span<const int>;

// The tables place items in the 960x640 frame. On a wide stage that frame moves right, clear of the home
// and music buttons in the top corners; on the 960-wide stage an item placed in a corner would start
// with its picture under a button, where a touch meant for it presses the button. Such an item starts
// `dx`, `dy` points away from its place there, and only there: as little as clears the button. Where the
// narrow stage has no room for a picture at its own size, the picture is also shown at `scale`, from its
// top left.
struct NarrowStageShift {
    std::size_t item;  // its index in its table
    int dx;
    int dy;
    double scale = 1;
};
using NarrowStageShifts = std::span<const NarrowStageShift>;

// `columns` x `rows` equal cells over the area at (`x`, `y`), `width` x `height` points, of the 960x640
// frame: where a background draws the lines that items stand between.
struct CellGrid {
    int x;
    int y;
    int width;
    int height;
    int columns;
    int rows;

    constexpr double cellWidth() const { return static_cast<double>(width) / columns; }
    constexpr double cellHeight() const { return static_cast<double>(height) / rows; }
};

}  // namespace game::data
