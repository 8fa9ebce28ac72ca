#pragma once

#include <string_view>

#include "Canvas.h"

namespace makeassets {

// The menu's own pictures: start-up pictures, sub-menu backgrounds, title, game, home and music buttons.
class ChromePainter {
public:
    explicit ChromePainter(const Canvas& canvas) : mCanvas(canvas) {}

    void loader() const;
    // The logo fills 1136x640 with everything that matters inside the central 960 points.
    void logo() const;
    void menuBackground(Colour colour, std::string_view title) const;
    void titlePicture() const;
    // A button of a game: its picture and word, and its number in a badge at the right end.
    void gameButton(int game, std::string_view word, std::string_view picture, Colour colour) const;
    void homeButton() const;
    void musicButton(bool playing) const;

private:
    const Canvas& mCanvas;
};

}  // namespace makeassets
