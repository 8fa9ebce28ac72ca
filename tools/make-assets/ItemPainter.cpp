#include "ItemPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace makeassets {
namespace {

const Colour kInk = Colour::rgb(0x2b2b40);
const Colour kWhite = Colour::rgb(0xffffff);
const Colour kTickGreen = Colour::rgb(0x2fb84a);

Colour bodyColour(const ItemDesign& d, double hueShift) {
    return Colour::hsv(Colour::hueOf(d.prefix) + hueShift, 0.5, 0.98);
}
Colour edgeColour(const ItemDesign& d, double hueShift) {
    return Colour::hsv(Colour::hueOf(d.prefix) + hueShift, 0.85, 0.62);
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
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 0.75, cy);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx - r * 0.75, cy);
    } else {  // star
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rr = i % 2 ? r * 0.45 : r;
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

}  // namespace

void ItemPainter::paint(const ItemDesign& design, int width, int height, int frame, double x,
                        double y) const {
    cairo_t* cr = mCanvas.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    const double w = width, h = height;
    switch (design.look) {
        case Look::Card:
            card(design, w, h, frame);
            break;
        case Look::State:
            if (frame == 0)
                pending(design, w, h);
            else
                card(design, w, h, 0), tick(w, h);
            break;
        case Look::Shape:
            shape(design, w, h, true, 0);
            break;
        case Look::StateShape:
            shape(design, w, h, frame > 0, 0);
            if (frame > 0) tick(w, h);
            break;
        case Look::Sketch:
            pending(design, w, h);
            break;
        case Look::SketchShape:
            shape(design, w, h, false, 0);
            break;
        case Look::Number:
            number(design, w, h, frame);
            break;
        case Look::TrafficLight:
            trafficLight(w, h, frame);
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
    if (design.frames > 1 && design.look == Look::Card) frameBadge(w, h, frame);
    cairo_restore(cr);
}

void ItemPainter::caption(const ItemDesign& d, double w, double h, Colour colour) const {
    if (h >= 60) {
        mCanvas.label(d.word, w / 2, h * 0.82, std::min(h * 0.16, 30.0), colour, w * 0.9);
        mCanvas.text(d.prefix, w / 2, h * 0.08 + 4, std::max(7.0, h * 0.06), kInk.mix(kWhite, 0.35), false,
                     w * 0.8);
    } else {
        mCanvas.label(d.word, w / 2, h / 2, h * 0.42, colour, w * 0.92);
    }
}

void ItemPainter::card(const ItemDesign& d, double w, double h, int frame) const {
    const double shift = frame * 28.0;
    const double m = std::max(1.0, std::min(w, h) * 0.03);
    mCanvas.roundedRect(m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.18);
    mCanvas.fillPreserve(bodyColour(d, shift));
    mCanvas.stroke(edgeColour(d, shift), std::max(1.5, std::min(w, h) / 28));
    if (h >= 60) {
        // The emblem hops and sways from frame to frame so a playing clip is seen to move.
        const double sway = frame == 0 ? 0 : (frame % 2 ? 1 : -1) * w * 0.06;
        const double hop = (frame % 2) * h * 0.05;
        cairo_save(mCanvas.cr());
        cairo_translate(mCanvas.cr(), w / 2 + sway, h * 0.42 - hop);
        cairo_rotate(mCanvas.cr(), (frame == 0 ? 0 : (frame % 2 ? 0.12 : -0.12)));
        mCanvas.text(d.emblem, 0, 0, std::min(w, h) * 0.42, edgeColour(d, shift + 180), false);
        cairo_restore(mCanvas.cr());
    }
    caption(d, w, h, kInk);
}

void ItemPainter::pending(const ItemDesign& d, double w, double h) const {
    const double m = std::max(1.5, std::min(w, h) * 0.04);
    mCanvas.roundedRect(m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.18);
    mCanvas.fillPreserve(Colour::rgb(0xf4f4f4), 0.75);
    const double dash[] = {std::max(3.0, std::min(w, h) / 14)};
    cairo_set_dash(mCanvas.cr(), dash, 1, 0);
    mCanvas.stroke(Colour::rgb(0x8a8a9a), std::max(1.5, std::min(w, h) / 30));
    cairo_set_dash(mCanvas.cr(), nullptr, 0, 0);
    if (h >= 60) mCanvas.text(d.emblem, w / 2, h * 0.42, std::min(w, h) * 0.4, Colour::rgb(0xb8b8c4), false);
    caption(d, w, h, Colour::rgb(0x7a7a88));
}

void ItemPainter::shape(const ItemDesign& d, double w, double h, bool filled, double hueShift) const {
    cairo_t* cr = mCanvas.cr();
    const double size = std::min(w * 0.55, h * 0.62);
    shapePath(cr, d.word, w / 2, h * 0.42, size);
    if (filled) {
        mCanvas.fillPreserve(Colour::hsv(Colour::hueOf(d.word) + hueShift, 0.75, 0.95));
        mCanvas.stroke(kInk, std::max(2.0, size / 30));
    } else {
        const double dash[] = {size / 12};
        cairo_set_dash(cr, dash, 1, 0);
        mCanvas.stroke(Colour::rgb(0x707080), std::max(2.0, size / 22));
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    mCanvas.label(d.word, w / 2, h * 0.88, std::min(h * 0.14, 26.0), filled ? kInk : Colour::rgb(0x707080),
                  w * 0.9);
}

void ItemPainter::number(const ItemDesign& d, double w, double h, int frame) const {
    const int n = std::stoi(std::string(d.prefix));
    card(d, w, h, frame);
    mCanvas.roundedRect(w * 0.06, h * 0.08, w * 0.88, h * 0.62, 14);
    mCanvas.fill(kWhite, 0.9);
    if (frame == 0) {
        mCanvas.label(std::to_string(n), w / 2, h * 0.39, h * 0.5, edgeColour(d, 0));
        return;
    }
    mCanvas.label(std::to_string(n), w * 0.2, h * 0.39, h * 0.42, edgeColour(d, 0));
    // n objects in rows of up to five.
    const int perRow = std::min(n, 5);
    const double r = std::min(w * 0.6 / (perRow * 2.4), h * 0.1);
    for (int i = 0; i < n; ++i) {
        const double cx = w * 0.38 + r * 1.2 + (i % 5) * r * 2.4;
        const double cy = h * (n > 5 ? 0.26 : 0.39) + (i / 5) * r * 2.6;
        cairo_new_path(mCanvas.cr());
        cairo_arc(mCanvas.cr(), cx, cy, r, 0, 2 * M_PI);
        mCanvas.fillPreserve(Colour::hsv(Colour::hueOf(d.prefix) + 150, 0.8, 0.95));
        mCanvas.stroke(kInk, 1.5);
    }
}

void ItemPainter::trafficLight(double w, double h, int frame) const {
    mCanvas.roundedRect(w * 0.1, 1, w * 0.8, h - 2, w * 0.2);
    mCanvas.fill(Colour::rgb(0x303038));
    const Colour lamps[] = {Colour::rgb(0xff3030), Colour::rgb(0xffd020), Colour::rgb(0x30d050)};
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(mCanvas.cr());
        cairo_arc(mCanvas.cr(), w / 2, h * (0.2 + 0.3 * i), w * 0.28, 0, 2 * M_PI);
        mCanvas.fill(i == frame % 3 ? lamps[i] : lamps[i].mix(Colour::rgb(0x303038), 0.75));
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
    if (frame > 0) {
        cairo_new_path(mCanvas.cr());
        cairo_move_to(mCanvas.cr(), w * 0.3, h * 0.88);
        cairo_line_to(mCanvas.cr(), w * 0.72, h * 0.88);
        cairo_line_to(mCanvas.cr(), w * 0.72, h * 0.6);
        cairo_close_path(mCanvas.cr());
        mCanvas.fill(Colour::rgb(0xffd23a));
        tick(w, h);
    }
    mCanvas.label("EXIT", w / 2, h * 0.16, h * 0.16, kInk);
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

void ItemPainter::tick(double w, double h) const {
    const double r = std::max(6.0, std::min(w, h) * 0.14);
    cairo_new_path(mCanvas.cr());
    cairo_arc(mCanvas.cr(), w - r - 3, r + 3, r, 0, 2 * M_PI);
    mCanvas.fillPreserve(kTickGreen);
    mCanvas.stroke(kWhite, std::max(1.5, r / 6));
    mCanvas.text("✔", w - r - 3, r + 3, r * 1.2, kWhite);
}

void ItemPainter::frameBadge(double w, double h, int frame) const {
    if (h < 60) return;
    const double r = std::min(w, h) * 0.08;
    cairo_new_path(mCanvas.cr());
    cairo_arc(mCanvas.cr(), w - r - 4, h - r - 4, r, 0, 2 * M_PI);
    mCanvas.fill(kWhite, 0.85);
    mCanvas.text(std::to_string(frame + 1), w - r - 4, h - r - 4, r * 1.2, kInk);
}

}  // namespace makeassets
