#include <cairo.h>

#include <cmath>

#include "Drawn.h"
#include "DrawnStyle.h"

namespace makeassets::drawn {
namespace {

const Colour kWhite = Colour::rgb(0xffffff);
const Colour kGlassEdge = Colour::rgb(0x9aa8b4);
const Colour kLeafGreen = Colour::rgb(0x5cae44);
const double kLine = 2.4;

// A rounded bar centred on (cx, cy), turned by `degrees`: sausages, a spoon's handle.
void capsule(const Canvas& c, double cx, double cy, double length, double thickness, double degrees) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * M_PI / 180);
    c.roundedRect(-length / 2, -thickness / 2, length, thickness, thickness / 2);
    cairo_restore(cr);
}

void smallLeaf(const Canvas& c, Point base, Point tip, double width) {
    leaf(c, base, tip, width);
    ink(c, kLeafGreen, darker(kLeafGreen, 0.45), kLine * 0.8);
}

// An apricot: no emoji shows one, and the peach is too pink.
void apricot(const Canvas& c, double x, double y, double r) {
    const Colour orange = Colour::rgb(0xf7a234);
    cairo_t* cr = c.cr();
    smallLeaf(c, {x + r * 0.1, y - r * 0.9}, {x + r * 1.0, y - r * 1.5}, r * 0.6);
    circle(c, x, y, r);
    ink(c, orange, darker(orange, 0.4), r * 0.1);
    ellipse(c, x + r * 0.35, y + r * 0.1, r * 0.5, r * 0.55);
    c.fill(Colour::rgb(0xe8602a), 0.45);
    cairo_move_to(cr, x, y - r * 0.9);
    cairo_curve_to(cr, x - r * 0.35, y - r * 0.3, x - r * 0.35, y + r * 0.3, x - r * 0.05, y + r * 0.85);
    line(c, darker(orange, 0.3), r * 0.07);
    gleam(c, x - r * 0.45, y - r * 0.35, r * 0.22, r * 0.13, -45, 0.7);
}

// The fruit a jar's label and its side show.
void fruit(const Canvas& c, std::string_view variant, double x, double y, double size) {
    if (variant == "cherry")
        c.emoji("🍒", x - size / 2, y - size / 2, size, size);
    else
        apricot(c, x, y + size * 0.08, size * 0.38);
}

// Gingham: a cloth of two-way stripes of a colour on white, inside the current clip.
void gingham(const Canvas& c, Colour colour, double x0, double y0, double x1, double y1, double step) {
    c.fillRect(x0, y0, x1 - x0, y1 - y0, kWhite);
    for (double x = x0; x < x1; x += step * 2) c.fillRect(x, y0, step, y1 - y0, colour, 0.55);
    for (double y = y0; y < y1; y += step * 2) c.fillRect(x0, y, x1 - x0, step, colour, 0.55);
}

}  // namespace

void plum(const Canvas& c) {
    cairo_t* cr = c.cr();
    const Colour skin = Colour::rgb(0x5a3080);
    cairo_move_to(cr, 56, 20);
    cairo_curve_to(cr, 56, 12, 60, 6, 66, 4);
    line(c, Colour::rgb(0x6a4a2a), 4);
    smallLeaf(c, {60, 10}, {92, 8}, 16);
    blob(c, {{56, 20}, {80, 22}, {90, 52}, {76, 90}, {50, 96}, {26, 84}, {20, 52}, {32, 24}});
    ink(c, skin, darker(skin, 0.5), kLine * 1.2);
    ellipse(c, 64, 64, 18, 26, -15);
    c.fill(darker(skin, 0.2), 0.6);
    cairo_move_to(cr, 56, 22);
    cairo_curve_to(cr, 46, 40, 44, 64, 52, 94);
    line(c, darker(skin, 0.35), 2.2);
    ellipse(c, 36, 48, 8, 14, 15);
    c.fill(Colour::rgb(0xb8a8e0), 0.55);  // the dusty bloom on the skin
    gleam(c, 34, 40, 3.5, 6, 15, 0.8);
}

void courgette(const Canvas& c) {
    // Fat, pale and striped, lying flat, with two round slices cut from it showing their cream flesh and
    // ring of seeds: nothing like the thin, dark, bumpy cucumber in the same pile.
    const Colour skin = Colour::rgb(0x9ccc5a), stripe = Colour::rgb(0x4e8a2e), flesh = Colour::rgb(0xf4f0c8);
    blob(c, {{6, 40}, {16, 22}, {52, 16}, {88, 22}, {100, 38}, {88, 56}, {52, 62}, {16, 56}});
    const Shape body(c);
    body.ink(skin, darker(stripe, 0.3), kLine * 1.2);
    body.inside([&] {
        for (double y : {24.0, 34.0, 44.0, 54.0}) {
            curve(c, {{0, y}, {50, y - 3}, {104, y}});
            line(c, stripe, 3.2, 0.8);
        }
    });
    gleam(c, 40, 24, 22, 2.6, 0, 0.5);
    c.roundedRect(96, 32, 12, 12, 3);
    ink(c, Colour::rgb(0x8aa050), darker(Colour::rgb(0x8aa050), 0.45), kLine);
    for (const Point p : {Point{30, 78}, Point{66, 80}}) {
        ellipse(c, p.x, p.y, 17, 15);
        ink(c, flesh, stripe, kLine * 1.4);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            ellipse(c, p.x + std::cos(a) * 7, p.y + std::sin(a) * 6, 1.8, 1.2, a * 180 / M_PI);
        }
        c.fill(Colour::rgb(0xd8cc90));
    }
}

void beetroot(const Canvas& c) {
    cairo_t* cr = c.cr();
    const Colour root = Colour::rgb(0x8a1840), vein = Colour::rgb(0xb02050);
    // Leaves on red stalks, then the round root and its thin tail.
    for (const auto& [tip, width] : {std::pair<Point, double>{{30, 6}, 20}, {{60, 2}, 22}, {{88, 10}, 20}}) {
        cairo_move_to(cr, 56, 40);
        cairo_line_to(cr, (56 + tip.x) / 2, (40 + tip.y) / 2 + 6);
        line(c, vein, 3);
        const Point base{(56 + tip.x) / 2, (40 + tip.y) / 2 + 6};
        leaf(c, base, tip, width);
        ink(c, Colour::rgb(0x4e9a3a), darker(Colour::rgb(0x4e9a3a), 0.45), kLine);
        cairo_move_to(cr, base.x, base.y);
        cairo_line_to(cr, base.x + (tip.x - base.x) * 0.85, base.y + (tip.y - base.y) * 0.85);
        line(c, vein, 2);
    }
    cairo_move_to(cr, 56, 88);
    cairo_curve_to(cr, 58, 94, 66, 96, 72, 99);
    line(c, darker(root, 0.3), 2.6);
    blob(c, {{56, 36}, {78, 44}, {82, 66}, {64, 88}, {56, 92}, {48, 88}, {30, 66}, {34, 44}});
    ink(c, root, darker(root, 0.5), kLine * 1.2);
    cairo_move_to(cr, 44, 70);
    cairo_line_to(cr, 50, 71);
    cairo_move_to(cr, 64, 78);
    cairo_line_to(cr, 70, 77);
    line(c, darker(root, 0.35), 1.6);
    gleam(c, 44, 52, 4, 8, 20, 0.45);
}

void cabbage(const Canvas& c) {
    cairo_t* cr = c.cr();
    // A cabbage: a round pale head inside its wrapping leaves, veined.
    const Colour leaf = Colour::rgb(0x8cc85a), head = Colour::rgb(0xd4ec9a);
    blob(c, {{8, 66}, {16, 34}, {40, 20}, {56, 30}, {72, 20}, {96, 34}, {104, 66}, {86, 94}, {26, 94}});
    ink(c, leaf, darker(leaf, 0.45), kLine * 1.2);
    circle(c, 56, 56, 30);
    ink(c, head, darker(head, 0.45), kLine);
    blob(c, {{26, 58}, {36, 40}, {48, 36}, {40, 60}, {46, 86}, {30, 80}});
    blob(c, {{86, 58}, {76, 40}, {64, 36}, {72, 60}, {66, 86}, {82, 80}});
    ink(c, lighter(leaf, 0.15), darker(leaf, 0.4), kLine);
    for (const auto& v :
         {std::pair<Point, Point>{{50, 84}, {34, 52}}, {{62, 84}, {78, 52}}, {{56, 88}, {56, 40}}}) {
        cairo_move_to(cr, v.first.x, v.first.y);
        cairo_curve_to(cr, (v.first.x + v.second.x) / 2, v.first.y - 10, v.second.x, v.second.y + 12,
                       v.second.x, v.second.y);
    }
    line(c, Colour::rgb(0xf0f8d8), 2.2);
    gleam(c, 46, 34, 8, 3, -20, 0.55);
}

void grain(const Canvas& c) {
    cairo_t* cr = c.cr();
    // A golden heap of seeds, each one drawn, and an ear of wheat lying on it.
    const Colour seed = Colour::rgb(0xe0a83a);
    blob(c, {{6, 92}, {30, 60}, {60, 46}, {90, 60}, {114, 92}});
    ink(c, Colour::rgb(0xd09830), darker(seed, 0.45), kLine);
    for (int row = 0; row < 5; ++row) {
        const double y = 88 - row * 9;
        const double half = 50 - row * 9;
        for (int i = 0; 60 - half + i * 9 <= 60 + half; ++i) {
            const double x = 60 - half + i * 9 + (row % 2) * 4;
            ellipse(c, x, y + (i % 2), 4.5, 3, ((i * 7 + row * 3) % 5 - 2) * 20);
        }
    }
    ink(c, seed, darker(seed, 0.4), 1.2);
    cairo_move_to(cr, 58, 46);
    cairo_line_to(cr, 100, 10);
    line(c, Colour::rgb(0xc8a040), 3);
    for (int i = 0; i < 4; ++i) {
        const double x = 66 + i * 9, y = 38 - i * 7.5;
        ellipse(c, x - 4, y - 3, 5, 3, -60);
        ellipse(c, x + 3, y + 3, 5, 3, -20);
    }
    ellipse(c, 102, 8, 5, 3, -40);
    ink(c, Colour::rgb(0xf0c050), darker(seed, 0.4), 1.4);
}

void hay(const Canvas& c) {
    cairo_t* cr = c.cr();
    // A bale of hay: a block of straw, tied with two strings, straws sticking out.
    const Colour straw = Colour::rgb(0xf2d05a);
    c.roundedRect(10, 30, 100, 64, 10);
    ink(c, straw, darker(straw, 0.45), kLine * 1.2);
    c.roundedRect(10, 30, 100, 12, 6);
    c.fill(lighter(straw, 0.35));
    for (int i = 0; i < 14; ++i) {
        const double x = 16 + i * 7, y = 46 + (i * 37 % 5) * 8;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 8, y + 3);
    }
    line(c, darker(straw, 0.25), 1.6);
    for (double x : {36.0, 84.0}) {
        cairo_move_to(cr, x, 30);
        cairo_line_to(cr, x, 94);
    }
    line(c, Colour::rgb(0xb04a2a), 3.4);
    for (const auto& [a, b] : {std::pair<Point, Point>{{20, 32}, {14, 20}},
                               {{52, 30}, {56, 16}},
                               {{70, 31}, {64, 20}},
                               {{100, 34}, {108, 22}},
                               {{108, 70}, {118, 66}},
                               {{12, 70}, {2, 74}}}) {
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    line(c, darker(straw, 0.3), 2.2);
}

void jamJar(const Canvas& c, double w, double h, std::string_view variant) {
    Frame frame(c, w, h, 122, 100);
    const bool cherry = variant == "cherry";
    const Colour jam = cherry ? Colour::rgb(0x8c0f26) : Colour::rgb(0xf0901e);
    const Colour cloth = cherry ? Colour::rgb(0xd8242a) : Colour::rgb(0x3a9a48);
    cairo_t* cr = c.cr();

    // The glass jar full of jam.
    c.roundedRect(12, 24, 70, 74, 16);
    ink(c, jam, darker(jam, 0.5), kLine);
    c.roundedRect(16, 28, 10, 60, 5);
    c.fill(kWhite, 0.35);
    c.roundedRect(72, 40, 4, 40, 2);
    c.fill(kWhite, 0.2);
    // The label with the fruit on it.
    c.roundedRect(24, 48, 46, 38, 8);
    ink(c, Colour::rgb(0xfff8e6), Colour::rgb(0xb0a080), kLine * 0.8);
    fruit(c, variant, 47, 67, 32);
    // The cloth tied over the lid, its hem frilled.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 8, 34);
    cairo_curve_to(cr, 8, 10, 12, 6, 47, 6);
    cairo_curve_to(cr, 82, 6, 86, 10, 86, 34);
    for (int i = 0; i < 6; ++i) {
        const double x = 86 - (i + 1) * 78 / 6.0;
        cairo_curve_to(cr, x + 9, 30, x + 4, 28, x, 34);
    }
    cairo_close_path(cr);
    const Shape clothShape(c);
    clothShape.trace();
    line(c, darker(cloth, 0.5), kLine * 2);
    clothShape.inside([&] {
        gingham(c, cloth, 0, 0, 100, 40, 6);
        ellipse(c, 47, 6, 40, 10);
        c.fill(kWhite, 0.25);
    });
    cairo_move_to(cr, 12, 24);
    cairo_curve_to(cr, 30, 27, 64, 27, 82, 24);
    line(c, Colour::rgb(0xc89a50), 2.4);
    // The fruit itself beside the jar.
    fruit(c, variant, 100, 78, 40);
}

void milk(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 100, 100);
    const Colour blue = Colour::rgb(0x2f78d0), white = Colour::rgb(0xfcfcfc), edge = Colour::rgb(0x5a6a80);
    // A carton with a gabled top, blue below with cow spots, and a glass of milk, white to the brim, so it
    // reads as milk even on the fridge's white wall.
    polygon(c, {{14, 32}, {58, 32}, {58, 96}, {14, 96}});
    const Shape front(c);
    front.ink(white, edge, kLine);
    front.inside([&] {
        c.fillRect(0, 62, 60, 40, blue);
        blob(c, {{10, 64}, {22, 56}, {34, 62}, {46, 55}, {60, 62}, {60, 70}, {10, 70}});
        c.fill(white);
        for (const Point p : {Point{24, 44}, Point{44, 40}, Point{38, 52}})
            blob(c, {{p.x - 6, p.y},
                     {p.x - 2, p.y - 4},
                     {p.x + 5, p.y - 2},
                     {p.x + 4, p.y + 4},
                     {p.x - 3, p.y + 4}});
        c.fill(Colour::rgb(0x2b2b30));
    });
    polygon(c, {{58, 32}, {74, 24}, {74, 88}, {58, 96}});
    ink(c, Colour::rgb(0xdfe6ee), edge, kLine);
    polygon(c, {{58, 64}, {74, 56}, {74, 88}, {58, 96}});
    ink(c, darker(blue, 0.2), edge, kLine);
    polygon(c, {{14, 32}, {36, 12}, {58, 32}});
    ink(c, white, edge, kLine);
    polygon(c, {{36, 12}, {52, 6}, {74, 24}, {58, 32}});
    ink(c, Colour::rgb(0xdfe6ee), edge, kLine);
    c.rect(30, 4, 26, 7);
    ink(c, white, edge, kLine * 0.8);
    // The glass in front of the carton.
    polygon(c, {{66, 56}, {96, 56}, {93, 98}, {69, 98}});
    ink(c, Colour::rgb(0xffffff), edge, kLine);
    ellipse(c, 81, 56, 15, 3.5);
    ink(c, Colour::rgb(0xf4f4ee), edge, kLine * 0.8);
    gleam(c, 73, 76, 2, 14, 3, 0.9);
}

void ketchup(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 100, 100);
    const Colour red = Colour::rgb(0xd8241e), cap = Colour::rgb(0xf4f4f0);
    cairo_t* cr = c.cr();
    // The nozzle and cap, then the soft bottle that widens to its shoulders.
    polygon(c, {{38, 12}, {42, 2}, {46, 12}});
    ink(c, cap, Colour::rgb(0x9a9a96), kLine);
    c.roundedRect(28, 10, 28, 14, 4);
    ink(c, cap, Colour::rgb(0x9a9a96), kLine);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 30, 22);
    cairo_curve_to(cr, 16, 30, 14, 40, 14, 52);
    cairo_line_to(cr, 14, 88);
    cairo_curve_to(cr, 14, 96, 18, 98, 26, 98);
    cairo_line_to(cr, 58, 98);
    cairo_curve_to(cr, 66, 98, 70, 96, 70, 88);
    cairo_line_to(cr, 70, 52);
    cairo_curve_to(cr, 70, 40, 68, 30, 54, 22);
    cairo_close_path(cr);
    ink(c, red, darker(red, 0.5), kLine);
    c.roundedRect(18, 36, 8, 54, 4);
    c.fill(kWhite, 0.35);
    c.roundedRect(20, 52, 44, 34, 8);
    ink(c, Colour::rgb(0xfff6e0), darker(red, 0.3), kLine * 0.8);
    c.emoji("🍅", 26, 54, 32, 30);
    // A tomato beside it says what is inside.
    c.emoji("🍅", 64, 66, 36, 34);
}

void mayonnaise(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 122, 100);
    const Colour lid = Colour::rgb(0xf6c21c), mayo = Colour::rgb(0xfbf6e4);
    cairo_t* cr = c.cr();
    // A tall closed jar under a big yellow lid, an egg's yolk and white on its label and a whole egg beside
    // it: the sour cream beside it on the shelf is a low open tub, green, with a spoon in it.
    c.roundedRect(14, 22, 64, 76, 14);
    ink(c, mayo, kGlassEdge, kLine);
    c.roundedRect(18, 28, 9, 64, 4.5);
    c.fill(Colour::rgb(0xe8eef4), 0.9);
    c.roundedRect(10, 2, 72, 24, 7);
    ink(c, lid, darker(lid, 0.45), kLine);
    for (int i = 1; i < 9; ++i) {
        cairo_move_to(cr, 10 + i * 8, 6);
        cairo_line_to(cr, 10 + i * 8, 22);
    }
    line(c, darker(lid, 0.2), 1.6);
    gleam(c, 32, 8, 16, 2.2, 0, 0.6);
    c.roundedRect(20, 42, 52, 44, 8);
    ink(c, lid, darker(lid, 0.45), kLine * 0.8);
    blob(c, {{28, 62}, {34, 50}, {48, 48}, {62, 52}, {66, 66}, {56, 78}, {40, 80}, {30, 74}});
    ink(c, kWhite, Colour::rgb(0xc8b890), kLine * 0.7);
    circle(c, 46, 64, 9);
    ink(c, Colour::rgb(0xf7a21e), darker(Colour::rgb(0xf7a21e), 0.35), kLine * 0.7);
    gleam(c, 43, 61, 3, 2, -30, 0.8);
    c.emoji("🥚", 80, 50, 40, 48);
}

void sourCream(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 150, 100);
    const Colour tub = Colour::rgb(0x3aa84a), cream = Colour::rgb(0xfffbf0), edge = darker(tub, 0.5);
    cairo_t* cr = c.cr();
    // A low, wide, open green tub full to the brim, a spoon standing in the cream: nothing like the tall
    // closed jar of mayonnaise.
    capsule(c, 112, 26, 64, 8, -58);
    ink(c, Colour::rgb(0xc9cfd6), Colour::rgb(0x7a8490), kLine * 0.8);
    polygon(c, {{8, 44}, {142, 44}, {130, 96}, {20, 96}});
    const Shape tubShape(c);
    tubShape.ink(tub, edge, kLine);
    tubShape.inside([&] {
        c.fillRect(0, 84, 150, 12, darker(tub, 0.2));
        c.fillRect(0, 50, 150, 5, lighter(tub, 0.35));
    });
    // A white drop on the side says what is inside.
    blob(c, {{75, 56}, {84, 70}, {81, 82}, {69, 82}, {66, 70}});
    ink(c, cream, darker(tub, 0.3), 1.8);
    ellipse(c, 75, 44, 68, 14);
    ink(c, lighter(tub, 0.3), edge, kLine);
    ellipse(c, 75, 44, 61, 10);
    c.fill(cream);
    // The swirl a spoon leaves in the cream, and the spoon's bowl sunk in it.
    cairo_move_to(cr, 36, 44);
    cairo_curve_to(cr, 42, 36, 86, 36, 90, 43);
    cairo_curve_to(cr, 92, 49, 58, 51, 54, 45);
    line(c, Colour::rgb(0xd8d0b8), 2);
    ellipse(c, 104, 42, 9, 4.5, -10);
    c.fill(Colour::rgb(0xa8b0ba));
    gleam(c, 30, 68, 3, 10, 8, 0.3);
}

void sausages(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 122, 100);
    const Colour skin = Colour::rgb(0xd4785a), outline = darker(skin, 0.5);
    cairo_t* cr = c.cr();
    // Three plump sausages linked by twists, hanging in a loose curve.
    const struct {
        double x, y, angle, length;
    } links[] = {{22, 36, 52, 54}, {61, 68, 0, 44}, {100, 36, -52, 54}};
    for (const auto& l : links) {
        capsule(c, l.x, l.y, l.length, 28, l.angle);
        ink(c, skin, outline, kLine);
        cairo_save(cr);
        cairo_translate(cr, l.x, l.y);
        cairo_rotate(cr, l.angle * M_PI / 180);
        c.roundedRect(-l.length / 2 + 10, 5, l.length - 20, 6, 3);
        c.fill(darker(skin, 0.2), 0.5);
        c.roundedRect(-l.length / 2 + 8, -9, l.length / 2, 4, 2);
        c.fill(kWhite, 0.5);
        cairo_restore(cr);
    }
    for (const Point p : {Point{39, 62}, Point{83, 62}}) {
        ellipse(c, p.x, p.y, 3, 4.5);
        ink(c, darker(skin, 0.2), outline, kLine * 0.8);
    }
}

void candyCane(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 100, 100);
    const Colour red = Colour::rgb(0xe0282c);
    cairo_t* cr = c.cr();
    // A hooked stick, leaning a little; red stripes wound round the white.
    cairo_move_to(cr, 30, 94);
    cairo_line_to(cr, 56, 30);
    cairo_curve_to(cr, 64, 8, 92, 10, 90, 30);
    cairo_curve_to(cr, 89, 38, 84, 42, 80, 44);
    const Shape cane(c);
    cane.trace();
    tube(c, kWhite, 19, darker(red, 0.5), 2.5);
    const double dash[] = {7, 7};
    cairo_set_dash(cr, dash, 2, 0);
    cane.trace();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    line(c, red, 19);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 33, 86);
    cairo_line_to(cr, 55, 32);
    cairo_curve_to(cr, 60, 18, 72, 14, 80, 16);
    line(c, kWhite, 3, 0.55);
}

void jellies(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 180, 100);
    // Three jelly bears standing in a row, clear and bright: no heap, so they are not the sugared sweets.
    const struct {
        double x;
        std::uint32_t colour;
    } bears[] = {{32, 0xe8283a}, {90, 0x4cb848}, {148, 0xf7a81e}};
    for (const auto& b : bears) {
        const Colour colour = Colour::rgb(b.colour), edge = darker(colour, 0.45);
        for (const double side : {-1.0, 1.0}) {
            ellipse(c, b.x + side * 13, 90, 9, 8);
            ellipse(c, b.x + side * 19, 58, 7, 11, side * 30);
            circle(c, b.x + side * 12, 12, 7);
        }
        ellipse(c, b.x, 66, 19, 25);
        circle(c, b.x, 27, 17);
        const Shape bear(c);
        bear.ink(colour, edge, kLine);
        bear.inside([&] {
            ellipse(c, b.x + 6, 72, 12, 16);
            c.fill(darker(colour, 0.15), 0.5);
        });
        ellipse(c, b.x, 34, 7, 5);
        c.fill(lighter(colour, 0.3));
        for (const double side : {-1.0, 1.0}) circle(c, b.x + side * 6, 24, 2.4);
        circle(c, b.x, 32, 2.2);
        c.fill(darker(colour, 0.65));
        gleam(c, b.x - 8, 17, 4, 2, -40, 0.8);
        gleam(c, b.x - 9, 56, 3, 9, 10, 0.55);
    }
}

void dragees(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 200, 100);
    cairo_t* cr = c.cr();
    // A glass bowl heaped with small round shiny sweets of many colours.
    const Colour glass = Colour::rgb(0xdff2fb);
    const std::uint32_t colours[] = {0xf06aa0, 0x4aa8e8, 0xf7d21e, 0x5cc05a, 0xf08a2a, 0xa070d8, 0xe8283a};
    int k = 0;
    // The heap: rows that shorten towards the top, each sweet a little turned.
    for (const auto& [count, y] :
         {std::pair{7, 58.0}, std::pair{6, 42.0}, std::pair{4, 27.0}, std::pair{2, 13.0}}) {
        for (int i = 0; i < count; ++i) {
            const double x = 100 + (i - (count - 1) / 2.0) * 23;
            const Colour colour = Colour::rgb(colours[k++ % 7]);
            ellipse(c, x, y, 12.5, 9.5, (k * 37) % 50 - 25);
            ink(c, colour, darker(colour, 0.45), kLine);
            gleam(c, x - 4, y - 4, 4, 2, -20, 0.85);
        }
    }
    // The deep glass bowl in front of the heap's foot, the sweets showing through it.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 16, 56);
    cairo_curve_to(cr, 18, 104, 182, 104, 184, 56);
    cairo_close_path(cr);
    const Shape bowl(c);
    bowl.ink(glass, Colour::rgb(0x7ab8d8), kLine);
    bowl.inside([&] {
        for (int i = 0; i < 7; ++i) {
            const Colour colour = Colour::rgb(colours[(i * 3) % 7]);
            ellipse(c, 31 + i * 23, 72 + (i % 2) * 8, 12.5, 9.5, i * 20 - 30);
            c.fill(colour, 0.55);
        }
    });
    ellipse(c, 100, 56, 84, 5);
    line(c, Colour::rgb(0x7ab8d8), kLine);
    gleam(c, 46, 72, 10, 3, 25, 0.8);
}

}  // namespace makeassets::drawn
