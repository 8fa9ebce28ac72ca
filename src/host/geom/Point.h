#pragma once
#include <cmath>

namespace host::geom {

// A position or a size in two dimensions.
struct Point {
    double x = 0;
    double y = 0;

    void setTo(double newX, double newY) noexcept {
        x = newX;
        y = newY;
    }
    static double distance(const Point& p1, const Point& p2) noexcept {
        return std::hypot(p2.x - p1.x, p2.y - p1.y);
    }

    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace host::geom
