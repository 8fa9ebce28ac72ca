/*
 * Checks the 2D matrix helpers by comparing them with general products, worked examples and points
 * sent through the result. Most operations change a matrix in place, so a test starts from a copy
 * of a fixed matrix, runs the operation and compares all six fields. Exact equality is used where
 * the sequence of floating-point steps is itself part of the contract, and a tolerance where two
 * routes may round differently. The helpers that return an object are also checked for filling and
 * handing back the one they were given.
 */
#include <cmath>
#include <functional>
#include <numbers>
#include <type_traits>

#include <gtest/gtest.h>

#include "prism/utils/MatrixUtil.h"

using host::geom::Matrix;
using host::geom::Matrix3D;
using host::geom::Point;
using prism::utils::MatrixUtil;

// Compiled rather than run: the build stops if the class of static helpers gains a usable default
// constructor.
static_assert(!std::is_default_constructible_v<MatrixUtil>);

namespace {
// All six fields are non-zero and differ, so a swapped or dropped term changes the result.
const Matrix kGeneric{1.5, -0.25, 0.75, 2.0, 12.5, -3.0};
constexpr double kBig = 1e16;  // at this magnitude adding 1 twice differs from adding 2 once
}  // namespace

// Each operation must equal the general product with the matrix it stands for, bit for bit.
TEST(MatrixUtil, EachOperationEqualsTheProductWithItsMatrix) {
    // Two different angles, so that exchanging the x and y skew cannot go unnoticed.
    const double x = 0.3, y = -1.1;
    const Matrix skewM{std::cos(y), std::sin(y), -std::sin(x), std::cos(x), 0, 0};
    // A rotation is the skew matrix with the same angle in both places.
    const Matrix rotation{std::cos(x), std::sin(x), -std::sin(x), std::cos(x), 0, 0};
    struct Case {
        const char* name;
        std::function<void(Matrix&)> operation;
        std::function<void(Matrix&)> product;
    };
    const Case cases[] = {
        {"skew", [&](Matrix& m) { MatrixUtil::skew(m, x, y); }, [&](Matrix& m) { m.concat(skewM); }},
        {"prependSkew", [&](Matrix& m) { MatrixUtil::prependSkew(m, x, y); },
         [&](Matrix& m) { MatrixUtil::prependMatrix(m, skewM); }},
        {"prependRotation", [&](Matrix& m) { MatrixUtil::prependRotation(m, x); },
         [&](Matrix& m) { MatrixUtil::prependMatrix(m, rotation); }},
        {"prependScale", [&](Matrix& m) { MatrixUtil::prependScale(m, 3, -0.5); },
         [&](Matrix& m) {
             MatrixUtil::prependMatrix(m, {3, 0, 0, -0.5, 0, 0});
         }},
        {"prependTranslation", [&](Matrix& m) { MatrixUtil::prependTranslation(m, 7, -2); },
         [&](Matrix& m) {
             MatrixUtil::prependMatrix(m, {1, 0, 0, 1, 7, -2});
         }},
    };
    for (const auto& c : cases) {
        // Both routes modify their argument, so each needs its own copy of the start matrix.
        Matrix viaOperation = kGeneric, viaProduct = kGeneric;
        c.operation(viaOperation);
        c.product(viaProduct);
        EXPECT_EQ(viaOperation, viaProduct) << c.name;
    }
}

TEST(MatrixUtil, KeepsTheSpecifiedOrderOfAdditions) {
    struct Case {
        const char* name;
        std::function<void(Matrix&)> operation;
        Matrix expected;
    };
    const Case cases[] = {
        // tx + (a*tx2 + c*ty2): the two small terms meet first.
        {"prependTranslation",
         [](Matrix& m) { MatrixUtil::prependTranslation(m, 1, 1); },
         {1, 1, 1, 1, kBig + 2, kBig + 2}},
        // (tx + a*tx2) + c*ty2: each small term is lost against the large translation.
        {"prependMatrix",
         [](Matrix& m) {
             MatrixUtil::prependMatrix(m, {1, 0, 0, 1, 1, 1});
         },
         {1, 1, 1, 1, kBig, kBig}},
    };
    for (const auto& c : cases) {
        // Doubles near 1e16 are 2 apart. Adding 1 lands halfway and rounds back to 1e16, so two
        // separate additions change nothing, while 1 + 1 = 2 added once gives 1e16 + 2. With every
        // factor 1, only the grouping decides the outcome.
        Matrix m{1, 1, 1, 1, kBig, kBig};
        c.operation(m);
        EXPECT_EQ(m, c.expected) << c.name;
    }
    // (a*x + c*y) + tx
    EXPECT_EQ(MatrixUtil::transformCoords({1, 1, 1, 1, kBig, kBig}, 1, 1), (Point{kBig + 2, kBig + 2}));
}

TEST(MatrixUtil, ZeroSkewAndNonTranslatingOperationsKeepTheTranslation) {
    Matrix m = kGeneric;
    MatrixUtil::skew(m, 0, 0);
    MatrixUtil::prependSkew(m, 0, 0);
    // With zero angles the cosines are exactly 1 and the sines 0, so even an exact comparison
    // holds.
    EXPECT_EQ(m, kGeneric);

    MatrixUtil::prependSkew(m, 0.4, 0.9);
    MatrixUtil::prependRotation(m, 1.2);
    MatrixUtil::prependScale(m, 4, 5);
    EXPECT_EQ(m.tx, kGeneric.tx);
    EXPECT_EQ(m.ty, kGeneric.ty);

    // An appended skew acts after the matrix and so also transforms its translation, unlike the
    // prepended operations above.
    MatrixUtil::skew(m, 0.4, 0.9);
    EXPECT_NE(m.tx, kGeneric.tx);
}

TEST(MatrixUtil, RotationAndTranslationExamples) {
    const double angle = 0.7;
    Matrix rotated;
    MatrixUtil::prependRotation(rotated, angle);
    EXPECT_EQ(rotated, (Matrix{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0}));
    // The point (1, 0) picks out the first column, a and b.
    EXPECT_EQ(MatrixUtil::transformCoords(rotated, 1, 0), (Point{std::cos(angle), std::sin(angle)}));

    Matrix scaled{2, 0, 0, 2, 10, 0};
    // The shift passes through the existing scale: tx = 10 + 2*5 = 20 and ty = 0 + 2*5 = 10.
    MatrixUtil::prependTranslation(scaled, 5, 5);
    EXPECT_EQ(scaled, (Matrix{2, 0, 0, 2, 20, 10}));
}

TEST(MatrixUtil, PrependedMatrixActsFirst) {
    const Matrix prep{0.5, 1, -2, 0.25, 3, 4};
    Matrix base = kGeneric;
    MatrixUtil::prependMatrix(base, prep);

    // prep sends (6, -7) to (0.5*6 + 2*7 + 3, 6 - 0.25*7 + 4) = (20, 8.25), which then goes
    // through kGeneric.
    const Point viaPrep = MatrixUtil::transformCoords(prep, 6, -7);
    const Point expected = MatrixUtil::transformCoords(kGeneric, viaPrep.x, viaPrep.y);
    const Point actual = MatrixUtil::transformCoords(base, 6, -7);
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
}

TEST(MatrixUtil, ResultObjectsAreFilledAndReturned) {
    // The stale 99s prove that both coordinates are overwritten.
    Point point{99, 99};
    EXPECT_EQ(&MatrixUtil::transformCoords(Matrix{1, 0, 0, 1, 2, 3}, 1, 1, point), &point);
    EXPECT_EQ(point, (Point{3, 4}));

    EXPECT_EQ(MatrixUtil::convertTo3D(Matrix{}), Matrix3D());

    Matrix3D result;
    EXPECT_EQ(&MatrixUtil::convertTo3D(Matrix{1, 2, 3, 4, 5, 6}, result), &result);
    // The 2D fields land at indices 0, 1, 4, 5, 12 and 13; the ones at 10 and 15 leave z and w
    // unchanged.
    const Matrix3D::RawData expected{1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1};
    EXPECT_EQ(result.rawData(), expected);
}
