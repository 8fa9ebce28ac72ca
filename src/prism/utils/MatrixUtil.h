#pragma once
#include "host/geom/Matrix.h"
#include "host/geom/Matrix3D.h"
#include "host/geom/Point.h"

namespace prism::utils {

// Builds and combines transformations in place, without temporaries. The formulas keep a fixed order
// of operations so that results are identical bit for bit on every build (the module is compiled
// without floating-point contraction for the same reason).
struct MatrixUtil {
    MatrixUtil() = delete;

    // The 4x4 form the GPU takes: a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1.
    static host::geom::Matrix3D convertTo3D(const host::geom::Matrix& matrix);
    static host::geom::Matrix3D& convertTo3D(const host::geom::Matrix& matrix,
                                             host::geom::Matrix3D& resultMatrix);

    static host::geom::Point transformCoords(const host::geom::Matrix& matrix, double x, double y);
    static host::geom::Point& transformCoords(const host::geom::Matrix& matrix, double x, double y,
                                              host::geom::Point& resultPoint);

    // Applies a skew (radians) after the matrix; the translation is skewed too.
    static void skew(host::geom::Matrix& matrix, double skewX, double skewY);

    // The prepend operations make the matrix apply their operand first, then itself.
    static void prependMatrix(host::geom::Matrix& base, const host::geom::Matrix& prep);
    static void prependTranslation(host::geom::Matrix& matrix, double tx, double ty);
    static void prependScale(host::geom::Matrix& matrix, double sx, double sy);
    static void prependRotation(host::geom::Matrix& matrix, double angle);
    static void prependSkew(host::geom::Matrix& matrix, double skewX, double skewY);
};

}  // namespace prism::utils
