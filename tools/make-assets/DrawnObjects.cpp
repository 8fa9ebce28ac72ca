#include <algorithm>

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

}  // namespace makeassets::drawn
