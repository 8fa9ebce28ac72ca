/*
 * Turns points and sizes into cairo paths and paints them. The builders only append sub-paths to
 * the context's current path, so several can be gathered before one ink or line call paints them
 * together. Frame sets the units and line style for all that is drawn during its lifetime, while
 * Shape lifts the current path out so it can be replayed for several paints. All of it shares the
 * one cairo context behind the canvas, so the order of calls matters.
 */
#include "DrawnStyle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace makeassets::drawn {
namespace {

// Catmull-Rom through the points, as cubic Béziers; closed curves wrap around.
void smooth(cairo_t* cr, std::initializer_list<Point> list, bool closed) {
    const std::vector<Point> p(list);
    const int n = static_cast<int>(p.size());
    // Neighbours past either end: with four points, index -1 gives point 3 when closed, but point
    // 0 when open, so an open curve's end points count twice.
    auto at = [&](int i) {
        if (closed) return p[(i % n + n) % n];
        return p[std::clamp(i, 0, n - 1)];
    };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Each handle is a sixth of the chord between a point's neighbours. Open through (0,0),
        // (6,0), (12,6), the first segment gets handles (1,0) and (4,-1).
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

}  // namespace

Frame::Frame(const Canvas& canvas, double w, double h, double width, double height) : mCr(canvas.cr()) {
    cairo_save(mCr);
    if (w > 0 && h > 0) {
        // The tighter side decides: a 125 x 100 design in a 250 x 100 box gets scale 1 and moves
        // right by 62.5.
        const double scale = std::min(w / width, h / height);
        cairo_translate(mCr, (w - width * scale) / 2, (h - height * scale) / 2);
        cairo_scale(mCr, scale, scale);
    } else {
        // An empty box draws nothing. Scaling by zero would instead leave the context in an error
        // state that silently spoils the rest of the picture.
        cairo_rectangle(mCr, 0, 0, 0, 0);
        cairo_clip(mCr);
    }
    cairo_set_line_join(mCr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(mCr, CAIRO_LINE_CAP_ROUND);
    cairo_set_fill_rule(mCr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(mCr);
}

// Undoes the transform, clip and line settings together, so saves made within the frame must be
// restored before it ends.
Frame::~Frame() {
    cairo_restore(mCr);
}

Colour darker(Colour c, double t) {
    return c.mix(Colour{0, 0, 0}, t);
}

Colour lighter(Colour c, double t) {
    return c.mix(Colour{1, 1, 1}, t);
}

void ellipse(const Canvas& c, double cx, double cy, double rx, double ry, double degrees) {
    if (!(rx > 0 && ry > 0)) return;  // scaling by zero would spoil the context
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * M_PI / 180);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // Restored before any stroke, so the pen isn't stretched with the circle; the path keeps its
    // place.
    cairo_restore(cr);
}

void circle(const Canvas& c, double cx, double cy, double r) {
    ellipse(c, cx, cy, r, r);
}

void polygon(const Canvas& c, std::initializer_list<Point> points) {
    cairo_t* cr = c.cr();
    cairo_new_sub_path(cr);
    // With no current point after the new sub-path, the first line_to merely moves there.
    for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void blob(const Canvas& c, std::initializer_list<Point> points) {
    smooth(c.cr(), points, true);
}

void curve(const Canvas& c, std::initializer_list<Point> points) {
    smooth(c.cr(), points, false);
}

void leaf(const Canvas& c, Point base, Point tip, double width) {
    const double dx = tip.x - base.x, dy = tip.y - base.y, len = std::hypot(dx, dy);
    // Half the width, at right angles to the axis. Base and tip must differ, since their distance
    // is the divisor.
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    const Point mid{base.x + dx * 0.45, base.y + dy * 0.45};
    blob(c, {base, {mid.x + nx, mid.y + ny}, tip, {mid.x - nx, mid.y - ny}});
}

void ink(const Canvas& c, Colour fill, double line) {
    ink(c, fill, darker(fill), line);
}

void ink(const Canvas& c, Colour fill, Colour outline, double line) {
    c.fillPreserve(fill);
    c.stroke(outline, line);
}

void line(const Canvas& c, Colour colour, double width, double alpha) {
    c.stroke(colour, width, alpha);
}

void tube(const Canvas& c, Colour colour, double width, Colour outlineColour, double outline) {
    const Shape path(c);
    path.trace();
    // Width 9 with outline 2 lays 13 underneath, leaving 2 showing on each side.
    line(c, outlineColour, width + outline * 2);
    path.trace();
    line(c, colour, width);
}

// The copy is owned here and freed by the destructor, but the canvas is only referenced and must
// outlive the shape.
Shape::Shape(const Canvas& canvas) : mCanvas(canvas), mPath(cairo_copy_path(canvas.cr())) {
    cairo_new_path(canvas.cr());
}

Shape::~Shape() {
    cairo_path_destroy(mPath);
}

void Shape::trace() const {
    // The points are in user units, so a transform changed since the copy moves the shape.
    cairo_append_path(mCanvas.cr(), mPath);
}

void Shape::ink(Colour fill, double line) const {
    trace();
    // Qualified because the member ink hides the free function.
    drawn::ink(mCanvas, fill, line);
}

void Shape::ink(Colour fill, Colour outline, double line) const {
    trace();
    drawn::ink(mCanvas, fill, outline, line);
}

void Shape::fill(Colour colour, double alpha) const {
    trace();
    mCanvas.fill(colour, alpha);
}

void gleam(const Canvas& c, double cx, double cy, double rx, double ry, double degrees, double alpha) {
    ellipse(c, cx, cy, rx, ry, degrees);
    c.fill(Colour{1, 1, 1}, alpha);
}

}  // namespace makeassets::drawn
