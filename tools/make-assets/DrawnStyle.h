#pragma once

#include <initializer_list>

#include "Canvas.h"

// The few shapes and inks the vector drawings are made of, so that every drawing keeps the emoji set's
// look: rounded shapes, flat fills, one lighter and one darker tone, a soft outline of a darker tone.
namespace makeassets::drawn {

struct Point {
    double x, y;
};

// Maps a design box of `width` x `height` units uniformly onto the box (0, 0, w, h), centred, while it
// lives, so that a drawing is written once in its own units and line widths scale with it. Lines get
// round joins and caps.
class Frame {
public:
    Frame(const Canvas& canvas, double w, double h, double width, double height);
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

private:
    cairo_t* mCr;
};

Colour darker(Colour c, double t = 0.45);
Colour lighter(Colour c, double t = 0.45);

// Path builders: each adds one sub-path to the canvas's current path.
void ellipse(const Canvas& c, double cx, double cy, double rx, double ry, double degrees = 0);
void circle(const Canvas& c, double cx, double cy, double r);
void polygon(const Canvas& c, std::initializer_list<Point> points);
// A smooth closed curve through the points, for bodies, leaves and petals.
void blob(const Canvas& c, std::initializer_list<Point> points);
// A smooth open curve through the points, for stems, tails and folds.
void curve(const Canvas& c, std::initializer_list<Point> points);

// A pointed leaf from its base to its tip, `width` across at its widest.
void leaf(const Canvas& c, Point base, Point tip, double width);

// Fills the current path and gives it a soft outline of a darker tone of the fill (or of `outline`).
void ink(const Canvas& c, Colour fill, double line);
void ink(const Canvas& c, Colour fill, Colour outline, double line);
// Strokes the current path, for stems, legs, whiskers and seams.
void line(const Canvas& c, Colour colour, double width, double alpha = 1.0);
// Strokes the current path as a line with an outline: `outline` wider than it on each side.
void tube(const Canvas& c, Colour colour, double width, Colour outlineColour, double outline);

// The current path, kept so that one shape is written once and then filled, outlined and painted inside.
class Shape {
public:
    // Takes the canvas's current path, leaving it empty.
    explicit Shape(const Canvas& canvas);
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    // Adds the shape to the current path again (several shapes traced together outline as one).
    void trace() const;
    void ink(Colour fill, double line) const;
    void ink(Colour fill, Colour outline, double line) const;
    void fill(Colour colour, double alpha = 1.0) const;
    // Paints only inside the shape: markings, stripes, shading.
    template <typename Paint>
    void inside(Paint&& paint) const {
        cairo_t* cr = mCanvas.cr();
        cairo_save(cr);
        trace();
        cairo_clip(cr);
        paint();
        cairo_restore(cr);
    }

private:
    const Canvas& mCanvas;
    cairo_path_t* mPath;
};
// A soft white gleam, the one light touch of a shiny thing.
void gleam(const Canvas& c, double cx, double cy, double rx, double ry, double degrees = 0,
           double alpha = 0.6);

}  // namespace makeassets::drawn
