/*
 * Combines and inverts 2D affine matrices; results go through setTo, whose by-value parameters let
 * the old entries be read until all six new ones exist.
 */
#include "host/geom/Matrix.h"

#include <cmath>

namespace host::geom {

void Matrix::concat(const Matrix& m) noexcept {
    setTo(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
          tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
}

void Matrix::invert() noexcept {
    const double det = a * d - b * c;
    setTo(d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det);
}

// The translation is scaled too: (2, 3) turns tx 5, ty 1 into 10, 3.
void Matrix::scale(double sx, double sy) noexcept {
    setTo(a * sx, b * sy, c * sx, d * sy, tx * sx, ty * sy);
}

void Matrix::rotate(double angle) noexcept {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    concat({cos, sin, -sin, cos, 0, 0});
}

}  // namespace host::geom
