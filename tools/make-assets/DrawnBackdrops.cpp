/*
 * Paints one card in three stages. The variant name picks a row of colours and a horizon from a
 * table, the sky gradient and ground are painted inside a rounded clip, and a white frame is
 * stroked once the clip is gone.
 */
#include "DrawnBackdrops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace makeassets {
namespace {

struct Backdrop {
    std::string_view name;
    std::uint32_t skyTop, skyBottom, ground, groundEdge;
    double horizon;  // fraction of the height where the ground starts
};

constexpr Backdrop kBackdrops[] = {
    {"winter", 0xb8dcf5, 0xe8f4fc, 0xffffff, 0xd0e2f0, 0.68},
    {"spring", 0x8ecff5, 0xd8f0ff, 0x8fd46a, 0x6ab84a, 0.7},
    {"summer", 0x4ab4f0, 0xa8e0ff, 0xf5d98a, 0xe0bc62, 0.72},
    {"autumn", 0xc8d4dc, 0xf0e4cc, 0xd09a4a, 0xb07a32, 0.72},
    {"day", 0x5ab8f5, 0xc0e8ff, 0x7fcc5a, 0x5aae3c, 0.8},
    {"night", 0x141a4a, 0x34407a, 0x2a5a3a, 0x1e4a2c, 0.8},
    {"room", 0xfde8c8, 0xfff4e2, 0xd8a872, 0xc08a55, 0.78},
};

}  // namespace

void drawBackdrop(const Canvas& c, double w, double h, std::string_view variant) {
    const auto* b = std::find_if(std::begin(kBackdrops), std::end(kBackdrops),
                                 [&](const Backdrop& d) { return d.name == variant; });
    // The lookup comes before any drawing, so an unknown name throws with the canvas untouched.
    if (b == std::end(kBackdrops)) throw std::runtime_error("no backdrop " + std::string(variant));
    cairo_t* cr = c.cr();
    // The margin leaves room for the outer half of the frame: at 400 by 300, m is 3.6 and the
    // frame is 6 wide, reaching 3 beyond its path.
    const double r = std::min(w, h) * 0.08, m = std::max(2.0, std::min(w, h) * 0.012);
    cairo_save(cr);
    c.roundedRect(m, m, w - 2 * m, h - 2 * m, r);
    cairo_clip(cr);
    c.verticalGradient(0, 0, w, h, Colour::rgb(b->skyTop), Colour::rgb(b->skyBottom));
    // A gently rolling ground line.
    const double y = h * b->horizon;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, w * 0.3, y - h * 0.05, w * 0.6, y + h * 0.04, w, y - h * 0.02);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    c.fillPreserve(Colour::rgb(b->ground));
    c.stroke(Colour::rgb(b->groundEdge), std::max(2.0, h * 0.012));
    cairo_restore(cr);
    // The path is built again because clipping used it up, and after the restore so that the clip
    // cannot shave the frame.
    c.roundedRect(m, m, w - 2 * m, h - 2 * m, r);
    c.stroke(Colour::rgb(0xffffff), std::max(3.0, std::min(w, h) * 0.02));
}

}  // namespace makeassets
