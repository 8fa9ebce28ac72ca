/*
 * Draws four flowers in fixed coordinates that stay within about 100 units; nothing here sets a
 * scale. Each function works from back to front, usually stems and leaves first, then petals, then
 * the heart, so later shapes hide the loose ends of earlier ones. Shapes are added to cairo's
 * current path, and one ink, fill or line call then paints everything gathered so far. A shape
 * that needs its own colour must therefore be painted before the next one is begun.
 */
#include <cairo.h>

#include <cmath>

#include "Drawn.h"
#include "DrawnStyle.h"

namespace makeassets::drawn {
namespace {

const Colour kStem = Colour::rgb(0x4e9a3a);
const Colour kLeaf = Colour::rgb(0x5cae44);
const double kLine = 2.2;

// A stem along the points: an outline of a darker green under the green.
void stem(const Canvas& c, std::initializer_list<Point> points, double width, Colour colour = kStem) {
    curve(c, points);
    tube(c, colour, width, darker(colour, 0.45), kLine);
}

// A leaf with its midrib.
void veinedLeaf(const Canvas& c, Point base, Point tip, double width, Colour colour = kLeaf) {
    leaf(c, base, tip, width);
    ink(c, colour, darker(colour, 0.45), kLine);
    cairo_move_to(c.cr(), base.x, base.y);
    // The midrib stops at 80 percent of the way, short of the tip: from (43, 88) towards (20, 70)
    // it ends at (24.6, 73.6).
    cairo_line_to(c.cr(), base.x + (tip.x - base.x) * 0.8, base.y + (tip.y - base.y) * 0.8);
    line(c, darker(colour, 0.2), 1.2);
}

// Petals round a centre: ellipses pointing out, each `length` long.
void petals(const Canvas& c, double cx, double cy, int count, double inner, double length, double width,
            double squash, Colour colour, Colour outline) {
    // Two rings are drawn, so the flower gets twice `count` petals. The first is slightly darker
    // and turned half a step, and shows through the gaps of the second: with 12 petals the step is
    // 30 degrees and the offset 15.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            const double a = (i + 0.5 * pass) * 2 * M_PI / count;
            // The ellipse's centre lies half a length beyond `inner`, so a petal runs from `inner`
            // to `inner + length`: 8 and 21 give a centre at 18.5 and a span from 8 to 29.
            const double r = inner + length / 2;
            // Squash flattens the ring vertically. The angle is worked out again from the squashed
            // direction, so that petals still point away from the centre, and is turned into
            // degrees for ellipse.
            ellipse(c, cx + std::cos(a) * r, cy + std::sin(a) * r * squash, length / 2, width / 2,
                    std::atan2(std::sin(a) * squash, std::cos(a)) * 180 / M_PI);
        }
        ink(c, pass == 0 ? darker(colour, 0.06) : colour, outline, kLine * 0.8);
    }
}

}  // namespace

void daisy(const Canvas& c) {
    const Colour white = Colour::rgb(0xfdfdfd), outline = Colour::rgb(0xa8b0b8),
                 yellow = Colour::rgb(0xf6c21c);
    stem(c, {{42, 98}, {44, 70}, {42, 40}}, 4);
    stem(c, {{43, 76}, {58, 62}, {66, 50}}, 3);
    veinedLeaf(c, {43, 88}, {20, 70}, 9);
    veinedLeaf(c, {44, 80}, {64, 74}, 8);
    // A smaller flower beside the big one: camomile grows in sprays.
    petals(c, 66, 46, 12, 4, 10, 4.4, 1, white, outline);
    // The radius of 5.5 exceeds the petals' inner distance of 4, so the heart covers their inner
    // ends.
    circle(c, 66, 46, 5.5);
    ink(c, yellow, darker(yellow, 0.35), kLine);
    petals(c, 38, 34, 16, 8, 21, 8, 0.95, white, outline);
    circle(c, 38, 34, 11);
    ink(c, yellow, darker(yellow, 0.35), kLine);
    gleam(c, 35, 30, 4, 2.5, -30, 0.6);
    // Seven dots gathered in one path and filled together below. They reach at most 8.4 from the
    // centre, inside the heart's radius of 11.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7;
        circle(c, 38 + std::cos(a) * 6.5, 34 + std::sin(a) * 6.5 + 1, 0.9);
    }
    c.fill(darker(yellow, 0.3));
}

void poppy(const Canvas& c) {
    const Colour red = Colour::rgb(0xe3261c), black = Colour::rgb(0x1e1a1c), hair = Colour::rgb(0x9ac87a);
    cairo_t* cr = c.cr();
    stem(c, {{42, 98}, {38, 70}, {42, 44}}, 3.6);
    // A nodding bud on a second stem.
    stem(c, {{40, 82}, {62, 72}, {72, 62}, {74, 56}}, 3);
    ellipse(c, 74, 58, 6, 8.5, -20);
    ink(c, Colour::rgb(0x6a9e48), kLine);
    // Fine hairs along the stems.
    for (int i = 0; i < 6; ++i) {
        // x roughly follows the stem's bend: 40 for the first three rows, then 0.8 further left
        // each time, down to 37.6 at y 87.
        const double y = 52 + i * 7, x = 40 - (i > 2 ? (i - 2) * 0.8 : 0);
        cairo_move_to(cr, x - 2, y);
        cairo_line_to(cr, x - 5, y - 2);
        cairo_move_to(cr, x + 2, y + 3);
        cairo_line_to(cr, x + 5, y + 1);
    }
    line(c, hair, 1);
    // Deeply cut leaves.
    blob(c, {{40, 92}, {30, 88}, {26, 82}, {18, 82}, {20, 76}, {12, 72}, {24, 74}, {30, 80}, {38, 86}});
    ink(c, kLeaf, darker(kLeaf, 0.45), kLine);
    // Four wide petals, the back pair darker, round a black heart.
    const double cx = 38, cy = 30;
    // Within each pair the petals mirror each other, with opposite x offsets and opposite angles.
    // The back pair is inked first so that the front pair overlaps it.
    ellipse(c, cx - 14, cy - 8, 17, 14, -30);
    ellipse(c, cx + 14, cy - 8, 17, 14, 30);
    ink(c, darker(red, 0.2), darker(red, 0.5), kLine);
    ellipse(c, cx - 14, cy + 6, 18, 15, 20);
    ellipse(c, cx + 14, cy + 6, 18, 15, -20);
    ink(c, red, darker(red, 0.5), kLine);
    // These creases end 6 units either side of the centre, where the heart drawn later covers
    // their ends.
    curve(c, {{cx - 24, cy + 2}, {cx - 14, cy + 4}, {cx - 6, cy + 2}});
    curve(c, {{cx + 24, cy + 2}, {cx + 14, cy + 4}, {cx + 6, cy + 2}});
    line(c, darker(red, 0.3), 1.2);
    gleam(c, cx - 18, cy + 2, 6, 3, -20, 0.35);
    // Twelve dots, one every 30 degrees, on an oval slightly larger than the heart, so they still
    // show round it once it is painted over them.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * M_PI / 12;
        circle(c, cx + std::cos(a) * 8.5, cy + std::sin(a) * 7, 1.8);
    }
    c.fill(black);
    ellipse(c, cx, cy, 6.5, 5.5);
    ink(c, Colour::rgb(0x4a4a3a), black, kLine);
    ellipse(c, cx, cy - 1.5, 3, 1.5);
    c.fill(Colour::rgb(0x8a8a6a));
}

void carnation(const Canvas& c) {
    const Colour pink = Colour::rgb(0xf2589a), pale = Colour::rgb(0xff9cc6), green = Colour::rgb(0x6fa86a);
    cairo_t* cr = c.cr();
    stem(c, {{42, 98}, {41, 70}, {42, 50}}, 3.4, green);
    for (double y : {84.0, 66.0}) {
        veinedLeaf(c, {42, y}, {24, y - 12}, 5, green);
        veinedLeaf(c, {42, y}, {60, y - 12}, 5, green);
    }
    // The long green calyx the petals burst out of.
    blob(c, {{34, 34}, {50, 34}, {47, 50}, {42, 56}, {37, 50}});
    ink(c, green, darker(green, 0.45), kLine);
    cairo_move_to(cr, 38, 36);
    cairo_line_to(cr, 40, 50);
    cairo_move_to(cr, 46, 36);
    cairo_line_to(cr, 44, 50);
    line(c, darker(green, 0.25), 1.2);
    // A fan of ruffled petals: layers with scalloped, frilled rims, the outer ones darker.
    auto frill = [&](double cy, double rx, double ry, int scallops) {
        // With y pointing down, pi to two pi is the upper half of the oval. The extra 0.04 pi at
        // each end carries the fan slightly below its centre line.
        const double from = M_PI * 0.96, to = M_PI * 2.04;
        auto at = [&](double a, double k) {
            return Point{42 + std::cos(a) * rx * k, cy + std::sin(a) * ry * k};
        };
        cairo_new_sub_path(cr);
        // Every layer starts at (38, 44) and closes from (46, 44), so all the fans share one
        // narrow base, painted over the top of the calyx.
        cairo_move_to(cr, 38, 44);
        Point p = at(from, 1);
        cairo_line_to(cr, p.x, p.y);
        for (int i = 0; i < scallops; ++i) {
            const double a0 = from + (to - from) * i / scallops, a1 = from + (to - from) * (i + 1) / scallops;
            // Scallops end alternately at 0.94 and 1.0 of the radius, which makes the rim uneven.
            // Using the point at 1.16 for both control points pulls each curve outwards; with 13
            // scallops each covers about 15 degrees.
            const Point q = at(a1, i % 2 ? 1.0 : 0.94), bulge = at((a0 + a1) / 2, 1.16);
            cairo_curve_to(cr, bulge.x, bulge.y, bulge.x, bulge.y, q.x, q.y);
        }
        cairo_line_to(cr, 46, 44);
        cairo_close_path(cr);
    };
    // The largest layer must come first: each smaller one covers its middle and leaves only a rim,
    // with the tops near y 6, 14 and 23.
    frill(38, 28, 32, 13);
    ink(c, darker(pink, 0.18), darker(pink, 0.5), kLine);
    frill(38, 21, 24, 11);
    ink(c, pink, darker(pink, 0.45), kLine * 0.8);
    frill(38, 13, 15, 8);
    ink(c, pale, darker(pink, 0.35), kLine * 0.8);
    gleam(c, 35, 26, 4, 2, -30, 0.5);
}

void bluebell(const Canvas& c) {
    const Colour blue = Colour::rgb(0x5a62d8), green = Colour::rgb(0x4e9a3a);
    cairo_t* cr = c.cr();
    // Long strap leaves from the ground.
    for (const auto& [tip, width] : {std::pair<Point, double>{{14, 50}, 8}, {{70, 56}, 8}, {{28, 40}, 7}}) {
        // The leaf runs up one side to the tip and down the other, its sides `width` apart
        // halfway. For tip (14, 50) and width 8 they pass (21, 74.5) and (29, 76.5).
        blob(c, {{36, 99},
                 {(36 + tip.x) / 2 - 4, (99 + tip.y) / 2},
                 tip,
                 {(36 + tip.x) / 2 + width - 4, (99 + tip.y) / 2 + 2},
                 {44, 99}});
        ink(c, kLeaf, darker(kLeaf, 0.45), kLine);
    }
    // The stem rises and arches over; the bells hang from one side of it.
    stem(c, {{40, 99}, {40, 60}, {44, 22}, {56, 8}, {70, 10}}, 3.2, green);
    // Bells and sizes are matched by index, and the loop's 5 must agree with both. They run from
    // the stem's tip downwards, so lower, larger bells are painted over the ones above.
    const Point bells[] = {{71, 20}, {61, 22}, {52, 32}, {47, 46}, {44, 60}};
    const double sizes[] = {6, 7.5, 9, 10, 10};
    for (int i = 0; i < 5; ++i) {
        const Point b = bells[i];
        const double s = sizes[i];
        // A short stalk from the bell's top up and left towards the stem, painted first so that
        // the bell covers its lower end.
        cairo_move_to(cr, b.x - 3, b.y - s);
        cairo_line_to(cr, b.x - 6, b.y - s - 4);
        line(c, green, 2);
        // A bell with a flared, scalloped mouth.
        cairo_new_sub_path(cr);
        // Everything scales with s: for s = 10 the bell is 10 wide at the top and 19 across the
        // mouth. The last two curves mirror the first two about b.x, so a change to one side needs
        // the same change on the other.
        cairo_move_to(cr, b.x - s * 0.5, b.y - s);
        cairo_curve_to(cr, b.x - s * 0.8, b.y - s * 0.2, b.x - s * 0.6, b.y + s * 0.4, b.x - s * 0.95,
                       b.y + s * 0.75);
        cairo_curve_to(cr, b.x - s * 0.5, b.y + s * 0.6, b.x - s * 0.4, b.y + s * 0.95, b.x, b.y + s * 0.7);
        cairo_curve_to(cr, b.x + s * 0.4, b.y + s * 0.95, b.x + s * 0.5, b.y + s * 0.6, b.x + s * 0.95,
                       b.y + s * 0.75);
        cairo_curve_to(cr, b.x + s * 0.6, b.y + s * 0.4, b.x + s * 0.8, b.y - s * 0.2, b.x + s * 0.5,
                       b.y - s);
        cairo_close_path(cr);
        ink(c, blue, darker(blue, 0.45), kLine);
        ellipse(c, b.x - s * 0.3, b.y - s * 0.2, s * 0.15, s * 0.45, 10);
        c.fill(Colour{1, 1, 1}, 0.45);
    }
}

}  // namespace makeassets::drawn
