/*
 * Records circles in groups, one group per fill, and replays them on a Canvas. beginFill() starts
 * a group and drawCircle() adds to the one openGroup() chooses, so the order of calls decides
 * which circles share a fill. Groups are painted in the order recorded, each one's fill before its
 * strokes.
 */
#include "host/display/Graphics.h"

#include <cmath>

#include "host/display/Bounds.h"
#include "host/display/Canvas.h"

namespace host {

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    if (std::isnan(thickness))
        mLine.reset();
    else
        mLine = Line{thickness, {color, alpha}};
    ++mVersion;
}

Graphics::Group& Graphics::openGroup() {
    // After endFill() the last group still has its fill, so the next circle starts a group without
    // one; further circles join that group until another fill begins.
    if (mGroups.empty() || (mGroups.back().fill && !mFillOpen)) mGroups.emplace_back();
    return mGroups.back();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    endFill();
    mGroups.push_back({Paint{color, alpha}, {}});
    mFillOpen = true;
    ++mVersion;
}

void Graphics::drawCircle(double x, double y, double radius) {
    // Copies the current line style, so a later lineStyle() leaves this circle as it is.
    openGroup().circles.push_back({x, y, radius, mLine});
    ++mVersion;
}

void Graphics::endFill() {
    mFillOpen = false;
    ++mVersion;
}

void Graphics::clear() {
    mGroups.clear();
    mLine.reset();
    mFillOpen = false;
    ++mVersion;
}

geom::Rectangle Graphics::bounds() const {
    geom::Rectangle all;
    for (const Group& group : mGroups)
        for (const Circle& c : group.circles) {
            // Half the stroke lies outside the outline. Lines thinner than 1 count as 1: radius 10
            // with a hairline reaches 10.5.
            double r = c.radius + (c.line ? std::max(c.line->thickness, 1.0) / 2 : 0);
            all = united(all, {c.x - r, c.y - r, 2 * r, 2 * r});
        }
    return all;
}

void Graphics::paint(Canvas& canvas) const {
    cairo_t* cr = canvas.context();
    for (const Group& group : mGroups) {
        if (group.fill) {
            cairo_new_path(cr);
            for (const Circle& c : group.circles) {
                // Without a new sub-path cairo would join each circle to the previous one with a
                // straight line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, c.x, c.y, c.radius, 0, 2 * M_PI);
            }
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            canvas.setColor(group.fill->color, group.fill->alpha);
            cairo_fill(cr);
        }
        for (const Circle& c : group.circles) {
            if (!c.line) continue;
            cairo_new_path(cr);
            cairo_arc(cr, c.x, c.y, c.radius, 0, 2 * M_PI);
            canvas.setColor(c.line->paint.color, c.line->paint.alpha);
            if (c.line->thickness > 0) {
                cairo_set_line_width(cr, c.line->thickness);
            } else {
                // A hairline stays one device pixel wide whatever the transform.
                double ux = 1, uy = 0;
                // Converts one device pixel to user units: at scale 2 the width becomes 0.5.
                cairo_device_to_user_distance(cr, &ux, &uy);
                cairo_set_line_width(cr, std::hypot(ux, uy));
            }
            cairo_stroke(cr);
        }
    }
}

}  // namespace host
