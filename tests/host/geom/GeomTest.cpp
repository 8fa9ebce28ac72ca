/*
 * Checks the arithmetic of the geometry types against results small enough to work out by hand.
 * The combiner and inversion tests push a point through the matrix with apply and compare within
 * 1e-12, so they fix what a matrix does to a point, not how its fields come out. The other tests
 * compare fields and answers directly.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "host/geom/Matrix.h"
#include "host/geom/Matrix3D.h"
#include "host/geom/Point.h"
#include "host/geom/Rectangle.h"

using namespace host::geom;

namespace {
// Written out here instead of calling the library, so a wrong combiner cannot be hidden by an
// equally wrong transform.
Point apply(const Matrix& m, Point p) {
    return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
}

void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
}
}  // namespace

TEST(Matrix, CombinersApplyTheirOperandAfterTheMatrix) {
    Matrix m{2, 0, 0, 3, 5, 7};  // scale (2, 3), then move by (5, 7)
    const Point p{1, 1};

    Matrix scaled = m;
    scaled.scale(10, 100);
    // The matrix takes (1, 1) to (7, 10), which is then scaled. Scaling first would leave the move
    // unscaled and give (25, 307).
    expectNear(apply(scaled, p), {70, 1000});

    Matrix rotated = m;
    rotated.rotate(std::numbers::pi / 2);
    expectNear(apply(rotated, p), {-10, 7});

    Matrix moved = m;
    moved.translate(-7, 1);
    expectNear(apply(moved, p), {0, 11});

    Matrix combined = m;
    combined.concat({0, 1, -1, 0, 1, 2});  // quarter turn, then (1, 2)
    expectNear(apply(combined, p), {-9, 9});
}

TEST(Matrix, InvertUndoesTheMatrixAndIdentityResets) {
    Matrix m{2, 1, -1, 3, 10, -4};
    Matrix inverse = m;
    inverse.invert();
    // The point goes to (24, -25) and must come back; the determinant is 7.
    expectNear(apply(inverse, apply(m, {3, -8})), {3, -8});

    Matrix singular{0, 0, 0, 0, 5, 5};
    singular.invert();
    // A zero determinant must neither throw nor leave a usable matrix behind.
    EXPECT_FALSE(std::isfinite(apply(singular, {1, 1}).x));

    m.identity();
    EXPECT_EQ(m, Matrix{});
    m.setTo(1, 2, 3, 4, 5, 6);
    Matrix copy;
    copy.copyFrom(m);
    EXPECT_EQ(copy, (Matrix{1, 2, 3, 4, 5, 6}));
}

TEST(Rectangle, EdgesEmptinessAndContainment) {
    const Rectangle r{10, 20, 30, 40};
    EXPECT_EQ(r.right(), 40);
    EXPECT_EQ(r.bottom(), 60);
    EXPECT_FALSE(r.isEmpty());
    // Comparisons with NaN are false, so a bare width <= 0 test would miss the last case.
    for (Rectangle empty :
         {Rectangle{}, Rectangle{0, 0, 5, 0}, Rectangle{0, 0, -1, 5}, Rectangle{0, 0, NAN, 5}})
        EXPECT_TRUE(empty.isEmpty()) << empty.width << "x" << empty.height;

    struct Case {
        Point p;
        bool inside;
    };
    // The left and top edges belong to the rectangle, the right and bottom edges do not.
    for (auto [p, inside] : {Case{{10, 20}, true},
                             {{39.5, 59.5}, true},
                             {{40, 30}, false},
                             {{20, 60}, false},
                             {{9.99, 30}, false}})
        EXPECT_EQ(r.containsPoint(p), inside) << p.x << "," << p.y;
}

TEST(Rectangle, IntersectionNeedsPositiveArea) {
    const Rectangle r{0, 0, 10, 10};
    struct Case {
        Rectangle other;
        Rectangle overlap;
    };
    for (auto [other, overlap] : {Case{{5, 5, 10, 10}, {5, 5, 5, 5}},
                                  {{2, 3, 4, 5}, {2, 3, 4, 5}},
                                  {{10, 0, 5, 5}, {}},  // touching edges
                                  {{20, 20, 5, 5}, {}},
                                  {{5, 5, 0, 0}, {}}}) {
        EXPECT_EQ(r.intersection(other), overlap) << other.x << "," << other.y;
        EXPECT_EQ(r.intersects(other), !overlap.isEmpty());
    }
}

TEST(Matrix3D, StartsAsIdentityAndCopiesRawData) {
    Matrix3D m;
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(m.rawData()[i], i % 5 == 0 ? 1 : 0) << i;

    std::vector<double> values(18);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<double>(i);
    m.copyRawDataFrom(values, 2);
    EXPECT_EQ(m.rawData()[0], 2);
    EXPECT_EQ(m.rawData()[15], 17);

    m.copyRawDataFrom(values, 0, true);
    EXPECT_EQ(m.rawData()[1], 4);  // row 0, column 1 came from row 1, column 0
    EXPECT_EQ(m.rawData()[4], 1);
    EXPECT_EQ(m.rawData()[5], 5);

    // From offset 3 only 15 of the 18 values remain, one short of a matrix.
    EXPECT_THROW(m.copyRawDataFrom(values, 3), host::RangeError);
    EXPECT_THROW(m.copyRawDataFrom(std::vector<double>(4)), host::RangeError);
}

TEST(Point, DistanceAndSetTo) {
    Point p;
    p.setTo(3, 4);
    EXPECT_EQ(Point::distance({}, p), 5);
}
