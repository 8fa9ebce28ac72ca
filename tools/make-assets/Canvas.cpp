/*
 * Owns a cairo surface together with its drawing context and offers shapes, text and emoji on top
 * of them. Shape methods only add to the context's current path; a fill or stroke then paints that
 * path and clears it, unless the preserving variant is used. Drawing methods are const because
 * they change the cairo objects behind the pointers, not the members. Failures to create, read or
 * write a picture are thrown as exceptions.
 */
#include "Canvas.h"

#include "EmojiFont.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace makeassets {

Canvas::Canvas(int width, int height)
    : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// Takes over the caller's reference to the surface, which the destructor releases. Cairo reports
// failure through an object with an error status, not a null pointer, so the initialisers can run
// before the status is tested.
Canvas::Canvas(cairo_surface_t* surface)
    : mSurface(surface),
      mCr(cairo_create(surface)),
      mWidth(cairo_image_surface_get_width(surface)),
      mHeight(cairo_image_surface_get_height(surface)) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot create a picture: ") +
                                 cairo_status_to_string(cairo_surface_status(surface)));
}

Canvas Canvas::fromPng(const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    // The status is read before the surface is destroyed, and tested here so that the message can
    // name the file.
    const cairo_status_t status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
    }
    return Canvas(surface);
}

Canvas::Canvas(Canvas&& other) noexcept
    : mSurface(other.mSurface), mCr(other.mCr), mWidth(other.mWidth), mHeight(other.mHeight) {
    // Emptying the source keeps its destructor from releasing the same objects a second time.
    other.mSurface = nullptr;
    other.mCr = nullptr;
}

Canvas::~Canvas() {
    if (mCr) cairo_destroy(mCr);
    if (mSurface) cairo_surface_destroy(mSurface);
}

void Canvas::writePng(const std::filesystem::path& file) const {
    // Completes any pending drawing before the pixels are read.
    cairo_surface_flush(mSurface);
    const cairo_status_t status = cairo_surface_write_to_png(mSurface, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
}

void Canvas::rect(double x, double y, double w, double h) const {
    cairo_rectangle(mCr, x, y, w, h);
}

void Canvas::roundedRect(double x, double y, double w, double h, double radius) const {
    // The radius is limited to half the shorter side, so the corners cannot overlap: a 100x40 box
    // asked for 30 gets 20.
    const double r = std::min(radius, std::min(w, h) / 2);
    // Starts without a current point; otherwise a line would run from the previous shape to the
    // first arc. Cairo joins successive arcs with straight lines, which form the sides, and
    // closing the path adds the top edge.
    cairo_new_sub_path(mCr);
    cairo_arc(mCr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(mCr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(mCr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(mCr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(mCr);
}

// Leaves the path in place, so the same outline can be stroked afterwards.
void Canvas::fillPreserve(Colour c, double alpha) const {
    cairo_set_source_rgba(mCr, c.r, c.g, c.b, alpha);
    cairo_fill_preserve(mCr);
}

void Canvas::fill(Colour c, double alpha) const {
    cairo_set_source_rgba(mCr, c.r, c.g, c.b, alpha);
    cairo_fill(mCr);
}

// The line is centred on the path, so half its width falls outside the shape.
void Canvas::stroke(Colour c, double lineWidth, double alpha) const {
    cairo_set_source_rgba(mCr, c.r, c.g, c.b, alpha);
    cairo_set_line_width(mCr, lineWidth);
    cairo_stroke(mCr);
}

void Canvas::fillRect(double x, double y, double w, double h, Colour c, double alpha) const {
    rect(x, y, w, h);
    fill(c, alpha);
}

void Canvas::verticalGradient(double x, double y, double w, double h, Colour top, Colour bottom) const {
    // Both ends have x = 0, so the colour changes with y alone.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
    rect(x, y, w, h);
    cairo_set_source(mCr, pattern);
    cairo_fill(mCr);
    // The context holds its own reference to the pattern, so only the local one is dropped here.
    cairo_pattern_destroy(pattern);
}

void Canvas::textPath(std::string_view text, double cx, double cy, double size, bool bold,
                      double maxWidth) const {
    // Cairo needs a null-terminated string, which a string_view does not promise.
    const std::string s(text);
    cairo_select_font_face(mCr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(mCr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(mCr, s.c_str(), &extents);
    // A limit of 0 means none. Size 40 with an advance of 200 and a limit of 100 becomes size 20,
    // and the text is measured again because the centring below needs the new extents.
    if (maxWidth > 0 && extents.x_advance > maxWidth) {
        cairo_set_font_size(mCr, size * maxWidth / extents.x_advance);
        cairo_text_extents(mCr, s.c_str(), &extents);
    }
    // Centres the visible ink, not the advance box. With cx = 100, a bearing of 2 and a width of
    // 40, the text starts at 78 and its ink covers 80 to 120.
    cairo_move_to(mCr, cx - extents.x_bearing - extents.width / 2,
                  cy - extents.y_bearing - extents.height / 2);
    cairo_text_path(mCr, s.c_str());
}

void Canvas::text(std::string_view text, double cx, double cy, double size, Colour c, bool bold,
                  double maxWidth) const {
    // Drops any leftover path, which would otherwise be filled along with the text.
    cairo_new_path(mCr);
    textPath(text, cx, cy, size, bold, maxWidth);
    fill(c);
}

void Canvas::label(std::string_view text, double cx, double cy, double size, Colour c,
                   double maxWidth) const {
    cairo_new_path(mCr);
    textPath(text, cx, cy, size, true, maxWidth);
    // Round joins prevent spikes at sharp letter corners.
    cairo_set_line_join(mCr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(mCr, 1, 1, 1);
    cairo_set_line_width(mCr, std::max(2.0, size / 6));
    // The outline goes first and keeps the path; the fill then covers its inner half. At size 24
    // the line is 4 wide, of which 2 show outside the letter.
    cairo_stroke_preserve(mCr);
    fill(c);
}

void Canvas::emoji(std::string_view sequence, double x, double y, double w, double h, bool stretch) const {
    const EmojiSprite& sprite = EmojiFont::shared().sprite(sequence);
    // The font is one bitmap strike: a glyph drawn past its own pixels would be blurred, so a box larger
    // than the glyph gets it at its own size, centred. Measured in device pixels, so that the rule holds
    // whatever transform a picture, its pose or its layer adds.
    double sx = w / sprite.width, sy = h / sprite.height;
    // The smaller factor fits both sides: a 100x100 glyph in a 200x100 box gets 1, not 2.
    if (!stretch) sx = sy = std::min(sx, sy);
    double ax = 1, ay = 0, bx = 0, by = 1;
    cairo_user_to_device_distance(mCr, &ax, &ay);
    cairo_user_to_device_distance(mCr, &bx, &by);
    const double device = std::max({sx * std::hypot(ax, ay), sy * std::hypot(bx, by), 1e-9});
    // Both factors shrink by the same amount, which keeps the proportions. A 100x100 glyph in a
    // 100x100 box under a twofold transform has device = 2, so it is drawn 50 units wide, which is
    // 100 device pixels.
    if (device > 1) sx /= device, sy /= device;
    // Confines the translation, scale and source set below to this glyph. The current path is not
    // part of the saved state, so it should be empty on entry.
    cairo_save(mCr);
    cairo_translate(mCr, x + (w - sprite.width * sx) / 2, y + (h - sprite.height * sy) / 2);
    cairo_scale(mCr, sx, sy);
    cairo_set_source_surface(mCr, sprite.surface, 0, 0);
    // A box filter when scaling down: every source pixel is averaged and no weight is negative. Filters
    // with negative lobes ring at the glyph's outline and leave colour brighter than its own alpha, which
    // comes out of the PNG as stray pixels of wrong colour.
    cairo_pattern_set_filter(cairo_get_source(mCr), CAIRO_FILTER_GOOD);
    cairo_rectangle(mCr, 0, 0, sprite.width, sprite.height);
    cairo_fill(mCr);
    cairo_restore(mCr);
}

}  // namespace makeassets
