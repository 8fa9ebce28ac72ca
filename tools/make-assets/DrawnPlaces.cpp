#include <cairo.h>

#include <cmath>

#include "Drawn.h"
#include "DrawnStyle.h"

namespace makeassets::drawn {
namespace {

// The homes stand on the bottom of a 72 x 100 box, their doorways low in the middle, where the animal
// that lives there is put once it is home.
const double kLine = 1.8;
const Colour kWood = Colour::rgb(0xc48a4e);
const Colour kDark = Colour::rgb(0x3a2a24);
const Colour kGrass = Colour::rgb(0x6cbc48);
const Colour kStraw = Colour::rgb(0xf2d05a);

// A wooden wall of the shape of the current path: boards `step` apart, lying or upright.
void planked(const Canvas& c, Colour wood, double step, bool upright) {
    const Shape wall(c);
    wall.ink(wood, darker(wood, 0.45), kLine);
    wall.inside([&] {
        cairo_t* cr = c.cr();
        for (double v = step; v < 100; v += step) {
            cairo_move_to(cr, upright ? v : 0, upright ? 0 : v);
            cairo_line_to(cr, upright ? v : 100, upright ? 100 : v);
        }
        line(c, darker(wood, 0.3), 1.1);
    });
}

// A gabled roof over a wall from x0 to x1 whose top is at `eaves`.
void roof(const Canvas& c, double x0, double x1, double eaves, double peak, double thickness, Colour colour) {
    const double mid = (x0 + x1) / 2;
    polygon(c, {{x0 - 4, eaves + 2},
                {mid, peak},
                {x1 + 4, eaves + 2},
                {x1 + 4, eaves + 2 + thickness * 0.6},
                {mid, peak + thickness},
                {x0 - 4, eaves + 2 + thickness * 0.6}});
    ink(c, colour, darker(colour, 0.45), kLine);
}

// A doorway: an arch of shadow.
void archDoor(const Canvas& c, double cx, double bottom, double w, double h, Colour frame) {
    cairo_t* cr = c.cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - w / 2, bottom);
    cairo_line_to(cr, cx - w / 2, bottom - h + w / 2);
    cairo_arc(cr, cx, bottom - h + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + w / 2, bottom);
    cairo_close_path(cr);
    ink(c, kDark, frame, kLine * 1.6);
}

void tuft(const Canvas& c, double x, double y, double size) {
    cairo_t* cr = c.cr();
    for (double dx : {-0.6, 0.0, 0.6}) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dx * size, y - size * (dx == 0 ? 1.2 : 0.8));
    }
    line(c, darker(kGrass, 0.2), 1.6);
}

void ground(const Canvas& c, double y, Colour colour) {
    ellipse(c, 36, y, 36, 5);
    ink(c, colour, darker(colour, 0.35), kLine);
}

}  // namespace

void kennel(const Canvas& c) {
    const Colour roofRed = Colour::rgb(0xc8402e);
    ground(c, 95, kGrass);
    c.rect(8, 48, 56, 48);
    planked(c, kWood, 8, false);
    roof(c, 8, 64, 50, 18, 10, roofRed);
    archDoor(c, 36, 96, 30, 38, darker(kWood, 0.2));
    // A bone above the door.
    for (double x : {28.0, 44.0}) {
        circle(c, x, 33, 2.6);
        circle(c, x, 37, 2.6);
    }
    c.roundedRect(28, 32.5, 16, 5, 2);
    ink(c, Colour::rgb(0xfbf6ea), Colour::rgb(0x9a8a70), 1);
    c.roundedRect(28, 32.5, 16, 5, 2);
    c.fill(Colour::rgb(0xfbf6ea));
}

void sty(const Canvas& c) {
    const Colour plank = Colour::rgb(0xa87448), roofBrown = Colour::rgb(0x8a5a3a);
    // A low shed with a lean-to roof, a dark doorway, a fence on both sides, mud in front.
    c.rect(6, 40, 60, 40);
    planked(c, plank, 8, true);
    polygon(c, {{0, 44}, {72, 30}, {72, 38}, {0, 52}});
    ink(c, roofBrown, darker(roofBrown, 0.45), kLine);
    c.rect(22, 50, 28, 30);
    ink(c, kDark, darker(plank, 0.2), kLine * 1.6);
    ellipse(c, 36, 90, 30, 9);
    ink(c, Colour::rgb(0x8a5a32), Colour::rgb(0x5a3a20), kLine);
    ellipse(c, 30, 88, 10, 2.5);
    c.fill(Colour::rgb(0xb07a48), 0.8);
    for (double side : {-1.0, 1.0}) {
        const double x0 = side < 0 ? 2 : 54;
        for (double x : {x0, x0 + 14}) c.rect(x, 66, 4, 30);
        c.rect(x0 - 2, 72, 20, 4);
        c.rect(x0 - 2, 84, 20, 4);
        ink(c, Colour::rgb(0xd8a060), darker(Colour::rgb(0xd8a060), 0.45), kLine * 0.8);
    }
}

void pond(const Canvas& c) {
    const Colour water = Colour::rgb(0x4aa8e0), reed = Colour::rgb(0x4e9a3a), cattail = Colour::rgb(0x7a4a2a);
    cairo_t* cr = c.cr();
    // A grassy bank, the water seen a little from above, reeds with cattails rising behind.
    for (const auto& [x, top] :
         {std::pair<double, double>{8, 12}, {14, 22}, {20, 8}, {56, 14}, {62, 24}, {66, 30}}) {
        cairo_move_to(cr, x, 70);
        cairo_line_to(cr, x + (x < 36 ? -2 : 2), top);
        tube(c, reed, 2, darker(reed, 0.4), 0.9);
        c.roundedRect(x + (x < 36 ? -2 : 2) - 2.6, top + 4, 5.2, 14, 2.6);
        ink(c, cattail, darker(cattail, 0.45), 1.2);
    }
    for (const auto& [base, tip] : {std::pair<Point, Point>{{24, 70}, {30, 36}}, {{50, 70}, {44, 40}}}) {
        blob(c, {base,
                 {(base.x + tip.x) / 2 - 3, (base.y + tip.y) / 2},
                 tip,
                 {(base.x + tip.x) / 2 + 3, (base.y + tip.y) / 2}});
        ink(c, kGrass, darker(kGrass, 0.45), kLine * 0.8);
    }
    ellipse(c, 36, 78, 36, 20);
    ink(c, kGrass, darker(kGrass, 0.4), kLine);
    ellipse(c, 36, 80, 31, 15);
    ink(c, water, darker(water, 0.4), kLine);
    ellipse(c, 36, 84, 24, 9);
    c.fill(darker(water, 0.12));
    gleam(c, 24, 74, 8, 1.6, 0, 0.7);
    gleam(c, 46, 88, 6, 1.3, 0, 0.5);
    // A lily pad with its notch, and a pink flower on another.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 16, 84, 7, 0.35, 2 * M_PI - 0.2);
    cairo_line_to(cr, 16, 84);
    cairo_close_path(cr);
    ink(c, Colour::rgb(0x5cb040), darker(Colour::rgb(0x5cb040), 0.45), kLine * 0.8);
    ellipse(c, 56, 78, 7, 3.5);
    ink(c, Colour::rgb(0x5cb040), darker(Colour::rgb(0x5cb040), 0.45), kLine * 0.8);
    for (int i = 0; i < 5; ++i) {
        const double a = M_PI * (1.1 + i * 0.2);
        ellipse(c, 56 + std::cos(a) * 3, 75 + std::sin(a) * 3, 3, 1.6, a * 180 / M_PI);
    }
    ink(c, Colour::rgb(0xf79ac0), darker(Colour::rgb(0xf79ac0), 0.4), 1);
}

void stable(const Canvas& c) {
    const Colour red = Colour::rgb(0xc8382c), trim = Colour::rgb(0xfbf8f0);
    cairo_t* cr = c.cr();
    ground(c, 95, Colour::rgb(0xd8b060));
    // A barn with a broken roof line, white trim, a hay loft and a half door.
    polygon(c, {{4, 96}, {4, 44}, {14, 24}, {36, 12}, {58, 24}, {68, 44}, {68, 96}});
    planked(c, red, 7, true);
    polygon(
        c, {{0, 46}, {12, 22}, {36, 8}, {60, 22}, {72, 46}, {68, 48}, {58, 27}, {36, 14}, {14, 27}, {4, 48}});
    ink(c, Colour::rgb(0x5a5a64), Colour::rgb(0x34343a), kLine);
    c.rect(28, 26, 16, 14);
    ink(c, kDark, trim, kLine * 1.4);
    c.rect(28, 34, 16, 6);
    c.fill(kStraw);
    // The half door: open above, closed below with its white cross.
    c.rect(18, 54, 36, 42);
    ink(c, kDark, trim, kLine * 2);
    c.rect(18, 76, 36, 20);
    ink(c, red, trim, kLine * 2);
    cairo_move_to(cr, 19, 77);
    cairo_line_to(cr, 53, 95);
    cairo_move_to(cr, 53, 77);
    cairo_line_to(cr, 19, 95);
    line(c, trim, kLine * 1.4);
}

void henhouse(const Canvas& c) {
    const Colour wall = Colour::rgb(0xe8b872), roofGreen = Colour::rgb(0x5a8a4a);
    cairo_t* cr = c.cr();
    // Straw on the ground, the house raised on legs, a ramp with cleats up to its little round door.
    ellipse(c, 36, 93, 34, 6);
    ink(c, kStraw, darker(kStraw, 0.4), kLine);
    for (int i = 0; i < 9; ++i) {
        const double x = 8 + i * 7;
        cairo_move_to(cr, x, 91 + (i % 3));
        cairo_line_to(cr, x + 6, 88 + (i % 2) * 3);
    }
    line(c, darker(kStraw, 0.3), 1.1);
    for (double x : {14.0, 56.0}) c.rect(x, 60, 5, 32);
    ink(c, darker(kWood, 0.1), darker(kWood, 0.5), kLine);
    c.rect(10, 34, 52, 30);
    planked(c, wall, 7.5, false);
    roof(c, 10, 62, 36, 10, 9, roofGreen);
    circle(c, 36, 52, 7.5);
    ink(c, kDark, darker(wall, 0.3), kLine * 1.4);
    polygon(c, {{30, 60}, {42, 60}, {60, 92}, {48, 92}});
    ink(c, kWood, darker(kWood, 0.45), kLine);
    for (double t : {0.25, 0.5, 0.75}) {
        cairo_move_to(cr, 30 + 18 * t, 60 + 32 * t);
        cairo_line_to(cr, 42 + 18 * t, 60 + 32 * t);
    }
    line(c, darker(kWood, 0.45), 1.6);
    // A feather fallen on the straw.
    ellipse(c, 18, 86, 4, 1.6, -30);
    c.fill(Colour::rgb(0xfbfbfb));
}

void den(const Canvas& c) {
    const Colour rock = Colour::rgb(0x9a8c7e), moss = Colour::rgb(0x6cae48);
    // A rocky hillside with grass and a fir on top and a dark cave mouth at its foot.
    polygon(c, {{52, 30}, {62, 6}, {72, 30}});
    polygon(c, {{54, 22}, {62, 0}, {70, 22}});
    ink(c, Colour::rgb(0x2e7a3e), darker(Colour::rgb(0x2e7a3e), 0.45), kLine);
    blob(c, {{0, 98}, {0, 46}, {16, 28}, {36, 22}, {58, 28}, {72, 44}, {72, 98}});
    const Shape hill(c);
    hill.ink(rock, darker(rock, 0.45), kLine);
    hill.inside([&] {
        blob(c, {{-4, 50}, {16, 26}, {36, 20}, {58, 26}, {76, 48}, {56, 40}, {36, 36}, {16, 40}});
        c.fill(moss);
        for (const auto& [x, y, rx, ry] : {std::tuple{12.0, 60.0, 9.0, 7.0},
                                           {60.0, 60.0, 10.0, 7.0},
                                           {8.0, 84.0, 8.0, 7.0},
                                           {64.0, 84.0, 9.0, 8.0},
                                           {36.0, 46.0, 12.0, 6.0}}) {
            ellipse(c, x, y, rx, ry);
            ink(c, lighter(rock, 0.15), darker(rock, 0.35), kLine * 0.8);
        }
    });
    tuft(c, 20, 34, 5);
    tuft(c, 50, 32, 5);
    archDoor(c, 36, 98, 42, 44, darker(rock, 0.3));
    ellipse(c, 36, 96, 20, 3);
    c.fill(Colour::rgb(0x000000), 0.3);
}

}  // namespace makeassets::drawn
