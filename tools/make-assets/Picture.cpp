/*
 * Turns a short text into layers and paints them through cairo, in colour, as a shadow or as a
 * colouring page. parse checks the text up front and throws on faults. paint then picks the
 * finish, paintLayers applies roles and the pose, and paintArt fits a single layer into its box.
 * Shadows and colouring pages are first drawn into a cairo group, whose alpha then serves as a
 * stencil.
 */
#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Drawing.h"

namespace makeassets {
namespace {

const Colour kShadow = Colour::rgb(0x2c3150);
const Colour kLine = Colour::rgb(0x6e7088);

[[noreturn]] void fault(std::string_view text, std::string_view why) {
    throw std::runtime_error("picture \"" + std::string(text) + "\": " + std::string(why));
}

PictureLayer parseLayer(std::string_view whole, std::string_view part) {
    std::istringstream in{std::string(part)};
    PictureLayer layer;
    std::string token;
    if (!(in >> token)) fault(whole, "empty layer");
    layer.drawing = token.front() == '#';
    layer.art = layer.drawing ? token.substr(1) : token;
    // The result is dropped: the lookup makes an unknown name fail at parsing, not halfway through
    // painting.
    if (layer.drawing) Drawings::find(layer.art);
    while (in >> token) {
        if (token.front() == '@') {
            char comma[3];
            std::istringstream box(token.substr(1));
            if (!(box >> layer.x0 >> comma[0] >> layer.y0 >> comma[1] >> layer.x1 >> comma[2] >> layer.y1) ||
                layer.x1 <= layer.x0 || layer.y1 <= layer.y0)
                fault(whole, "bad box " + token);
        } else if (token.starts_with("rot=")) {
            std::istringstream angle(token.substr(4));
            // The end-of-text test rejects leftovers: "rot=15x" yields 15 but leaves the x unread.
            if (!(angle >> layer.angle) || !angle.eof()) fault(whole, "bad angle " + token);
        } else if (token == "flip") {
            layer.mirror = true;
        } else if (token == "stretch") {
            layer.stretch = true;
        } else if (token == "still") {
            layer.still = true;
        } else if (token == "slot") {
            layer.role = LayerRole::Slot;
        } else if (token == "done") {
            layer.role = LayerRole::Done;
        } else {
            fault(whole, "unknown option " + token);
        }
    }
    return layer;
}

void paintArt(const Canvas& canvas, const PictureLayer& layer, double w, double h) {
    cairo_t* cr = canvas.cr();
    const double bx = layer.x0 * w, by = layer.y0 * h, bw = (layer.x1 - layer.x0) * w,
                 bh = (layer.y1 - layer.y0) * h;
    cairo_save(cr);
    // With the origin at the box's centre, turning and mirroring keep the art in place. The
    // mirror, set last, acts on the art first, so an angle turns the same way with or without it.
    cairo_translate(cr, bx + bw / 2, by + bh / 2);
    cairo_rotate(cr, layer.angle * M_PI / 180);
    if (layer.mirror) cairo_scale(cr, -1, 1);
    if (!layer.drawing) {
        canvas.emoji(layer.art, -bw / 2, -bh / 2, bw, bh, layer.stretch);
    } else {
        const Drawing& drawing = Drawings::find(layer.art);
        // The largest size of this aspect that fits: a 100 x 90 box and aspect 2 give 100 x 50.
        double dw = std::min(bw, bh * drawing.aspect), dh = dw / drawing.aspect;
        if (layer.stretch) dw = bw, dh = bh;
        cairo_translate(cr, -dw / 2, -dh / 2);
        // cairo_save and cairo_restore leave the path alone, so remains of an earlier one would
        // join this drawing.
        cairo_new_path(cr);
        drawing.draw(canvas, dw, dh, drawing.variant);
    }
    cairo_restore(cr);
}

// Paints the current group's picture as one flat colour through its own alpha.
void maskWith(cairo_t* cr, cairo_pattern_t* picture, Colour colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
    cairo_mask(cr, picture);
}

}  // namespace

Picture Picture::parse(std::string_view text) {
    Picture picture;
    std::size_t start = 0;
    // Reaching text.size() still counts as a part, so an empty text or a trailing ';' faults as an
    // empty layer. Without a further ';', end is the size and start passes it, which ends the
    // loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        picture.mLayers.push_back(parseLayer(text, text.substr(start, end - start)));
        start = end + 1;
    }
    return picture;
}

bool Picture::hasRoles() const {
    return std::any_of(mLayers.begin(), mLayers.end(),
                       [](const PictureLayer& l) { return l.role != LayerRole::Always; });
}

void Picture::paintLayers(const Canvas& canvas, double w, double h, const Pose& pose, bool done,
                          bool slotsAsShadow) const {
    cairo_t* cr = canvas.cr();
    for (const PictureLayer& layer : mLayers) {
        if (layer.role == LayerRole::Done && !done) continue;
        const bool shadow = slotsAsShadow && layer.role == LayerRole::Slot && !done;
        cairo_save(cr);
        if (!layer.still) {
            // Scaling and turning happen about the bottom centre: at height 100, scaleY 0.95 moves
            // the top from 0 to 5 while the bottom stays at 100.
            cairo_translate(cr, w / 2 + pose.dx * w, h + pose.dy * h);
            cairo_rotate(cr, pose.angle * M_PI / 180);
            cairo_scale(cr, pose.scaleX, pose.scaleY);
            cairo_translate(cr, -w / 2, -h);
        }
        // Grouping gives the whole layer one even alpha, where overlapping parts shadowed singly
        // would darken each other.
        if (shadow) cairo_push_group(cr);
        paintArt(canvas, layer, w, h);
        if (shadow) {
            cairo_pattern_t* art = cairo_pop_group(cr);
            maskWith(cr, art, kShadow, 0.35);
            cairo_pattern_destroy(art);
        }
        cairo_restore(cr);
    }
}

void Picture::paint(const Canvas& canvas, double w, double h, const Pose& pose, Finish finish,
                    bool done) const {
    cairo_t* cr = canvas.cr();
    if (finish == Finish::Coloured) {
        paintLayers(canvas, w, h, pose, done, true);
        return;
    }
    cairo_push_group(cr);
    // These finishes show every layer in full, whatever its role or the caller's done.
    paintLayers(canvas, w, h, pose, true, false);
    cairo_pattern_t* art = cairo_pop_group(cr);
    if (finish == Finish::Shadow) {
        maskWith(cr, art, kShadow, 0.35);
    } else {
        // A line around the picture: its silhouette stamped in grey a little to every side, then white
        // over it, then a faint grey print of the picture so the child still sees what to colour.
        const double t = std::max(1.5, std::min(w, h) / 70);
        for (int i = 0; i < 12; ++i) {
            cairo_save(cr);
            cairo_translate(cr, t * std::cos(i * M_PI / 6), t * std::sin(i * M_PI / 6));
            maskWith(cr, art, kLine, 1);
            cairo_restore(cr);
        }
        // Covers the inside of the twelve stamps, leaving a rim about t wide.
        maskWith(cr, art, Colour::rgb(0xffffff), 1);
        cairo_push_group(cr);
        cairo_set_source(cr, art);
        cairo_paint(cr);
        // Grey has no saturation, so this drains the colour but keeps the brightness. The group
        // confines it to the picture, and popping the group restores the operator.
        cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
        maskWith(cr, art, Colour::rgb(0x808080), 1);
        cairo_pattern_t* grey = cairo_pop_group(cr);
        cairo_set_source(cr, grey);
        cairo_paint_with_alpha(cr, 0.4);
        cairo_pattern_destroy(grey);
    }
    cairo_pattern_destroy(art);
}

}  // namespace makeassets
