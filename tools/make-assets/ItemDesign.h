#pragma once

#include <span>
#include <string_view>

namespace makeassets {

// How an item's frames differ.
enum class Look {
    Picture,       // the thing itself; its frames are a short animation (Motion)
    Place,         // a place to fill: frame 0 shows its slot layers as shadows and hides its done layers,
                   // frame 1 the piece in place (the games switch to frame 1 on success)
    Colouring,     // frame 0 (or the only frame) a colouring-book print, frame 1 coloured
    Number,        // frame 0 the numeral, frame 1 the numeral with as many of the picture as it says
    Shape,         // a filled geometric shape
    StateShape,    // frame 0 a shape's dashed outline, frame 1 filled
    SketchShape,   // a shape's dashed outline
    TrafficLight,  // red, yellow, then green lit, a third of the frames each
    Path,          // a maze corridor (drawn by the page background; the piece is invisible)
    Exit,          // the maze's way out: frame 1 the mouse has arrived
    Mouse,
    Button,  // the question button, up and down
    Field    // an empty drop field over a page's own scene
};

// How the frames of a Picture move it.
enum class Motion { None, Hop, Wobble, Flap, Drive, Swim, Crawl, Play };

// The art of one texture prefix of one atlas: how many frames to draw, their size, the child's word for
// it (the review sheets' label; never drawn on an item) and the picture (see Picture for its text).
// Positions are not here: they come from the game's content tables. A size of 0 x 0 means the game's
// tables fix the size (the large pictures of the find-the-match screen).
struct ItemDesign {
    std::string_view atlas;
    std::string_view prefix;
    int frames;
    int width;
    int height;
    std::string_view word;
    std::string_view picture;
    Look look;
    Motion motion = Motion::None;
};

struct ItemDesigns {
    ItemDesigns() = delete;

    static std::span<const ItemDesign> all();
    static const ItemDesign* find(std::string_view atlas, std::string_view prefix);
};

}  // namespace makeassets
