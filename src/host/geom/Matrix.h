#pragma once

namespace host::geom {

// A 2D affine transformation. A point (x, y) maps to (a*x + c*y + tx, b*x + d*y + ty).
// The methods that combine (concat, scale, rotate, translate) apply their operand after this matrix.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    void identity() noexcept { setTo(1, 0, 0, 1, 0, 0); }
    // Inline, as is translate: the display tree rebuilds a moved object's matrix with these every frame.
    void setTo(double newA, double newB, double newC, double newD, double newTx, double newTy) noexcept {
        a = newA;
        b = newB;
        c = newC;
        d = newD;
        tx = newTx;
        ty = newTy;
    }
    void copyFrom(const Matrix& other) noexcept { *this = other; }

    // This matrix becomes `other` applied after itself.
    void concat(const Matrix& other) noexcept;
    // A singular matrix has no inverse: its entries become infinite or NaN, and so does every point it
    // maps afterwards, which makes hit tests through a zero-scaled object miss instead of hitting garbage.
    void invert() noexcept;
    void scale(double sx, double sy) noexcept;
    void rotate(double angle) noexcept;  // radians
    void translate(double dx, double dy) noexcept {
        tx += dx;
        ty += dy;
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace host::geom
