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
// `dx`, `dy` points away from its place there, and only there: as little as clears the button.
struct NarrowStageShift {
    std::size_t item;  // its index in its table
    int dx;
    int dy;
};
using NarrowStageShifts = std::span<const NarrowStageShift>;

}  // namespace game::data
