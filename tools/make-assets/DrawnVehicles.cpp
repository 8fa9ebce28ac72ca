#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "Drawn.h"
#include "DrawnStyle.h"

namespace makeassets::drawn {
namespace {

const Colour kGlass = Colour::rgb(0x9fd8f4);
const Colour kSteel = Colour::rgb(0x8a96a3);
const Colour kTyre = Colour::rgb(0x2b2b30);
const Colour kLamp = Colour::rgb(0xffe680);

// A round window with a metal rim and a gleam on the glass.
void porthole(const Canvas& c, double x, double y, double r, Colour rim) {
    circle(c, x, y, r);
    ink(c, rim, r * 0.25);
    circle(c, x, y, r * 0.68);
    ink(c, kGlass, darker(kGlass, 0.5), r * 0.12);
    gleam(c, x - r * 0.25, y - r * 0.25, r * 0.28, r * 0.16, -40, 0.8);
}

// A wheel: a dark tyre with tread notches and a grey hub with bolts.
void wheel(const Canvas& c, double x, double y, double r) {
    circle(c, x, y, r);
    ink(c, kTyre, Colour::rgb(0x111114), r * 0.08);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, x + std::cos(a) * r * 0.82, y + std::sin(a) * r * 0.82);
        cairo_line_to(cr, x + std::cos(a) * r * 0.95, y + std::sin(a) * r * 0.95);
    }
    line(c, Colour::rgb(0x55555c), r * 0.07);
    circle(c, x, y, r * 0.55);
    ink(c, Colour::rgb(0xc9cfd6), darker(kSteel, 0.3), r * 0.06);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        circle(c, x + std::cos(a) * r * 0.33, y + std::sin(a) * r * 0.33, r * 0.07);
    }
    c.fill(darker(kSteel, 0.2));
    circle(c, x, y, r * 0.14);
    c.fill(darker(kSteel, 0.35));
    gleam(c, x - r * 0.2, y - r * 0.25, r * 0.18, r * 0.09, -40, 0.7);
}

// A round lamp with a chrome rim.
void lamp(const Canvas& c, double x, double y, double r) {
    circle(c, x, y, r);
    ink(c, Colour::rgb(0xc9cfd6), darker(kSteel, 0.35), r * 0.12);
    circle(c, x, y, r * 0.7);
    ink(c, kLamp, Colour::rgb(0xd8a020), r * 0.08);
    gleam(c, x - r * 0.25, y - r * 0.25, r * 0.25, r * 0.14, -40, 0.9);
}

void bubbles(const Canvas& c, std::initializer_list<Point> centres, double r) {
    double k = 1;
    for (const Point& p : centres) {
        circle(c, p.x, p.y, r * k);
        k *= 0.75;
    }
    c.fillPreserve(Colour::rgb(0xd8f2ff), 0.5);
    c.stroke(Colour::rgb(0x5aa8d8), r * 0.3);
}

// Orange cab, green bed and canopy: one truck when every part sits in its place.
const Colour kCabOrange = Colour::rgb(0xf28a1e);
const Colour kBedGreen = Colour::rgb(0x4fae4a);
const Colour kTarpGreen = Colour::rgb(0x2f7d4f);
const Colour kChassis = Colour::rgb(0x3d4046);

// The exhaust, the bed and the cab are drawn in units of their places on the truck page (80 x 30,
// 205 x 165 and 220 x 165 points), so that where they meet is written once: the pipe's clamp on the bed's
// rear bumper, the bed's chassis rail meeting the cab's over both wheels. The places do not reach into
// each other, so a part dropped on another's place is not taken for its own. Pieces keep their place's
// proportions and show the same part smaller.

// A tail pipe pointing back, clamped at its front end to the rear bumper, a puff of smoke at its mouth.
void truckExhaust(const Canvas& c, double w, double h) {
    Frame frame(c, w, h, 80, 30);
    const double lw = 2.2;
    blob(c, {{2, 14}, {6, 5}, {14, 4}, {20, 9}, {24, 16}, {18, 25}, {8, 26}});
    ink(c, Colour::rgb(0xd4d8de), Colour::rgb(0x9aa0a8), lw * 0.8);
    c.roundedRect(22, 9, 48, 13, 6);
    ink(c, kSteel, darker(kSteel, 0.45), lw);
    gleam(c, 46, 12.5, 18, 1.6, 0, 0.7);
    ellipse(c, 23, 15.5, 4, 7.5);
    ink(c, Colour::rgb(0xb8c0c8), darker(kSteel, 0.45), lw);
    ellipse(c, 23, 15.5, 1.8, 3.6);
    c.fill(Colour::rgb(0x2e2e32));
    c.roundedRect(62, 3, 12, 25, 3);
    ink(c, kChassis, darker(kChassis, 0.5), lw);
}

void truckCanopy(const Canvas& c, double w, double h) {
    const double lw = std::max(1.5, std::min(w, h) * 0.035);
    cairo_t* cr = c.cr();
    // A canvas cover over hoops: a rounded top, hoop seams, a rope along the lower edge.
    const double r = std::min(h * 0.6, w * 0.2);
    cairo_save(cr);
    c.rect(0, 0, w, h - lw);
    cairo_clip(cr);
    c.roundedRect(lw, lw, w - 2 * lw, h * 1.4, r);
    ink(c, kTarpGreen, darker(kTarpGreen, 0.45), lw);
    c.fillRect(0, h - lw - h * 0.12, w, h, darker(kTarpGreen, 0.3));
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, w * i / 4, lw * 2);
        cairo_line_to(cr, w * i / 4, h);
    }
    line(c, darker(kTarpGreen, 0.3), lw * 0.8);
    gleam(c, w * 0.4, h * 0.22, w * 0.3, h * 0.06, 0, 0.3);
    cairo_restore(cr);
    cairo_move_to(cr, lw, h - lw * 0.6);
    cairo_line_to(cr, w - lw, h - lw * 0.6);
    line(c, darker(kTarpGreen, 0.5), lw);
}

// The bed's side board of planks between posts, on its chassis rail, and a rear bumper hanging down to
// where the exhaust is clamped.
void truckBody(const Canvas& c, double w, double h) {
    Frame frame(c, w, h, 205, 165);
    cairo_t* cr = c.cr();
    const double lw = 3.5;
    c.rect(4, 92, 201 - lw / 2, 24);
    ink(c, kChassis, darker(kChassis, 0.5), lw);
    c.rect(8, 100, 14, 56);
    ink(c, kChassis, darker(kChassis, 0.5), lw);
    c.roundedRect(2, 146, 28, 14, 3);
    ink(c, kChassis, darker(kChassis, 0.5), lw);
    c.roundedRect(6, 149, 8, 8, 2);
    c.fill(Colour::rgb(0xe8322e));

    c.roundedRect(lw / 2, lw / 2, 205 - lw, 100 - lw, 8);
    ink(c, kBedGreen, darker(kBedGreen, 0.5), lw);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, lw, 25.0 * i);
        cairo_line_to(cr, 205 - lw, 25.0 * i);
    }
    line(c, darker(kBedGreen, 0.3), lw * 0.7);
    for (double x : {4.0, 102.0, 184.0}) {
        c.rect(x + lw / 2, lw / 2, 16, 100 - lw);
        ink(c, darker(kBedGreen, 0.15), darker(kBedGreen, 0.5), lw * 0.7);
    }
    gleam(c, 60, 12, 40, 3, 0, 0.45);
}

// The cab, facing right, on its chassis rail: the cabin behind, the long bonnet in front with room for
// the headlight on its nose, a side window over the door.
void truckCab(const Canvas& c, double w, double h) {
    Frame frame(c, w, h, 220, 165);
    cairo_t* cr = c.cr();
    const double lw = 5.2, rx = 122, bonnet = 63;
    c.rect(lw / 2, 139, 112, 24);
    ink(c, kChassis, darker(kChassis, 0.5), 3.5);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, lw / 2, 150 - lw / 2);
    cairo_line_to(cr, lw / 2, 14);
    cairo_curve_to(cr, lw / 2, lw / 2, lw / 2, lw / 2, 18, lw / 2);
    cairo_line_to(cr, rx - 12, lw / 2);
    cairo_line_to(cr, rx + 10, bonnet);
    cairo_line_to(cr, 206, bonnet + 3);
    cairo_curve_to(cr, 220 - lw / 2, bonnet + 4, 220 - lw / 2, bonnet + 4, 220 - lw / 2, bonnet + 18);
    cairo_line_to(cr, 220 - lw / 2, 150 - lw / 2);
    cairo_close_path(cr);
    ink(c, kCabOrange, darker(kCabOrange, 0.5), lw);
    // The window, and the door beneath it with its handle.
    polygon(c, {{56, 15}, {rx - 20, 15}, {rx - 2, 60}, {56, 60}});
    ink(c, kGlass, darker(kGlass, 0.55), lw * 0.8);
    gleam(c, 74, 30, 12, 4.5, -30, 0.8);
    c.roundedRect(48, 9, rx - 40, 117, lw);
    line(c, darker(kCabOrange, 0.35), lw * 0.7);
    c.roundedRect(60, 72, 22, 7.5, 3);
    c.fill(darker(kCabOrange, 0.5));
    // The bumper under the nose.
    c.roundedRect(150, 129, 70 - lw / 2, 21 - lw / 2, 6);
    ink(c, Colour::rgb(0xb8bec6), darker(kSteel, 0.4), lw * 0.7);
    gleam(c, 30, 8, 20, 2.2, 0, 0.5);
}

}  // namespace

void submarine(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 196, 100);
    const Colour yellow = Colour::rgb(0xf7c531);
    const double lw = 3;
    cairo_t* cr = c.cr();

    // The periscope, then the tail fins and the propeller behind the hull.
    cairo_move_to(cr, 100, 28);
    cairo_line_to(cr, 100, 6);
    cairo_line_to(cr, 88, 6);
    tube(c, kSteel, 4, darker(kSteel, 0.4), 1.5);
    polygon(c, {{150, 52}, {172, 30}, {182, 32}, {176, 56}});
    polygon(c, {{150, 80}, {172, 98}, {182, 96}, {176, 74}});
    ink(c, darker(yellow, 0.15), darker(yellow, 0.5), lw);
    ellipse(c, 186, 55, 5, 14, 0);
    ellipse(c, 186, 75, 5, 14, 0);
    ink(c, kSteel, darker(kSteel, 0.4), lw * 0.8);
    c.roundedRect(172, 61, 14, 8, 3);
    ink(c, kSteel, darker(kSteel, 0.4), lw * 0.8);

    // The conning tower and the hull.
    c.roundedRect(70, 20, 50, 34, 9);
    ink(c, yellow, darker(yellow, 0.5), lw);
    c.roundedRect(70, 20, 50, 6, 3);
    c.fill(lighter(yellow, 0.4));
    blob(c, {{12, 64}, {30, 44}, {100, 40}, {160, 46}, {180, 64}, {160, 84}, {100, 89}, {30, 85}});
    const Shape hull(c);
    hull.ink(yellow, darker(yellow, 0.5), lw);
    hull.inside([&] {
        ellipse(c, 96, 98, 100, 18);
        c.fill(darker(yellow, 0.18));
    });
    gleam(c, 70, 47, 40, 3, 0, 0.6);
    for (double x : {42.0, 74.0, 106.0, 138.0}) porthole(c, x, 64, 9, Colour::rgb(0xe0a020));
    bubbles(c, {{190, 24}, {184, 12}, {192, 4}}, 4);
}

void bathyscaphe(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 122, 100);
    const Colour white = Colour::rgb(0xe9eef2), stripe = Colour::rgb(0xf08a24),
                 sphere = Colour::rgb(0x5b7fa3);
    const double lw = 2.4;
    cairo_t* cr = c.cr();

    // Beams of the lamps into the dark water.
    for (double side : {-1.0, 1.0}) {
        polygon(c, {{61 + side * 26, 80}, {61 + side * 46, 100}, {61 + side * 20, 100}});
        c.fill(kLamp, 0.45);
    }
    // The float: a long hull full of light fluid that holds the crew up, with a small tower on top.
    c.roundedRect(50, 6, 22, 14, 4);
    ink(c, stripe, darker(stripe, 0.45), lw);
    blob(c, {{4, 34}, {20, 16}, {61, 12}, {102, 16}, {118, 34}, {102, 50}, {61, 54}, {20, 50}});
    const Shape hull(c);
    hull.ink(white, darker(kSteel, 0.4), lw);
    hull.inside([&] {
        c.fillRect(0, 24, 122, 7, stripe);
        ellipse(c, 61, 60, 70, 12);
        c.fill(Colour::rgb(0xb9c4cf));
    });
    gleam(c, 40, 19, 22, 2.5, 0, 0.8);

    // The lamps on their arms, the neck and the round crew sphere with its big window.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 61 + side * 10, 58);
        cairo_line_to(cr, 61 + side * 26, 76);
        line(c, darker(kSteel, 0.3), 3);
        lamp(c, 61 + side * 26, 78, 5.5);
    }
    c.rect(54, 50, 14, 12);
    ink(c, kSteel, darker(kSteel, 0.4), lw);
    circle(c, 61, 74, 20);
    ink(c, sphere, darker(sphere, 0.45), lw);
    gleam(c, 52, 62, 7, 3.5, -35, 0.4);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        circle(c, 61 + std::cos(a) * 16.5, 74 + std::sin(a) * 16.5, 1.1);
    }
    c.fill(darker(sphere, 0.4));
    porthole(c, 61, 74, 10, Colour::rgb(0xc9cfd6));
    bubbles(c, {{112, 70}, {116, 58}, {110, 50}}, 3.5);
}

void diver(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 150, 100);
    // A whole person swimming head first: a mask and snorkel alone read as "goggles" to a child.
    const Colour suit = Colour::rgb(0x23324f), stripe = Colour::rgb(0xf08a24), skin = Colour::rgb(0xf2c08e),
                 tank = Colour::rgb(0xf7c531), fin = Colour::rgb(0x2aa7d8);
    const double lw = 2.4;

    // The legs kicking apart, each ending in its fin.
    struct Leg {
        double knee, ankle, tip;  // heights
    };
    for (const Leg& leg : {Leg{50, 46, 34}, Leg{62, 66, 80}}) {
        curve(c, {{92, 56}, {112, leg.knee}, {128, leg.ankle}});
        tube(c, suit, 11, darker(suit, 0.5), 1.5);
        blob(c, {{124, leg.ankle - 5}, {146, leg.tip - 4}, {148, leg.tip + 4}, {126, leg.ankle + 5}});
        ink(c, fin, darker(fin, 0.45), lw);
    }
    // The air tank on the back, its valve towards the head.
    c.roundedRect(56, 24, 44, 15, 7);
    ink(c, tank, darker(tank, 0.5), lw);
    gleam(c, 76, 28, 14, 2, 0, 0.7);
    c.rect(50, 28, 7, 7);
    ink(c, kSteel, darker(kSteel, 0.4), lw * 0.7);
    // The body in its wetsuit, with a bright stripe along the side.
    ellipse(c, 72, 52, 30, 13, 4);
    const Shape body(c);
    body.ink(suit, darker(suit, 0.5), lw);
    body.inside([&] { c.fillRect(40, 53, 70, 4, stripe); });
    // The arm reaching forward, the hand bare.
    curve(c, {{58, 56}, {40, 66}, {22, 68}});
    tube(c, suit, 9, darker(suit, 0.5), 1.5);
    circle(c, 19, 68, 5);
    ink(c, skin, darker(skin, 0.4), lw * 0.7);
    // The head in its hood, the face behind a round-cornered mask, the mouthpiece's hose to the tank.
    circle(c, 38, 44, 14);
    ink(c, suit, darker(suit, 0.5), lw);
    ellipse(c, 32, 47, 10, 9);
    c.fill(skin);
    c.roundedRect(22, 36, 17, 12, 5);
    ink(c, kGlass, Colour::rgb(0x1d1d22), lw);
    circle(c, 29, 42, 2);
    c.fill(Colour::rgb(0x1d1d22));
    gleam(c, 26, 39, 3, 1.5, -30, 0.9);
    curve(c, {{28, 54}, {40, 60}, {52, 40}, {52, 32}});
    line(c, Colour::rgb(0x1d1d22), 2.4);
    c.roundedRect(23, 51, 8, 6, 2);
    ink(c, Colour::rgb(0x3a3a40), lw * 0.6);
    bubbles(c, {{22, 30}, {28, 18}, {22, 8}}, 4.5);
}

void mixer(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 156, 100);
    const Colour cab = Colour::rgb(0xf2992a), drum = Colour::rgb(0xf4f1ea), band = Colour::rgb(0xe2462e);
    const double lw = 2.6;
    cairo_t* cr = c.cr();

    // The chassis and the frame that holds the drum.
    c.roundedRect(6, 70, 146, 12, 3);
    ink(c, Colour::rgb(0x4a4e56), lw);
    polygon(c, {{58, 72}, {66, 52}, {74, 72}});
    polygon(c, {{128, 72}, {134, 40}, {142, 72}});
    ink(c, kSteel, darker(kSteel, 0.4), lw);
    // The chute at the back.
    polygon(c, {{140, 40}, {154, 56}, {150, 60}, {136, 46}});
    ink(c, kSteel, darker(kSteel, 0.4), lw);

    // The drum: a pear lying on its side, its narrow mouth up at the back, a spiral of stripes round it.
    blob(c, {{54, 48}, {70, 22}, {106, 14}, {142, 22}, {148, 34}, {118, 60}, {80, 68}, {58, 64}});
    const Shape drumShape(c);
    drumShape.ink(drum, Colour::rgb(0x6a6460), lw);
    drumShape.inside([&] {
        for (int i = 0; i < 5; ++i) {
            const double x = 56 + i * 20;
            polygon(c, {{x, 80}, {x + 9, 80}, {x + 27, 0}, {x + 18, 0}});
        }
        c.fill(band);
        ellipse(c, 100, 74, 56, 14, -12);
        c.fill(Colour::rgb(0x000000), 0.12);
    });
    gleam(c, 92, 24, 20, 3, -10, 0.7);
    ellipse(c, 145, 28, 4, 8, 20);
    ink(c, Colour::rgb(0x5a5a60), Colour::rgb(0x3a3a40), lw * 0.7);

    // The cab, facing left, with its window, door line and lamp.
    polygon(c, {{6, 76}, {5, 46}, {12, 24}, {24, 16}, {48, 16}, {50, 76}});
    ink(c, cab, darker(cab, 0.5), lw);
    polygon(c, {{12, 44}, {16, 26}, {26, 21}, {42, 21}, {42, 44}});
    ink(c, kGlass, darker(kGlass, 0.55), lw * 0.8);
    gleam(c, 24, 30, 6, 2.5, -50, 0.8);
    cairo_move_to(cr, 22, 50);
    cairo_line_to(cr, 22, 72);
    cairo_move_to(cr, 34, 54);
    cairo_line_to(cr, 40, 54);
    line(c, darker(cab, 0.4), 1.8);
    c.roundedRect(4, 64, 8, 6, 2);
    ink(c, kLamp, Colour::rgb(0xc08020), 1.2);
    c.roundedRect(2, 72, 16, 7, 2.5);
    ink(c, Colour::rgb(0xb8bec6), darker(kSteel, 0.4), 1.6);

    for (double x : {26.0, 108.0, 134.0}) wheel(c, x, 84, 13);
}

// The large submarine of "find the same": a wide frame to fill and its bow first where it peeks in, so a
// stout hull heading right, the propeller behind.
void bigSubmarine(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 219, 100);
    const Colour yellow = Colour::rgb(0xf7c531), outline = darker(yellow, 0.5);
    const double lw = 3;
    cairo_t* cr = c.cr();

    // The propeller and the tail fins behind the hull, the periscope over the tower.
    ellipse(c, 9, 54, 5, 13);
    ellipse(c, 9, 78, 5, 13);
    ink(c, kSteel, darker(kSteel, 0.4), lw * 0.8);
    c.roundedRect(8, 62, 14, 8, 3);
    ink(c, kSteel, darker(kSteel, 0.4), lw * 0.8);
    polygon(c, {{44, 48}, {22, 30}, {12, 32}, {20, 56}});
    polygon(c, {{44, 84}, {22, 100 - lw}, {12, 98 - lw}, {20, 76}});
    ink(c, darker(yellow, 0.15), outline, lw);
    cairo_move_to(cr, 148, 24);
    cairo_line_to(cr, 148, 5);
    cairo_line_to(cr, 162, 5);
    tube(c, kSteel, 5, darker(kSteel, 0.4), 1.5);

    c.roundedRect(104, 14, 58, 36, 10);
    ink(c, yellow, outline, lw);
    c.roundedRect(104, 14, 58, 7, 3.5);
    c.fill(lighter(yellow, 0.4));
    blob(c, {{16, 66}, {32, 42}, {110, 34}, {180, 38}, {214, 58}, {210, 80}, {170, 94}, {70, 96}, {28, 88}});
    const Shape hull(c);
    hull.ink(yellow, outline, lw);
    hull.inside([&] {
        ellipse(c, 116, 104, 110, 20);
        c.fill(darker(yellow, 0.18));
    });
    gleam(c, 110, 41, 56, 3.5, 0, 0.6);
    // Portholes up to the bow, so that the part peeking in shows one.
    for (double x : {88.0, 122.0, 156.0, 190.0}) porthole(c, x, 66, 11, Colour::rgb(0xe0a020));
    bubbles(c, {{30, 24}, {40, 13}, {32, 4}}, 5);
}

// A fire engine heading right: the cab in front with its blue lamp, the long red body with its lockers,
// the ladder on the roof.
void fireEngine(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 145, 100);
    const Colour red = Colour::rgb(0xe0302a), outline = darker(red, 0.5), stripe = Colour::rgb(0xf6f2e8);
    const double lw = 3;
    cairo_t* cr = c.cr();

    // The body and its lockers, a white band along the side.
    c.roundedRect(3, 34, 102, 52, 5);
    ink(c, red, outline, lw);
    for (double x : {10.0, 42.0, 74.0}) {
        c.roundedRect(x, 42, 26, 26, 3);
        ink(c, lighter(red, 0.15), outline, lw * 0.6);
        for (double y = 48; y < 66; y += 6) {
            cairo_move_to(cr, x + 3, y);
            cairo_line_to(cr, x + 23, y);
        }
        line(c, darker(red, 0.3), 1.2);
    }
    c.fillRect(4.5, 72, 100, 5, stripe);
    // The cab, its windscreen sloping forward, the blue lamp on its roof.
    c.roundedRect(108, 12, 16, 10, 3);
    ink(c, Colour::rgb(0x3a78f0), Colour::rgb(0x1c3c80), lw * 0.7);
    gleam(c, 113, 15, 4, 2, 0, 0.8);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 102, 86);
    cairo_line_to(cr, 102, 26);
    cairo_curve_to(cr, 102, 22, 104, 20, 108, 20);
    cairo_line_to(cr, 124, 20);
    cairo_line_to(cr, 138, 44);
    cairo_curve_to(cr, 143, 46, 143, 48, 143, 52);
    cairo_line_to(cr, 143, 86);
    cairo_close_path(cr);
    ink(c, red, outline, lw);
    polygon(c, {{108, 27}, {121, 27}, {133, 46}, {108, 46}});
    ink(c, kGlass, darker(kGlass, 0.55), lw * 0.8);
    gleam(c, 115, 33, 5, 2.2, -50, 0.8);
    c.fillRect(103.5, 72, 38, 5, stripe);
    c.roundedRect(108, 52, 10, 4, 2);
    c.fill(darker(red, 0.5));
    lamp(c, 138, 62, 4.5);
    c.roundedRect(118, 80, 26, 8, 3);
    ink(c, Colour::rgb(0xb8bec6), darker(kSteel, 0.4), lw * 0.7);

    // The ladder lies on the roof on its turntable, reaching over the cab.
    c.roundedRect(14, 26, 22, 9, 2);
    ink(c, kChassis, darker(kChassis, 0.5), lw * 0.7);
    c.rect(6, 16, 124, 10);
    ink(c, Colour::rgb(0xd9dde2), darker(kSteel, 0.45), lw * 0.8);
    for (double x = 14; x < 128; x += 10) {
        cairo_move_to(cr, x, 17.5);
        cairo_line_to(cr, x, 24.5);
    }
    line(c, darker(kSteel, 0.3), 2.2);

    for (double x : {28.0, 60.0, 120.0}) wheel(c, x, 86, 13);
}

void truckPart(const Canvas& c, double w, double h, std::string_view variant) {
    if (variant == "wheel" || variant == "headlight") {
        Frame frame(c, w, h, w, h);
        const double r = std::min(w, h) / 2 - std::max(1.5, std::min(w, h) * 0.035) / 2;
        if (variant == "wheel")
            wheel(c, w / 2, h / 2, r);
        else
            lamp(c, w / 2, h / 2, r);
    } else if (variant == "exhaust") {
        truckExhaust(c, w, h);
    } else if (variant == "canopy") {
        Frame frame(c, w, h, w, h);
        truckCanopy(c, w, h);
    } else if (variant == "body") {
        truckBody(c, w, h);
    } else {
        truckCab(c, w, h);
    }
}

}  // namespace makeassets::drawn
