/*
 * Checks rectangle intersection and the fitting of one rectangle into another under each scale
 * mode. Fitting derives a factor from the size ratios, optionally snaps it to a whole number or a
 * reciprocal, then centres the scaled rectangle in the target. The snapping is tested separately,
 * through a helper that reads the factor off a unit square, against fixed values and against a
 * slow reference that counts. Degenerate sizes come last, because a plain counting search might
 * never end on them.
 */
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "prism/utils/RectangleUtil.h"

using host::geom::Rectangle;
using prism::utils::RectangleUtil;
using prism::utils::ScaleMode;

static_assert(!std::is_default_constructible_v<RectangleUtil>);

TEST(RectangleUtil, IntersectKeepsTouchingEdgesAsZeroSize) {
    struct Case {
        Rectangle r1, r2, expected;
    };
    // Edges come from the larger left and the smaller right: in the third case both are 10, so the
    // width is 0 but the position is kept. Rectangles that are truly apart collapse to all zeros
    // instead.
    for (auto [r1, r2, expected] : {Case{{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
                                    {{0, 0, 10, 10}, {20, 20, 5, 5}, {0, 0, 0, 0}},
                                    {{0, 0, 10, 10}, {10, 0, 5, 5}, {10, 0, 0, 5}},
                                    {{2, 2, 4, 4}, {0, 0, 10, 10}, {2, 2, 4, 4}}}) {
        EXPECT_EQ(RectangleUtil::intersect(r1, r2), expected) << r2.x << "," << r2.y;
    }
    // Starts with other values, so an empty intersection must actively clear the result.
    Rectangle result{1, 2, 3, 4};
    EXPECT_EQ(&RectangleUtil::intersect({0, 0, 1, 1}, {5, 5, 1, 1}, result), &result);
    EXPECT_EQ(result, Rectangle{});
}

TEST(RectangleUtil, FitScalesAndCentres) {
    const Rectangle into{0, 0, 200, 200};
    struct Case {
        std::string_view mode;
        bool pixelPerfect;
        Rectangle rect, into, expected;
    };
    // The ratios for 100x50 into 200x200 are 2 and 4. SHOW_ALL takes the smaller, giving 200x100
    // at y = (200 - 100)/2 = 50; NO_BORDER takes the larger, giving 400x200 at x = -100. With
    // pixelPerfect, 2.5 becomes 2 or 3 and 0.3 becomes 1/4, depending on the mode.
    for (const auto& c :
         {Case{ScaleMode::SHOW_ALL, false, {0, 0, 100, 50}, into, {0, 50, 200, 100}},
          {ScaleMode::NO_BORDER, false, {0, 0, 100, 50}, into, {-100, 0, 400, 200}},
          {ScaleMode::NONE, false, {0, 0, 100, 50}, into, {50, 75, 100, 50}},
          {ScaleMode::SHOW_ALL, true, {0, 0, 100, 100}, {0, 0, 250, 250}, {25, 25, 200, 200}},
          {ScaleMode::SHOW_ALL, true, {0, 0, 100, 100}, {0, 0, 30, 30}, {2.5, 2.5, 25, 25}},
          {ScaleMode::NO_BORDER, true, {0, 0, 100, 100}, {10, 10, 250, 250}, {-15, -15, 300, 300}},
          {ScaleMode::SHOW_ALL, false, {0, 0, 10, 10}, {100, 50, 20, 40}, {100, 60, 20, 20}}})
        EXPECT_EQ(RectangleUtil::fit(c.rect, c.into, c.mode, c.pixelPerfect), c.expected) << c.mode;

    // Source and result are the same object, so fit must finish reading the source size before it
    // overwrites it.
    Rectangle aliased{0, 0, 100, 50};
    EXPECT_EQ(&RectangleUtil::fit(aliased, into, ScaleMode::SHOW_ALL, false, aliased), &aliased);
    EXPECT_EQ(aliased, (Rectangle{0, 50, 200, 100}));
}

TEST(RectangleUtil, FitRefusesUnknownScaleMode) {
    try {
        RectangleUtil::fit({0, 0, 1, 1}, {0, 0, 2, 2}, "fill");
        // Reached only if nothing was thrown, which would otherwise pass silently.
        FAIL();
    } catch (const host::ArgumentError& e) {
        // The std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(e.what(), std::string("Invalid scaleMode: fill"));
    }
}

namespace {
// Fitting a unit square into an f-by-f square makes the result's width the chosen factor.
double pixelPerfectFactor(double f, std::string_view mode) {
    return RectangleUtil::fit({0, 0, 1, 1}, {0, 0, f, f}, mode, true).width;
}

// The defining rule, by counting, for factors in (0, 1).
double referenceFactor(double f, bool up) {
    // No reciprocal lies strictly between 1/2 and 1, so rounding up from 0.5 goes to 1.
    if (up && f >= 0.5) return std::ceil(f);
    if (!up && f >= 1) return std::floor(f);
    // Rounding down stops at the first 1/d not above f: 0.3 gives 1/4. Rounding up stops one step
    // earlier, at 1/3, and moves an exact 1/3 on to 1/2. f must be positive, as 1/d never reaches
    // zero and the loop would not end.
    double d = 2;
    while ((up ? 1 / (d + 1) : 1 / d) > f) ++d;
    return 1 / d;
}
}  // namespace

TEST(RectangleUtil, PixelPerfectFactorsAreWholeNumbersOrReciprocals) {
    struct Case {
        double factor;
        bool up;
        double expected;
    };
    for (auto [factor, up, expected] : {Case{2.5, false, 2},
                                        {2.5, true, 3},
                                        {0.3, false, 0.25},
                                        {0.5, false, 0.5},
                                        {0.9, false, 0.5},
                                        {0.3, true, 1.0 / 3},
                                        {1.0 / 3, true, 0.5},
                                        {0.2, true, 0.25},
                                        {0.7, true, 1}})
        EXPECT_EQ(pixelPerfectFactor(factor, up ? ScaleMode::NO_BORDER : ScaleMode::SHOW_ALL), expected)
            << factor;

    // Around every reciprocal, where rounding decides, the result agrees with the counting rule.
    for (int d = 2; d < 300; ++d) {
        const double exact = 1.0 / d;
        // The neighbouring doubles on either side must fall on different reciprocals: rounding
        // down, just below 1/3 gives 1/4, while 1/3 itself stays.
        for (double f : {exact, std::nextafter(exact, 0.0), std::nextafter(exact, 1.0)}) {
            EXPECT_EQ(pixelPerfectFactor(f, ScaleMode::SHOW_ALL), referenceFactor(f, false)) << f;
            EXPECT_EQ(pixelPerfectFactor(f, ScaleMode::NO_BORDER), referenceFactor(f, true)) << f;
        }
    }
}

TEST(RectangleUtil, PixelPerfectFitTerminatesForDegenerateTargets) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double target, down, up;
    };
    // Sources are unit squares, so the target size is the raw factor. Zero and negative factors
    // have no reciprocal to snap to and pass through unchanged.
    for (auto [target, down, up] : {Case{0, 0, 0},                   // empty target: kept
                                    {-4, -4, -4},                    // inverted target: kept
                                    {1e-12, 1e-12, 1 / (1e12 - 1)},  // found without counting to 1e12
                                    {nan, 1, 1}}) {                  // NaN still gives 1
        EXPECT_EQ(pixelPerfectFactor(target, ScaleMode::SHOW_ALL), down) << target;
        EXPECT_EQ(pixelPerfectFactor(target, ScaleMode::NO_BORDER), up) << target;
    }
    // A zero-size source gives an infinite factor, kept as it is.
    EXPECT_TRUE(std::isnan(RectangleUtil::fit({0, 0, 0, 0}, {0, 0, 5, 5}, ScaleMode::SHOW_ALL, true).width));
}
