#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "Drawn.h"
#include "DrawnStyle.h"

namespace makeassets::drawn {
namespace {

const Colour kBlack = Colour::rgb(0x1d1d22);
const Colour kWhite = Colour::rgb(0xfbfbfb);

// A bird's eye: dark, with one gleam, so it looks alive even when small.
void eye(const Canvas& c, double x, double y, double r, Colour iris = kBlack) {
    circle(c, x, y, r);
    c.fill(iris);
    if (iris.r + iris.g + iris.b > 1) {
        circle(c, x, y, r * 0.55);
        c.fill(kBlack);
    }
    circle(c, x - r * 0.3, y - r * 0.35, r * 0.35);
    c.fill(kWhite);
}

// The songbirds and the gull share one body: head up left, tail down right, on a twig or on its feet.
struct Plumage {
    Colour head, back, wing, belly, tail, beak, legs;
    double tailLength;  // how far the tail reaches past the body
    double beakLength;
    double beakDepth;  // half the beak's height where it meets the head
    bool twig;
};

Plumage plumageOf(std::string_view variant) {
    if (variant == "magpie")
        return {kBlack,
                kBlack,
                Colour::rgb(0x26408e),
                kWhite,
                Colour::rgb(0x1f2f5c),
                kBlack,
                Colour::rgb(0x2a2a2e),
                1.0,
                12,
                6,
                true};
    if (variant == "bluetit")
        return {Colour::rgb(0x2f83d6),
                Colour::rgb(0x9cae3c),
                Colour::rgb(0x3a8ee0),
                Colour::rgb(0xf7d22c),
                Colour::rgb(0x2c6fc0),
                Colour::rgb(0x303036),
                Colour::rgb(0x6d7a8c),
                0.25,
                6,
                6,
                true};
    // Black from the heavy beak to the feet, a little blue on the wing: an orange beak makes a blackbird.
    if (variant == "crow")
        return {Colour::rgb(0x2e2e36),
                Colour::rgb(0x33333e),
                Colour::rgb(0x2c3346),
                Colour::rgb(0x3a3a44),
                Colour::rgb(0x26262e),
                Colour::rgb(0x1a1a1e),
                Colour::rgb(0x1a1a1e),
                0.5,
                17,
                8,
                false};
    if (variant == "seagull")
        return {kWhite,
                Colour::rgb(0xa8b4c2),
                Colour::rgb(0xa8b4c2),
                kWhite,
                kWhite,
                Colour::rgb(0xf6c81e),
                Colour::rgb(0xf0a07a),
                0.3,
                17,
                6,
                false};
    // A house sparrow: grey crown, chestnut nape, streaked brown back, pale grey breast, black bib.
    return {Colour::rgb(0x8f8a86),
            Colour::rgb(0xa56b38),
            Colour::rgb(0x9a6232),
            Colour::rgb(0xd8d0c4),
            Colour::rgb(0x7a5030),
            Colour::rgb(0x4a4040),
            Colour::rgb(0xb08a6a),
            0.3,
            7,
            6,
            true};
}

}  // namespace

void perchedBird(const Canvas& c, double w, double h, std::string_view variant) {
    const bool gull = variant == "seagull";
    const double width = gull ? 132 : 122;
    Frame frame(c, w, h, width, 100);
    const Plumage p = plumageOf(variant);
    const double lw = 2.6;
    cairo_t* cr = c.cr();

    // The gull stands taller and lower in the box, on longer legs.
    const double bodyY = gull ? 50 : 54;
    const double bx = gull ? 70 : (variant == "magpie" ? 56 : 62);
    const double tailEnd = std::min(117.0, 92 + 30 * p.tailLength);
    const double headX = gull ? 34 : 36, headY = gull ? 28 : 36, headR = gull ? 19 : 19;

    if (p.twig) {
        curve(c, {{8, 90}, {50, 88}, {90, 92}, {118, 86}});
        tube(c, Colour::rgb(0x8a5a34), 5, darker(Colour::rgb(0x8a5a34), 0.3), 1.5);
        blob(c, {{96, 89}, {106, 78}, {112, 76}, {108, 84}});
        ink(c, Colour::rgb(0x6dae3a), 1.5);
    }
    // Legs and toes.
    const double footY = gull ? 96 : 89;
    for (double lx : {bx - 8, bx + 4}) {
        cairo_move_to(cr, lx, bodyY + 20);
        cairo_line_to(cr, lx - 2, footY);
        cairo_move_to(cr, lx - 9, footY);
        cairo_line_to(cr, lx + 5, footY);
        line(c, p.legs, gull ? 3 : 2.6);
    }

    // The tail: long and tapering for the magpie, a short fan for the others, black tipped for the gull.
    const double drop = 18 * p.tailLength;
    blob(c, {{bx + 16, bodyY - 4},
             {(bx + tailEnd) / 2, bodyY + 6 + drop / 2},
             {tailEnd, bodyY + 16 + drop},
             {tailEnd - 5, bodyY + 24 + drop},
             {(bx + tailEnd) / 2 - 4, bodyY + 18 + drop / 2},
             {bx + 8, bodyY + 14}});
    const Shape tail(c);
    ellipse(c, bx, bodyY, gull ? 40 : 30, 24, gull ? 12 : 25);
    const Shape body(c);
    circle(c, headX, headY, headR);
    const Shape head(c);
    // One outline round the whole bird, then the fills on top of it, so the parts join without seams.
    tail.trace();
    body.trace();
    head.trace();
    // A soft outline of a darker tone of the bird's own colours; the magpie's black needs no darker.
    const Colour outline = darker(variant == "magpie" ? p.head : p.wing, 0.55);
    line(c, outline, lw * 2);
    tail.fill(p.tail);
    body.fill(p.belly);

    body.inside([&] {
        // The back and the folded wing.
        ellipse(c, bx + 6, bodyY - 12, 34, 16, 25);
        c.fill(p.back);
        blob(c, {{bx - 18, bodyY - 8},
                 {bx + 4, bodyY - 16},
                 {bx + 30, bodyY + 4},
                 {bx + 34, bodyY + 16},
                 {bx + 6, bodyY + 8}});
        c.fill(p.wing);
        if (variant == "sparrow") {
            // Dark streaks along the back.
            for (int i = 0; i < 4; ++i) {
                const double sx = bx - 8 + i * 9, sy = bodyY - 8 + i * 4;
                cairo_move_to(cr, sx, sy);
                cairo_line_to(cr, sx + 8, sy + 5);
            }
            line(c, Colour::rgb(0x3b2616), 2.6);
            blob(c, {{bx - 6, bodyY + 2}, {bx + 10, bodyY - 2}, {bx + 16, bodyY + 2}, {bx, bodyY + 5}});
            c.fill(kWhite, 0.9);
        } else if (variant == "magpie") {
            // The white shoulder patch and the gloss on the wing.
            blob(c, {{bx - 14, bodyY - 6}, {bx + 4, bodyY - 10}, {bx + 18, bodyY + 2}, {bx, bodyY + 4}});
            c.fill(kWhite);
        } else if (variant == "crow") {
            gleam(c, bx + 8, bodyY - 2, 18, 3, 25, 0.2);  // the sheen on the folded wing
        } else if (variant == "seagull") {
            // Black wing tips with white spots reach over the tail.
            blob(c,
                 {{bx + 22, bodyY - 2}, {bx + 36, bodyY + 2}, {bx + 42, bodyY + 10}, {bx + 26, bodyY + 12}});
            c.fill(kBlack);
        }
    });
    if (variant == "seagull") {
        polygon(c, {{bx + 24, bodyY}, {bx + 60, bodyY + 20}, {bx + 52, bodyY + 22}, {bx + 22, bodyY + 12}});
        ink(c, kBlack, outline, lw);
        circle(c, bx + 46, bodyY + 16, 2.4);
        c.fill(kWhite);
    }

    // The head, its markings and the beak.
    head.fill(p.head);
    head.inside([&] {
        if (variant == "sparrow") {
            ellipse(c, headX + 6, headY + 8, 14, 10, -20);  // pale cheek
            c.fill(Colour::rgb(0xe4dcd0));
            ellipse(c, headX + 14, headY + 2, 10, 16, 0);  // chestnut nape
            c.fill(Colour::rgb(0xa05a2a));
            ellipse(c, headX - 6, headY + 18, 9, 8);  // black bib
            c.fill(kBlack);
        } else if (variant == "bluetit") {
            ellipse(c, headX + 2, headY + 7, 22, 13);  // white face
            c.fill(kWhite);
            cairo_move_to(cr, headX - 20, headY + 2);  // black stripe through the eye
            cairo_line_to(cr, headX + 20, headY + 4);
            line(c, Colour::rgb(0x1b2a5a), 4);
            ellipse(c, headX + 2, headY + 20, 20, 5);  // dark collar
            c.fill(Colour::rgb(0x1b2a5a));
            ellipse(c, headX - 8, headY + 17, 6, 4);
            c.fill(Colour::rgb(0x1b2a5a));
        } else if (variant == "seagull") {
            gleam(c, headX - 4, headY - 8, 8, 4, -20, 0.8);
        } else if (variant == "magpie" || variant == "crow") {
            gleam(c, headX - 2, headY - 10, 7, 3, -20, 0.25);
        }
    });

    const double beakY = headY + 2;
    const double beakTip = headX - headR - p.beakLength + 2;
    if (gull) {
        blob(c, {{headX - headR + 4, beakY - 4},
                 {beakTip + 4, beakY - 3},
                 {beakTip, beakY + 2},
                 {beakTip + 5, beakY + 5},
                 {headX - headR + 4, beakY + 4}});
        ink(c, p.beak, darker(p.beak, 0.35), lw * 0.8);
        circle(c, beakTip + 6, beakY + 3, 2.2);
        c.fill(Colour::rgb(0xe03a2a));
    } else {
        polygon(c, {{headX - headR + 5, beakY - p.beakDepth},
                    {beakTip, beakY + 1},
                    {headX - headR + 5, beakY + p.beakDepth}});
        ink(c, p.beak, darker(p.beak, 0.5), lw * 0.8);
    }
    eye(c, headX - 4, headY - 1, gull ? 3.2 : 3.6, gull ? Colour::rgb(0xf2d040) : kBlack);
}

void swallow(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 122, 100);
    const Colour blue = Colour::rgb(0x1f3a7a), red = Colour::rgb(0xc8321e), cream = Colour::rgb(0xfaf4ea);
    const double lw = 2.6;
    // Flying left, the near wing raised, the far wing swept down, the long forked tail streaming behind.
    blob(c, {{50, 56}, {70, 66}, {88, 84}, {104, 97}, {78, 84}, {56, 68}});
    const Shape farWing(c);
    blob(c, {{44, 48}, {58, 28}, {78, 12}, {106, 2}, {84, 22}, {66, 46}});
    const Shape nearWing(c);
    polygon(c, {{76, 48}, {120, 30}, {92, 52}, {121, 72}, {76, 60}});
    const Shape tail(c);
    ellipse(c, 52, 52, 30, 12, -6);
    const Shape body(c);
    circle(c, 27, 50, 13);
    const Shape head(c);
    for (const Shape* part : {&farWing, &tail, &body, &head, &nearWing}) part->trace();
    line(c, darker(blue, 0.5), lw * 2);
    farWing.fill(darker(blue, 0.2));
    tail.fill(blue);
    body.fill(blue);
    body.inside([&] {
        ellipse(c, 56, 64, 30, 9, -4);  // white belly
        c.fill(cream);
    });
    head.fill(blue);
    head.inside([&] {
        ellipse(c, 20, 58, 11, 9);  // red throat
        ellipse(c, 15, 45, 5, 4);   // red forehead
        c.fill(red);
    });
    nearWing.fill(blue);
    curve(c, {{52, 42}, {66, 26}, {90, 10}});
    line(c, lighter(blue, 0.3), 2);
    gleam(c, 30, 42, 6, 2.5, -20, 0.35);
    polygon(c, {{16, 47}, {7, 51}, {16, 53}});
    ink(c, kBlack, darker(blue, 0.5), lw * 0.6);
    eye(c, 25, 47, 3);
}

void heron(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 96, 100);
    const Colour grey = Colour::rgb(0x8f9aa8), pale = Colour::rgb(0xeceef2), wing = Colour::rgb(0x6c7786);
    const Colour legs = Colour::rgb(0xb89a5a), beak = Colour::rgb(0xf0b030);
    const double lw = 2.4;
    cairo_t* cr = c.cr();

    // Long thin legs and toes.
    cairo_move_to(cr, 44, 97);
    cairo_line_to(cr, 58, 97);
    cairo_move_to(cr, 62, 97);
    cairo_line_to(cr, 76, 97);
    line(c, darker(legs, 0.3), 2.6);
    cairo_move_to(cr, 56, 66);
    cairo_line_to(cr, 52, 97);
    cairo_move_to(cr, 66, 66);
    cairo_line_to(cr, 68, 97);
    tube(c, legs, 3.4, darker(legs, 0.3), 1.1);

    // The body, the S of the neck from the chest up to the head, and the head.
    blob(c, {{38, 50}, {58, 32}, {82, 38}, {95, 70}, {74, 68}, {50, 70}});
    const Shape body(c);
    ellipse(c, 32, 15, 10, 8, -10);
    const Shape head(c);
    body.trace();
    head.trace();
    const Colour outline = darker(grey, 0.55);
    line(c, outline, lw * 2);
    curve(c, {{46, 52}, {35, 40}, {40, 28}, {34, 16}});
    tube(c, pale, 14, outline, lw);
    body.fill(grey);
    head.fill(pale);
    // The folded wing and the dark streaks down the front of the neck.
    blob(c, {{50, 42}, {72, 38}, {92, 66}, {70, 62}});
    c.fill(wing);
    curve(c, {{44, 46}, {39, 38}, {40, 30}});
    line(c, Colour::rgb(0x3a3a44), 1.6);
    // The black crest and its plume.
    head.inside([&] {
        ellipse(c, 36, 10, 9, 3.5, 10);
        c.fill(kBlack);
    });
    curve(c, {{38, 11}, {48, 13}, {56, 20}});
    line(c, kBlack, 2);
    // The dagger beak.
    polygon(c, {{26, 12}, {1, 19}, {26, 19}});
    ink(c, beak, darker(beak, 0.4), lw * 0.7);
    eye(c, 30, 13, 2.4, Colour::rgb(0xf2d040));
}

void walrus(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 122, 100);
    const Colour brown = Colour::rgb(0xa96a48), pad = Colour::rgb(0xd9a77e), ivory = Colour::rgb(0xfff6e0);
    const Colour outline = darker(brown, 0.5);
    const double lw = 2.6;
    cairo_t* cr = c.cr();

    blob(c, {{22, 44}, {50, 22}, {84, 38}, {110, 70}, {118, 90}, {96, 95}, {40, 96}, {16, 80}});
    const Shape body(c);
    circle(c, 42, 40, 25);
    const Shape head(c);
    ellipse(c, 70, 91, 16, 6, -10);
    blob(c, {{108, 88}, {121, 80}, {119, 96}, {104, 97}});
    const Shape flippers(c);
    flippers.trace();
    body.trace();
    head.trace();
    line(c, outline, lw * 2);
    body.fill(brown);
    flippers.fill(darker(brown, 0.15));
    // Soft folds of the thick skin.
    curve(c, {{66, 46}, {74, 60}, {72, 74}});
    curve(c, {{84, 56}, {90, 70}, {88, 84}});
    line(c, darker(brown, 0.3), 2);
    gleam(c, 80, 44, 12, 5, 35, 0.25);
    head.fill(brown);
    gleam(c, 36, 22, 10, 5, -15, 0.3);

    // The two long tusks hang below the whisker pads.
    for (double tx : {34.0, 50.0}) {
        const double lean = (tx - 42) * 0.2;
        blob(c, {{tx - 4, 58}, {tx + 4, 58}, {tx + 2 + lean, 80}, {tx + lean, 94}, {tx - 2 + lean, 80}});
        ink(c, ivory, Colour::rgb(0x9a8a70), lw * 0.8);
    }
    // The whisker pads, freckled with bristles.
    ellipse(c, 34, 54, 11, 9);
    ellipse(c, 50, 54, 11, 9);
    c.fillPreserve(pad);
    c.stroke(darker(pad, 0.4), lw * 0.8);
    ellipse(c, 34, 54, 10, 8);
    ellipse(c, 50, 54, 10, 8);
    c.fill(pad);
    for (double sx : {28.0, 33.0, 38.0, 46.0, 51.0, 56.0})
        for (double sy : {52.0, 57.0}) circle(c, sx + (sy > 54 ? 1.5 : 0), sy, 1.0);
    c.fill(darker(pad, 0.55));
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            const double x0 = 42 + side * 16, y0 = 52 + i * 4;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x0 + side * 10, y0 - 3 + i * 4);
        }
    }
    line(c, Colour::rgb(0xf4e8d0), 1.2);
    // Nostrils and small eyes.
    ellipse(c, 38, 45, 2, 1.2, 20);
    ellipse(c, 46, 45, 2, 1.2, -20);
    c.fill(darker(brown, 0.6));
    eye(c, 32, 34, 3.2);
    eye(c, 52, 34, 3.2);
}

// The large pictures of "find the same" peek in by their right edge and must fill their frames: the
// creatures face right, head first, drawn round and full as a picture book draws them.

void caterpillar(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 180, 100);
    const Colour green = Colour::rgb(0x8cc63f), spot = Colour::rgb(0xf7d23a), foot = Colour::rgb(0x3f7a2a);
    const Colour outline = darker(green, 0.5);
    const double lw = 3;
    cairo_t* cr = c.cr();
    struct Segment {
        double x, y, r;
    };
    // Round segments from the tail to the neck, rising and falling as it crawls, each on a pair of feet.
    constexpr Segment kSegments[] = {{24, 68, 21}, {54, 62, 25}, {86, 68, 25}, {116, 62, 25}};
    for (const Segment& s : kSegments)
        for (double dx : {-9.0, 9.0}) c.roundedRect(s.x + dx - 4, s.y + s.r - 10, 8, 16, 4);
    ink(c, foot, darker(foot, 0.5), lw * 0.8);
    for (const Segment& s : kSegments) {
        circle(c, s.x, s.y, s.r);
        ink(c, green, outline, lw);
        circle(c, s.x, s.y - s.r * 0.5, s.r * 0.24);
        c.fill(spot);
        gleam(c, s.x - s.r * 0.35, s.y - s.r * 0.2, s.r * 0.22, s.r * 0.12, -40, 0.45);
    }
    // Feelers, then the big round head with a friendly face.
    curve(c, {{138, 24}, {130, 12}, {124, 6}});
    curve(c, {{158, 22}, {164, 11}, {170, 6}});
    line(c, outline, lw);
    circle(c, 124, 6, 4.5);
    circle(c, 170, 6, 4.5);
    ink(c, Colour::rgb(0xe8453c), darker(Colour::rgb(0xe8453c), 0.5), lw * 0.6);
    circle(c, 147, 48, 31);
    ink(c, lighter(green, 0.15), outline, lw);
    gleam(c, 134, 30, 9, 5, -35, 0.5);
    eye(c, 146, 42, 5.5);
    eye(c, 164, 42, 5.5);
    ellipse(c, 168, 56, 5, 3);
    c.fill(Colour::rgb(0xf08a8a), 0.8);
    cairo_move_to(cr, 146, 58);
    cairo_curve_to(cr, 150, 66, 160, 66, 164, 60);
    line(c, outline, lw * 0.8);
}

void whale(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 133, 100);
    const Colour blue = Colour::rgb(0x3f86cf), belly = Colour::rgb(0xd4e9f8), spray = Colour::rgb(0x9fd8f4);
    const Colour outline = darker(blue, 0.5);
    const double lw = 3;
    cairo_t* cr = c.cr();
    // The spout from the blowhole, fanning out into drops.
    for (const Point tip : {Point{90, 8}, Point{102, 2}, Point{114, 8}}) {
        curve(c, {{102, 28}, {102 + (tip.x - 102) * 0.3, 14}, tip});
        tube(c, spray, 5, darker(spray, 0.45), 1.2);
    }
    for (const Point drop : {Point{84, 12}, Point{120, 12}, Point{80, 20}, Point{124, 20}}) circle(c, drop.x, drop.y, 2.8);
    ink(c, spray, darker(spray, 0.45), 1.2);
    // The tail raised behind, its two flukes spread.
    blob(c, {{30, 64}, {16, 48}, {3, 30}, {16, 32}, {24, 40}, {28, 24}, {40, 18}, {36, 40}, {40, 60}});
    ink(c, darker(blue, 0.12), outline, lw);
    // The long round body, head first, the pale grooved throat beneath.
    blob(c, {{131, 60}, {126, 38}, {104, 26}, {72, 28}, {44, 40}, {28, 56}, {30, 68}, {52, 80}, {80, 94},
             {110, 94}, {127, 80}});
    const Shape body(c);
    body.ink(blue, outline, lw);
    body.inside([&] {
        blob(c, {{132, 70}, {110, 74}, {80, 74}, {56, 82}, {80, 100}, {132, 100}});
        c.fill(belly);
        for (double y = 80; y < 100; y += 5) curve(c, {{126, y}, {100, y}, {76, 86 + (y - 80) * 0.8}});
        line(c, darker(belly, 0.25), 1.6);
    });
    gleam(c, 86, 34, 18, 4, -8, 0.45);
    // The flipper, the eye and the long smile.
    blob(c, {{88, 78}, {72, 96}, {80, 98}, {98, 84}});
    ink(c, darker(blue, 0.15), outline, lw * 0.8);
    eye(c, 110, 58, 4.5);
    cairo_move_to(cr, 131, 68);
    cairo_curve_to(cr, 122, 72, 112, 72, 104, 70);
    line(c, outline, lw * 0.8);
}

void polarBear(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 141, 100);
    const Colour fur = Colour::rgb(0xf6f8fa), shade = Colour::rgb(0xd5dee8), outline = Colour::rgb(0x7f8fa2);
    const double lw = 3;
    cairo_t* cr = c.cr();
    // The far legs in shadow, the body, then the near legs in front.
    c.roundedRect(28, 56, 18, 40, 8);
    c.roundedRect(82, 56, 18, 40, 8);
    ink(c, shade, outline, lw);
    circle(c, 9, 44, 6);
    ink(c, fur, outline, lw);
    blob(c, {{6, 54}, {18, 30}, {58, 22}, {98, 24}, {116, 40}, {112, 66}, {76, 76}, {24, 74}});
    const Shape body(c);
    body.ink(fur, outline, lw);
    body.inside([&] {
        ellipse(c, 60, 86, 60, 16);
        c.fill(shade, 0.7);
    });
    c.roundedRect(8, 58, 21, 40, 9);
    c.roundedRect(94, 58, 21, 40, 9);
    ink(c, fur, outline, lw);
    for (double x : {12.0, 98.0}) {
        cairo_move_to(cr, x + 5, 98);
        cairo_line_to(cr, x + 5, 93);
        cairo_move_to(cr, x + 11, 98);
        cairo_line_to(cr, x + 11, 93);
    }
    line(c, outline, lw * 0.6);
    // The head reaching forward: small round ears, a long muzzle, the black nose at its tip.
    circle(c, 108, 22, 7.5);
    circle(c, 124, 19, 7.5);
    ink(c, fur, outline, lw);
    circle(c, 108, 22, 3.5);
    circle(c, 124, 19, 3.5);
    c.fill(shade);
    blob(c, {{98, 40}, {104, 24}, {120, 18}, {132, 26}, {140, 38}, {138, 50}, {122, 58}, {104, 54}});
    ink(c, fur, outline, lw);
    ellipse(c, 136, 39, 4.5, 3.6);
    c.fill(kBlack);
    eye(c, 121, 33, 3.4);
    cairo_move_to(cr, 136, 46);
    cairo_curve_to(cr, 132, 50, 126, 50, 122, 48);
    line(c, outline, lw * 0.7);
    gleam(c, 60, 32, 22, 5, -4, 0.9);
}

void fox(const Canvas& c, double w, double h, std::string_view) {
    Frame frame(c, w, h, 144, 100);
    const Colour orange = Colour::rgb(0xef7a22), cream = Colour::rgb(0xfff4e4), sock = Colour::rgb(0x3a2a26);
    const Colour outline = darker(orange, 0.5);
    const double lw = 3;
    cairo_t* cr = c.cr();
    auto leg = [&](double x, Colour fur) {
        c.roundedRect(x, 56, 12, 40, 6);
        const Shape shape(c);
        shape.ink(fur, outline, lw);
        shape.inside([&] { c.fillRect(x - 2, 80, 16, 20, sock); });
    };
    leg(40, darker(orange, 0.2));
    leg(94, darker(orange, 0.2));
    // The big bushy tail swept up behind, its tip white.
    blob(c, {{50, 50}, {34, 36}, {16, 22}, {2, 20}, {2, 40}, {12, 60}, {32, 70}, {52, 66}});
    const Shape tail(c);
    tail.ink(orange, outline, lw);
    tail.inside([&] {
        circle(c, 2, 26, 15);
        c.fill(cream);
    });
    tail.trace();
    line(c, outline, lw);
    blob(c, {{36, 52}, {50, 32}, {90, 30}, {112, 40}, {114, 64}, {92, 74}, {50, 74}});
    const Shape body(c);
    body.ink(orange, outline, lw);
    body.inside([&] {
        ellipse(c, 104, 64, 16, 14);
        c.fill(cream);
    });
    gleam(c, 70, 38, 18, 3.5, -4, 0.4);
    leg(52, orange);
    leg(104, orange);
    // The head: tall pointed ears, white cheeks, a long muzzle ending in a black nose.
    for (double x : {104.0, 120.0}) {
        polygon(c, {{x - 2, 30}, {x + 2, 4}, {x + 14, 26}});
        ink(c, orange, outline, lw);
        polygon(c, {{x + 2, 26}, {x + 3, 12}, {x + 9, 25}});
        c.fill(sock);
    }
    blob(c, {{100, 40}, {106, 26}, {122, 22}, {132, 30}, {143, 44}, {134, 52}, {118, 56}, {104, 52}});
    const Shape head(c);
    head.ink(orange, outline, lw);
    head.inside([&] {
        blob(c, {{104, 48}, {120, 44}, {142, 46}, {134, 60}, {106, 60}});
        c.fill(cream);
    });
    head.trace();
    line(c, outline, lw);
    circle(c, 141, 44, 3.4);
    c.fill(sock);
    eye(c, 122, 35, 3.4);
    cairo_move_to(cr, 136, 50);
    cairo_line_to(cr, 128, 52);
    line(c, outline, lw * 0.6);
}

}  // namespace makeassets::drawn
