/*
 * Tests points and rectangles against a rectangle; intersects() relies on intersection(), which
 * turns an overlap without positive area into the zero rectangle.
 */
#include "host/geom/Rectangle.h"

#include <algorithm>

namespace host::geom {

void Rectangle::setTo(double newX, double newY, double newWidth, double newHeight) noexcept {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
}

bool Rectangle::containsPoint(const Point& point) const noexcept {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rectangle::intersects(const Rectangle& other) const noexcept {
    return !intersection(other).isEmpty();
}

Rectangle Rectangle::intersection(const Rectangle& other) const noexcept {
    // Needed for NaN sizes: std::min(right(), NaN) returns right(), so an empty `other` could
    // otherwise yield an overlap.
    if (isEmpty() || other.isEmpty()) return {};
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rectangle overlap{left, top, std::min(right(), other.right()) - left,
                            std::min(bottom(), other.bottom()) - top};
    // Spans 0..10 and 4..12 give width 6; 0..4 and 4..8 give 0, hence empty.
    return overlap.isEmpty() ? Rectangle{} : overlap;
}

}  // namespace host::geom
