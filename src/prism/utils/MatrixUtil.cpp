/*
 * Works on 2D affine matrices that map a point to (a*x + c*y + tx, b*x + d*y + ty). The by-value
 * overloads create a result and pass it to the overload that fills a caller's object. skew acts
 * after the existing matrix, while the prepend functions act before it.
 */
#include "prism/utils/MatrixUtil.h"

#include <cmath>

namespace prism::utils {

using host::geom::Matrix;
using host::geom::Matrix3D;
using host::geom::Point;

Matrix3D MatrixUtil::convertTo3D(const Matrix& matrix) {
    Matrix3D result;
    return convertTo3D(matrix, result);
}

Matrix3D& MatrixUtil::convertTo3D(const Matrix& m, Matrix3D& resultMatrix) {
    const double rawData[16] = {m.a, m.b, 0, 0, m.c, m.d, 0, 0, 0, 0, 1, 0, m.tx, m.ty, 0, 1};
    resultMatrix.copyRawDataFrom(rawData);
    return resultMatrix;
}

Point MatrixUtil::transformCoords(const Matrix& matrix, double x, double y) {
    Point result;
    return transformCoords(matrix, x, y, result);
}

Point& MatrixUtil::transformCoords(const Matrix& m, double x, double y, Point& resultPoint) {
    // With a = 2, d = 3, b = c = 0 and a translation of (10, 20), the point (4, 5) becomes (18,
    // 35).
    resultPoint.x = (m.a * x + m.c * y) + m.tx;
    resultPoint.y = (m.b * x + m.d * y) + m.ty;
    return resultPoint;
}

void MatrixUtil::skew(Matrix& m, double skewX, double skewY) {
    const double sinX = std::sin(skewX), cosX = std::cos(skewX);
    const double sinY = std::sin(skewY), cosY = std::cos(skewY);
    m.setTo(m.a * cosY - m.b * sinX, m.a * sinY + m.b * cosX, m.c * cosY - m.d * sinX,
            m.c * sinY + m.d * cosX, m.tx * cosY - m.ty * sinX, m.tx * sinY + m.ty * cosX);
}

void MatrixUtil::prependMatrix(Matrix& m, const Matrix& p) {
    // The arguments are all computed before setTo runs, so m and p may be the same matrix.
    m.setTo(m.a * p.a + m.c * p.b, m.b * p.a + m.d * p.b, m.a * p.c + m.c * p.d, m.b * p.c + m.d * p.d,
            (m.tx + m.a * p.tx) + m.c * p.ty, (m.ty + m.b * p.tx) + m.d * p.ty);
}

void MatrixUtil::prependTranslation(Matrix& m, double tx, double ty) {
    // The shift passes through the linear part first: with a = d = 2 and b = c = 0, (3, 4) adds
    // (6, 8).
    m.tx = m.tx + (m.a * tx + m.c * ty);
    m.ty = m.ty + (m.b * tx + m.d * ty);
}

void MatrixUtil::prependScale(Matrix& m, double sx, double sy) {
    m.setTo(m.a * sx, m.b * sx, m.c * sy, m.d * sy, m.tx, m.ty);
}

void MatrixUtil::prependRotation(Matrix& m, double angle) {
    const double sin = std::sin(angle), cos = std::cos(angle);
    m.setTo(m.a * cos + m.c * sin, m.b * cos + m.d * sin, m.c * cos - m.a * sin, m.d * cos - m.b * sin, m.tx,
            m.ty);
}

void MatrixUtil::prependSkew(Matrix& m, double skewX, double skewY) {
    const double sinX = std::sin(skewX), cosX = std::cos(skewX);
    const double sinY = std::sin(skewY), cosY = std::cos(skewY);
    // With skewX equal to skewY this is the same result as prependRotation by that angle.
    m.setTo(m.a * cosY + m.c * sinY, m.b * cosY + m.d * sinY, m.c * cosX - m.a * sinX,
            m.d * cosX - m.b * sinX, m.tx, m.ty);
}

}  // namespace prism::utils
