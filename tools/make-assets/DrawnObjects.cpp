#include <algorithm>
#include <cmath>

#include "Drawn.h"

namespace makeassets::drawn {

void basket(const Canvas& c, double w, double h, std::string_view) {
    const Frame frame(c, w, h, 125, 100);
    const Colour wicker = Colour::rgb(0xdda15e), shade = darker(wicker, 0.3), outline = darker(wicker, 0.55);
    // The handle behind the body, a thick band of wicker.
    cairo_new_path(c.cr());
    curve(c, {{22, 52}, {30, 14}, {62, 4}, {95, 14}, {103, 52}});
    tube(c, wicker, 9, outline, 2);

    blob(c, {{6, 44}, {62, 40}, {119, 44}, {104, 94}, {62, 98}, {21, 94}});
    const Shape body(c);
    body.ink(wicker, outline, 3);
    body.inside([&] {
        // Woven rows, every other one a shade darker, crossed by the stakes.
        for (int row = 0; row < 6; ++row)
            if (row % 2) c.fillRect(0, 52 + row * 8, 125, 8, shade);
        for (double x = 14; x < 120; x += 14) {
            cairo_new_path(c.cr());
            cairo_move_to(c.cr(), x, 46);
            cairo_line_to(c.cr(), 62 + (x - 62) * 0.8, 100);
            line(c, outline, 2, 0.6);
        }
    });
    // The rim, a rounded band across the top.
    cairo_new_path(c.cr());
    c.roundedRect(3, 38, 119, 14, 7);
    ink(c, lighter(wicker, 0.25), outline, 3);
}

void present(const Canvas& c, double w, double h, std::string_view) {
    // Drawn straight into its box rather than fitted: the comparing page stretches one present wide and
    // squeezes another narrow, and the two must differ in width only. So the box, lid and ribbon take the
    // box's height as it is, and the bow shrinks only where a narrow box has no room for it.
    const Colour paper = Colour::rgb(0xf4a62a), ribbon = Colour::rgb(0xd62839);
    const Colour paperLine = darker(paper, 0.5), ribbonLine = darker(ribbon, 0.5);
    const double stroke = std::max(1.5, h * 0.025), cx = w / 2;
    const double bow = std::min(h * 0.2, w * 0.4), lidTop = bow * 1.1, lidHeight = h * 0.16;
    const double band = std::min(h * 0.12, w * 0.3);
    auto shape = [&](auto&& path, Colour fill, Colour outline) {
        cairo_new_path(c.cr());
        path();
        ink(c, fill, outline, stroke);
    };
    for (const double side : {-1.0, 1.0})
        shape([&] { ellipse(c, cx + side * bow * 0.55, lidTop - bow * 0.45, bow * 0.6, bow * 0.42, side * 25); },
              ribbon, ribbonLine);
    const double boxTop = lidTop + lidHeight * 0.8, inset = w * 0.06 + stroke;
    shape([&] { c.roundedRect(inset, boxTop, w - 2 * inset, h - boxTop - stroke, stroke); }, paper, paperLine);
    shape([&] { cairo_rectangle(c.cr(), cx - band / 2, boxTop, band, h - boxTop - stroke); }, ribbon, ribbonLine);
    shape([&] { c.roundedRect(stroke, lidTop, w - 2 * stroke, lidHeight, stroke); }, lighter(paper, 0.2), paperLine);
    shape([&] { cairo_rectangle(c.cr(), cx - band / 2, lidTop, band, lidHeight); }, ribbon, ribbonLine);
    shape([&] { circle(c, cx, lidTop, bow * 0.28); }, ribbon, ribbonLine);
}

// A trumpet raised to play, its bell turned up and towards us so that its open mouth shows: a trumpet
// seen from the side is thin, and the find-the-same page gives it a tall frame to fill and to peek in by.
// Notes rise in the room above the mouthpiece.
void trumpet(const Canvas& c, double w, double h, std::string_view) {
    const Frame frame(c, w, h, 84, 100);
    const Colour brass = Colour::rgb(0xf4b92c), outline = darker(brass, 0.5), note = Colour::rgb(0x4a5ad8);
    cairo_t* cr = c.cr();
    const double lw = 2.2;
    auto quaver = [&](double x, double y, double s) {
        ellipse(c, x, y, s * 0.62, s * 0.46, -25);
        c.rect(x + s * 0.42, y - s * 2, s * 0.26, s * 2);
        c.fill(note);
        curve(c, {{x + s * 0.55, y - s * 1.95}, {x + s * 1.2, y - s * 1.4}, {x + s * 1.1, y - s * 0.7}});
        line(c, note, s * 0.3);
    };
    quaver(6, 40, 7);
    quaver(17, 16, 6);

    // Drawn along its axis, from the mouthpiece (left) to the middle of the bell's mouth (the origin).
    cairo_save(cr);
    cairo_translate(cr, 52.7, 31);
    cairo_rotate(cr, -50.8 * M_PI / 180);
    // The loop under the valves and the lead pipe, then the valves with their buttons, the mouthpiece.
    c.roundedRect(-58, -2, 26, 20, 8);
    line(c, outline, 12);
    c.roundedRect(-58, -2, 26, 20, 8);
    line(c, brass, 8);
    cairo_move_to(cr, -64, 0);
    cairo_line_to(cr, -34, 0);
    tube(c, brass, 9, outline, lw / 2);
    for (double x : {-55.0, -46.0, -37.0}) {
        c.roundedRect(x - 4, -9, 8, 28, 3);
        ink(c, brass, outline, lw);
        c.rect(x - 1.6, -14, 3.2, 5);
        c.fill(outline);
        c.roundedRect(x - 5, -18, 10, 4.5, 2.2);
        ink(c, lighter(brass, 0.3), outline, lw);
    }
    polygon(c, {{-70, -6.5}, {-63, -3.5}, {-63, 3.5}, {-70, 6.5}});
    ink(c, lighter(brass, 0.2), outline, lw);
    // The bell flares from the pipe to a wide rim; inside the rim its mouth shows, dark and deep.
    cairo_new_path(cr);
    cairo_move_to(cr, -34, -5);
    cairo_curve_to(cr, -18, -5.5, -6, -16, 0, -34);
    cairo_line_to(cr, 0, 34);
    cairo_curve_to(cr, -6, 16, -18, 5.5, -34, 5);
    cairo_close_path(cr);
    ink(c, brass, outline, lw);
    gleam(c, -15, -5.5, 10, 1.6, -6, 0.7);
    ellipse(c, 0, 0, 23, 34);
    ink(c, lighter(brass, 0.25), outline, lw);
    ellipse(c, 1.5, 0, 18, 28);
    c.fill(darker(brass, 0.3));
    ellipse(c, 4, 2, 10, 16);
    c.fill(darker(brass, 0.5));
    gleam(c, -7, -15, 3, 9, 20, 0.7);
    cairo_restore(cr);
}

}  // namespace makeassets::drawn
