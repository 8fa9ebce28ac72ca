#pragma once

#include <span>
#include <string_view>

namespace makeassets {

// How an item's frames are drawn. State looks show the empty place or outline on frame 0 and the
// finished state (filled, fitted, fed, with a tick) on frame 1, since the games switch to frame 1 on
// success.
enum class Look {
    Card,
    State,
    Shape,
    StateShape,
    Sketch,
    SketchShape,
    Number,
    TrafficLight,
    Path,
    Exit,
    Mouse,
    Button,
    Field
};

// The art of one texture prefix of one atlas: how many frames to draw, their size and the word written on
// them. Positions are not here: they come from the game's content tables. A size of 0 x 0 means the
// game's tables fix the size (the large pictures of the find-the-match screen).
struct ItemDesign {
    std::string_view atlas;
    std::string_view prefix;
    int frames;
    int width;
    int height;
    std::string_view word;
    std::string_view emblem;
    Look look;
};

struct ItemDesigns {
    ItemDesigns() = delete;

    static std::span<const ItemDesign> all();
    static const ItemDesign* find(std::string_view atlas, std::string_view prefix);
};

}  // namespace makeassets
