#include "ItemPainter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "Picture.h"

namespace makeassets {
namespace {

const Colour kInk = Colour::rgb(0x2b2b40);
const Colour kWhite = Colour::rgb(0xffffff);

// Each shape keeps one colour wherever it appears.
Colour shapeColour(std::string_view word) {
    static constexpr std::pair<std::string_view, std::uint32_t> kColours[] = {
        {"Circle", 0xf05a5a}, {"Triangle", 0x4cc36a},  {"Square", 0x4a8ef0},
        {"Star", 0xffc93a},   {"Rectangle", 0xff9a3a}, {"Rhombus", 0xa070e0}};
    for (const auto& [name, colour] : kColours)
        if (name == word) return Colour::rgb(colour);
    throw std::runtime_error("no colour for the shape " + std::string(word));
}

// Numerals keep their colours from card to card, like a child's set of wooden numbers.
Colour numeralColour(int n) {
    static constexpr std::uint32_t kColours[] = {0xe8453c, 0xf08a24, 0xe0b000, 0x3aa84a, 0x2a9ad8,
                                                 0x4a5ad8, 0x9a4ad0, 0xd04a9a, 0x8a5a2a};
    return Colour::rgb(kColours[(n - 1) % 9]);
}

// Outlines of the geometric shapes, centred on (cx, cy) inside a box of size s.
void shapePath(cairo_t* cr, std::string_view word, double cx, double cy, double s) {
    const double r = s / 2;
    cairo_new_path(cr);
    if (word == "Circle") {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    } else if (word == "Triangle") {
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r, cy + r * 0.8);
        cairo_line_to(cr, cx - r, cy + r * 0.8);
    } else if (word == "Square") {
        cairo_rectangle(cr, cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7);
    } else if (word == "Rectangle") {
        cairo_rectangle(cr, cx - r * 1.3, cy - r * 0.6, r * 2.6, r * 1.2);
    } else if (word == "Rhombus") {
        // Corners of 60 and 120 degrees, the long diagonal leaning at 50 degrees: plainly no square, about
        // as wide as it is tall, so that it fills a near-square box and shows a broad side at its right
        // edge, where the large one peeks in on the find-the-same page (an upright one shows a thin corner).
        const double lean = 50 * M_PI / 180, halfLong = r / std::sin(lean), halfShort = halfLong / std::sqrt(3.0);
        const double lx = halfLong * std::cos(lean), ly = r, sx = halfShort * std::sin(lean),
                     sy = halfShort * std::cos(lean);
        cairo_move_to(cr, cx + lx, cy - ly);
        cairo_line_to(cr, cx + sx, cy + sy);
        cairo_line_to(cr, cx - lx, cy + ly);
        cairo_line_to(cr, cx - sx, cy - sy);
    } else {  // star
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rr = i % 2 ? r * 0.45 : r;
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

double outlineWidth(double size, bool filled) {
    return std::max(2.0, size / (filled ? 30 : 22));
}

// Where a shape and its outline fill the box (0, 0, w, h): its centre and size for shapePath.
struct ShapeFit {
    double cx, cy, size;
};
ShapeFit fitShape(cairo_t* cr, std::string_view word, double w, double h, bool filled) {
    // The shape alone first, then with its outline at that size, whose mitred corners reach further out.
    double x0, y0, x1, y1;
    constexpr double kTrial = 100;
    shapePath(cr, word, 0, 0, kTrial);
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double size = kTrial * std::min(w / (x1 - x0), h / (y1 - y0));
    cairo_save(cr);
    shapePath(cr, word, 0, 0, size);
    cairo_set_line_width(cr, outlineWidth(size, filled));
    cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_restore(cr);
    // One point to spare, as a thinner outline at the smaller size keeps its width no less than 2.
    const double k = std::min((w - 2) / (x1 - x0), (h - 2) / (y1 - y0));
    return {w / 2 - k * (x0 + x1) / 2, h / 2 - k * (y0 + y1) / 2, size * k};
}

}  // namespace

Pose ItemPainter::poseOf(Motion motion, int frame, int frames) {
    if (frames < 2) return {};
    // Two-frame pictures take the quarter beat (the top of a hop), not the half that would look the same.
    const double p = 2 * M_PI * frame / std::max(frames, 4), s = std::sin(p);
    switch (motion) {
        case Motion::None:
            return {};
        case Motion::Hop:  // up, down, a squash on landing
            return {0, -0.05 * std::max(0.0, s), 0, 1 + 0.05 * std::max(0.0, -s),
                    1 - 0.05 * std::max(0.0, -s)};
        case Motion::Wobble:
            return {0, 0, 6 * s, 1, 1};
        case Motion::Flap:  // wings beat: the body squeezes and lifts
            return {0, -0.04 * std::abs(s), 3 * s, 1, 1 - 0.12 * std::abs(s)};
        case Motion::Drive:  // rolls a little forward and back, rocking on its springs
            return {-0.03 * s, -0.015 * std::abs(std::sin(2 * p)), 1.5 * std::sin(2 * p), 1, 1};
        case Motion::Swim:
            return {0, -0.035 * s, 4 * s, 1, 1};
        case Motion::Crawl:  // stretch and bunch up
            return {0, 0, 0, 1 + 0.08 * s, 1 - 0.08 * s};
        case Motion::Play:  // the instrument sways as it sounds
            return {0, -0.02 * std::abs(s), -6 * s, 1.03, 1.03};
    }
    return {};
}

void ItemPainter::paint(const ItemDesign& design, int width, int height, int frame, double x,
                        double y) const {
    cairo_t* cr = mCanvas.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    const double w = width, h = height;
    switch (design.look) {
        case Look::Picture:
        case Look::Place:
        case Look::Colouring:
            picture(design, w, h, frame);
            break;
        case Look::Number:
            number(design, w, h, frame);
            break;
        case Look::Shape:
            shape(design, w, h, true);
            break;
        case Look::StateShape:
            shape(design, w, h, frame > 0);
            break;
        case Look::SketchShape:
            shape(design, w, h, false);
            break;
        case Look::TrafficLight:
            trafficLight(w, h, frame, design.frames);
            break;
        case Look::Path:
            mCanvas.fillRect(0, 0, w, h, Colour::rgb(0xf2d48a));
            break;
        case Look::Exit:
            exitDoor(w, h, frame);
            break;
        case Look::Mouse:
            mouse(w, h);
            break;
        case Look::Button:
            questionButton(w, h, frame);
            break;
        case Look::Field:
            field(w, h);
            break;
    }
    cairo_restore(cr);
}

void ItemPainter::picture(const ItemDesign& d, double w, double h, int frame) const {
    const Picture art = Picture::parse(d.picture);
    switch (d.look) {
        case Look::Place:
            if (frame == 0 && !art.hasRoles())
                art.paint(mCanvas, w, h, {}, Finish::Shadow, true);
            else
                art.paint(mCanvas, w, h, {}, Finish::Coloured, frame > 0);
            return;
        case Look::Colouring:
            art.paint(mCanvas, w, h, {}, frame == 0 ? Finish::Uncoloured : Finish::Coloured, true);
            return;
        default:
            break;
    }
    // A moving picture is drawn a little smaller, so that no pose leaves its region.
    const bool moves = d.motion != Motion::None && d.frames > 1;
    cairo_save(mCanvas.cr());
    if (moves) {
        cairo_translate(mCanvas.cr(), w * 0.04, h * 0.06);
        cairo_scale(mCanvas.cr(), 0.92, 0.92);
    }
    art.paint(mCanvas, w, h, poseOf(d.motion, frame, d.frames), Finish::Coloured, true);
    cairo_restore(mCanvas.cr());
    if (d.motion == Motion::Play && frame > 0) {
        const double s = std::min(w, h) * 0.3;
        mCanvas.emoji("🎶", w - s * 1.05, 0, s, s);
    }
}

void ItemPainter::number(const ItemDesign& d, double w, double h, int frame) const {
    const int n = std::stoi(std::string(d.prefix));
    // The card fills its region, its outline just inside.
    const double left = 3, top = 3, right = w - 3, bottom = h - 3;
    mCanvas.roundedRect(left, top, right - left, bottom - top, 22);
    mCanvas.fillPreserve(kWhite, 0.92);
    mCanvas.stroke(numeralColour(n), 4);
    const std::string numeral = std::to_string(n);
    const double cy = (top + bottom) / 2;
    if (frame == 0) {
        mCanvas.label(numeral, (left + right) / 2, cy, (bottom - top) * 0.8, numeralColour(n));
        return;
    }
    const double numeralWidth = (right - left) * 0.26;
    mCanvas.label(numeral, left + numeralWidth / 2 + 4, cy, (bottom - top) * 0.55, numeralColour(n));
    // The counted things in the rows that give them the largest size.
    const double bx = left + numeralWidth + 4, by = top + 6, bw = right - bx - 8, bh = bottom - top - 12;
    int bestRows = 1;
    double cell = 0;
    for (int rows = 1; rows <= 3; ++rows) {
        const int cols = (n + rows - 1) / rows;
        const double size = std::min(bw / cols, bh / rows);
        if (size > cell) cell = size, bestRows = rows;
    }
    const int cols = (n + bestRows - 1) / bestRows;
    for (int i = 0; i < n; ++i) {
        const int row = i / cols, inRow = std::min(cols, n - row * cols);
        const double x = bx + (bw - inRow * cell) / 2 + (i % cols) * cell;
        const double y = by + (bh - bestRows * cell) / 2 + row * cell;
        mCanvas.emoji(d.picture, x + cell * 0.06, y + cell * 0.06, cell * 0.88, cell * 0.88);
    }
}

void ItemPainter::shape(const ItemDesign& d, double w, double h, bool filled) const {
    cairo_t* cr = mCanvas.cr();
    // Only the large outlines carry their word; pieces are too small for one. A shape without a word fills
    // its region: a piece as large as a finger can find, a large picture showing its edge where it peeks in.
    const bool captioned = d.look == Look::StateShape;
    const ShapeFit fit = captioned ? ShapeFit{w / 2, h * 0.42, std::min(w * 0.55, h * 0.62)}
                                   : fitShape(cr, d.word, w, h, filled);
    const double size = fit.size;
    shapePath(cr, d.word, fit.cx, fit.cy, size);
    if (filled) {
        mCanvas.fillPreserve(shapeColour(d.word));
        mCanvas.stroke(kInk, outlineWidth(size, true));
    } else {
        const double dash[] = {size / 12};
        cairo_set_dash(cr, dash, 1, 0);
        mCanvas.stroke(Colour::rgb(0x707080), outlineWidth(size, false));
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    if (captioned)
        mCanvas.label(d.word, w / 2, h * 0.88, std::min(h * 0.14, 26.0),
                      filled ? kInk : Colour::rgb(0x707080), w * 0.9);
}

void ItemPainter::trafficLight(double w, double h, int frame, int frames) const {
    // The voices name the colours in turn, a sentence each, red first: the run of frames lights them in
    // the same order for a third of its time each, and the clip comes to rest on red.
    const int lit = frame * 3 / frames;
    const Colour housing = Colour::rgb(0x303038);
    mCanvas.roundedRect(1, 1, w - 2, h - 2, w * 0.22);
    mCanvas.fillPreserve(housing);
    mCanvas.stroke(Colour::rgb(0x18181c), 2);
    const Colour lamps[] = {Colour::rgb(0xff3030), Colour::rgb(0xffd020), Colour::rgb(0x30d050)};
    const double pitch = (h - 4) / 3, r = std::min(w * 0.3, pitch * 0.42);
    cairo_t* cr = mCanvas.cr();
    for (int i = 0; i < 3; ++i) {
        const double cy = 2 + pitch * (i + 0.5);
        cairo_new_path(cr);
        cairo_arc(cr, w / 2, cy, r, 0, 2 * M_PI);
        mCanvas.fill(i == lit ? lamps[i] : lamps[i].mix(housing, 0.75));
        if (i == lit) {  // a gleam, so the lit lamp shines rather than just changes colour
            cairo_new_path(cr);
            cairo_arc(cr, w / 2 - r * 0.35, cy - r * 0.35, r * 0.28, 0, 2 * M_PI);
            mCanvas.fill(kWhite, 0.7);
        }
    }
}

void ItemPainter::exitDoor(double w, double h, int frame) const {
    mCanvas.roundedRect(1, 1, w - 2, h - 2, 10);
    mCanvas.fillPreserve(Colour::rgb(0xc98b4e));
    mCanvas.stroke(Colour::rgb(0x6b4423), 3);
    cairo_new_path(mCanvas.cr());
    cairo_arc(mCanvas.cr(), w / 2, h * 0.62, w * 0.3, M_PI, 2 * M_PI);
    cairo_line_to(mCanvas.cr(), w * 0.8, h * 0.92);
    cairo_line_to(mCanvas.cr(), w * 0.2, h * 0.92);
    cairo_close_path(mCanvas.cr());
    mCanvas.fill(Colour::rgb(0x2a1a10));
    if (frame > 0) {  // the mouse has found its way out, and the cheese
        mCanvas.emoji("🧀", w * 0.5, h * 0.45, w * 0.45, h * 0.45);
        mCanvas.emoji("🐁", w * 0.05, h * 0.5, w * 0.5, h * 0.42);
    }
}

void ItemPainter::mouse(double w, double h) const {
    cairo_t* cr = mCanvas.cr();
    const Colour fur = Colour::rgb(0x9a9aa8);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.55, h * 0.6);
    cairo_scale(cr, w * 0.35, h * 0.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    mCanvas.fill(fur);
    for (double ex : {0.35, 0.6}) {
        cairo_new_path(cr);
        cairo_arc(cr, w * ex, h * 0.3, h * 0.16, 0, 2 * M_PI);
        mCanvas.fillPreserve(Colour::rgb(0xf0b8c8));
        mCanvas.stroke(fur, 2);
    }
    cairo_new_path(cr);
    cairo_arc(cr, w * 0.3, h * 0.55, h * 0.05, 0, 2 * M_PI);
    mCanvas.fill(kInk);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.9, h * 0.62);
    cairo_curve_to(cr, w, h * 0.5, w * 0.98, h * 0.9, w * 0.86, h * 0.95);
    mCanvas.stroke(fur, 2);
}

void ItemPainter::questionButton(double w, double h, int frame) const {
    const double inset = frame ? w * 0.08 : w * 0.03;
    cairo_new_path(mCanvas.cr());
    cairo_arc(mCanvas.cr(), w / 2, h / 2, w / 2 - inset, 0, 2 * M_PI);
    mCanvas.fillPreserve(frame ? Colour::rgb(0x2a6fd0) : Colour::rgb(0x4aa0ff));
    mCanvas.stroke(kWhite, 5);
    mCanvas.text(frame ? "♫" : "?", w / 2, h / 2, h * 0.5, kWhite);
}

void ItemPainter::field(double w, double h) const {
    mCanvas.roundedRect(4, 4, w - 8, h - 8, 40);
    mCanvas.fillPreserve(kWhite, 0.3);
    const double dash[] = {16};
    cairo_set_dash(mCanvas.cr(), dash, 1, 0);
    mCanvas.stroke(kWhite, 5, 0.9);
    cairo_set_dash(mCanvas.cr(), nullptr, 0, 0);
}

}  // namespace makeassets
