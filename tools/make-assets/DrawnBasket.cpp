#include "DrawnBasket.h"

#include "DrawnStyle.h"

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

}  // namespace makeassets::drawn
