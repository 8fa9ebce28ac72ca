/*
 * Paints the menu's pictures in layers, so whatever is drawn later covers what lies beneath. The
 * painter keeps only a reference to its canvas, which must outlive it, and every method reads the
 * size from that canvas. The two backgrounds start from a gradient and scattered bubbles, while
 * the framed pictures fill a rounded rectangle, stroke the same path and then add their details.
 */
#include "ChromePainter.h"

#include <cmath>
#include <string>
#include <vector>

namespace makeassets {
namespace {

const Colour kInk = Colour::rgb(0x2b2b40);
const Colour kWhite = Colour::rgb(0xffffff);

// Centres can fall anywhere on the canvas, edges included, so some discs are cut off; radii run
// from 20 to 80.
void bubbles(const Canvas& c, int count, unsigned seed) {
    unsigned state = seed;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        // Takes bits 8 to 23, since the lowest bits of such a generator repeat soonest. Dividing
        // by 65535 gives 0 to 1 with both ends possible.
        return ((state >> 8) & 0xffff) / 65535.0;
    };
    for (int i = 0; i < count; ++i) {
        // Without a fresh path, cairo_arc would draw a straight line from any current point to the
        // start of the circle.
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), next() * c.width(), next() * c.height(), 20 + next() * 60, 0, 2 * M_PI);
        c.fill(kWhite, 0.12);
    }
}

}  // namespace

void ChromePainter::loader() const {
    const double w = mCanvas.width(), h = mCanvas.height();
    mCanvas.roundedRect(2, 2, w - 4, h - 4, 24);
    mCanvas.fillPreserve(Colour::rgb(0x4a7bd8));
    mCanvas.stroke(kWhite, 4);
    for (int i = 0; i < 8; ++i) {
        // Eight dots, 45 degrees apart, ring the point (50, h / 2). They swell from radius 3 to
        // 8.6 and from opacity 0.3 to 0.93, which suggests a turning spinner in a still picture.
        const double a = i * M_PI / 4;
        cairo_new_path(mCanvas.cr());
        cairo_arc(mCanvas.cr(), 50 + 24 * std::cos(a), h / 2 + 24 * std::sin(a), 3 + i * 0.8, 0, 2 * M_PI);
        mCanvas.fill(kWhite, 0.3 + i * 0.09);
    }
    mCanvas.text("Loading…", 160, h / 2, 28, kWhite, true, 170);
}

void ChromePainter::logo() const {
    const double w = mCanvas.width(), h = mCanvas.height();
    mCanvas.verticalGradient(0, 0, w, h, Colour::rgb(0x5fb8ff), Colour::rgb(0xffd86b));
    bubbles(mCanvas, 30, 17);
    mCanvas.label("Nimblepod 2", w / 2, h * 0.42, 120, Colour::rgb(0xff6a3a), 900);
    mCanvas.label("a picture-and-sound game", w / 2, h * 0.62, 40, Colour::rgb(0x3a4ad8), 900);
}

void ChromePainter::menuBackground(Colour colour, std::string_view title) const {
    const double w = mCanvas.width(), h = mCanvas.height();
    mCanvas.verticalGradient(0, 0, w, h, colour.mix(kWhite, 0.3), colour);
    // The seed comes from the title's length in bytes, so a title of 9 bytes gives 63, and titles
    // of equal length share one seed.
    bubbles(mCanvas, 24, static_cast<unsigned>(title.size()) * 7u);
    // The game's name as a heading between the home and music buttons, above the thumbnails (which
    // start at y 70 and would hide anything lower).
    mCanvas.label(title, w / 2, 36, 36, colour.mix(kInk, 0.45), w * 0.5);
}

void ChromePainter::titlePicture() const {
    const double w = mCanvas.width(), h = mCanvas.height();
    cairo_t* cr = mCanvas.cr();
    mCanvas.roundedRect(4, 4, w - 8, h - 8, 50);
    mCanvas.fillPreserve(Colour::rgb(0xffe45c));
    mCanvas.stroke(Colour::rgb(0xff8a3a), 8);
    // Each letter is placed by its own advance, so none overlaps the next, and the word is sized to fit.
    const std::string_view title = "Nimblepod";
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = 110;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, std::string(title).c_str(), &extents);
    const double spacing = 6, room = w - 70;
    const double natural = extents.x_advance + spacing * (title.size() - 1);
    // Only ever shrinks: with room for 500 and a natural width of 550, size 110 becomes 100.
    if (natural > room) size *= room / natural;
    // Must come before the letters are measured, because their advances depend on the size set
    // here.
    cairo_set_font_size(cr, size);
    double advance = 0;
    std::vector<double> advances;
    for (char letter : title) {
        const char text[2] = {letter, 0};
        cairo_text_extents(cr, text, &extents);
        advances.push_back(extents.x_advance);
        advance += extents.x_advance + spacing;
    }
    // The loop above also added a gap after the last letter; taking it off centres the visible
    // word.
    double x = (w - (advance - spacing)) / 2;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // Even letters sit 7 below the middle line and odd ones 7 above it. The hue steps by 38
        // degrees, reaching 304 at the ninth letter, so no hue repeats.
        const double bounce = i % 2 ? -7 : 7;
        mCanvas.label(title.substr(i, 1), x + advances[i] / 2, h / 2 + bounce, size,
                      Colour::hsv(static_cast<double>(i) * 38.0, 0.8, 0.88));
        x += advances[i] + spacing;
    }
}

void ChromePainter::gameButton(int game, std::string_view word, std::string_view picture, Colour colour) const {
    const double w = mCanvas.width(), h = mCanvas.height();
    // The radius is half the inner height, h - 6, which makes both ends half circles. The right
    // one is centred on w - h / 2, the same point as the badge.
    mCanvas.roundedRect(3, 3, w - 6, h - 6, h / 2 - 3);
    mCanvas.fillPreserve(colour);
    mCanvas.stroke(kWhite, 5);
    // The number sits at the right end, the picture over the word at the left.
    const double cx = w - h / 2;
    cairo_new_path(mCanvas.cr());
    cairo_arc(mCanvas.cr(), cx, h / 2, h / 2 - 12, 0, 2 * M_PI);
    mCanvas.fill(kWhite);
    mCanvas.text(std::to_string(game), cx, h / 2, h * 0.45, colour.mix(kInk, 0.3));
    // A picture of the game over its word, for the child who chooses by pictures.
    const double left = h / 4, right = w - h - 2, middle = (left + right) / 2;
    mCanvas.emoji(picture, middle - h * 0.3, 8, h * 0.6, h * 0.52);
    mCanvas.label(word, middle, h * 0.77, 19, kInk, right - left);
}

void ChromePainter::homeButton() const {
    // The width serves for both directions, so the canvas has to be square.
    const double s = mCanvas.width();
    cairo_t* cr = mCanvas.cr();
    mCanvas.roundedRect(1, 1, s - 2, s - 2, 10);
    mCanvas.fillPreserve(Colour::rgb(0xff9a3a));
    mCanvas.stroke(kWhite, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.5, s * 0.18);
    cairo_line_to(cr, s * 0.84, s * 0.48);
    cairo_line_to(cr, s * 0.74, s * 0.48);
    cairo_line_to(cr, s * 0.74, s * 0.82);
    cairo_line_to(cr, s * 0.26, s * 0.82);
    cairo_line_to(cr, s * 0.26, s * 0.48);
    cairo_line_to(cr, s * 0.16, s * 0.48);
    cairo_close_path(cr);
    mCanvas.fill(kWhite);
    // The door repeats the button's orange to look cut out of the white house, so it must follow
    // the house's fill. Its foot, at 0.6 + 0.22, meets the base at 0.82.
    mCanvas.fillRect(s * 0.43, s * 0.6, s * 0.14, s * 0.22, Colour::rgb(0xff9a3a));
}

void ChromePainter::musicButton(bool playing) const {
    const double s = mCanvas.width();
    mCanvas.roundedRect(1, 1, s - 2, s - 2, 10);
    mCanvas.fillPreserve(playing ? Colour::rgb(0x3ab86a) : Colour::rgb(0x9a9aa8));
    mCanvas.stroke(kWhite, 2.5);
    mCanvas.text("♫", s / 2, s / 2, s * 0.6, kWhite);
    // The slash comes last so that it crosses over the note.
    if (!playing) {
        cairo_new_path(mCanvas.cr());
        cairo_move_to(mCanvas.cr(), s * 0.2, s * 0.2);
        cairo_line_to(mCanvas.cr(), s * 0.8, s * 0.8);
        mCanvas.stroke(Colour::rgb(0xe83a3a), 5);
    }
}

}  // namespace makeassets
