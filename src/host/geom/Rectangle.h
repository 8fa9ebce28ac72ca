#pragma once
#include "host/geom/Point.h"

namespace host::geom {

// An axis-aligned rectangle given by its top-left corner and its size.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const noexcept { return x; }
    double top() const noexcept { return y; }
    double right() const noexcept { return x + width; }
    double bottom() const noexcept { return y + height; }

    // Written as a negated test so that a NaN size counts as empty.
    bool isEmpty() const noexcept { return !(width > 0 && height > 0); }

    void setTo(double newX, double newY, double newWidth, double newHeight) noexcept;
    void setEmpty() noexcept { setTo(0, 0, 0, 0); }

    // Half-open: the left and top edges are inside, the right and bottom edges are not.
    bool containsPoint(const Point& point) const noexcept;
    // True only for an overlap of positive area; rectangles that merely touch do not intersect.
    bool intersects(const Rectangle& other) const noexcept;
    // The overlap, or (0, 0, 0, 0) when there is none of positive area.
    Rectangle intersection(const Rectangle& other) const noexcept;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace host::geom
