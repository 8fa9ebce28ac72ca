#pragma once
// A 2D affine transform of the native layer: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// The native layer sits below the framework, so it carries its own small value type.
namespace host {

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

    // This transform followed by `next` (points go through *this first).
    Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,   a * next.b + b * next.d,
                c * next.a + d * next.c,   c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx, tx * next.b + ty * next.d + next.ty};
    }
    double transformX(double x, double y) const { return a * x + c * y + tx; }
    double transformY(double x, double y) const { return b * x + d * y + ty; }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace host
