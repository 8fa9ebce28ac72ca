/*
 * Checks number conversion and formatting against tables of inputs and exact results. The cases
 * sit at the edges where a plain C++ cast or printf would differ: values beyond 32 bits, NaN and
 * infinities, negative zero, and the switch to exponent form.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "host/core/Numbers.h"

using namespace host;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TEST(Numbers, ToInt32WrapsTruncatesAndZeroesNonFinite) {
    // Fractions are dropped, then the value wraps modulo 2^32: 4294967297.5 becomes 4294967297 and
    // then 1, and -2147483649 comes round to 2147483647.
    struct Case { double in; std::int32_t out; };
    for (auto [in, out] : {Case{0, 0}, {1.9, 1}, {-1.9, -1}, {2147483647, 2147483647},
                           {2147483648.0, -2147483648}, {4294967296.0, 0}, {4294967297.5, 1},
                           {-2147483649.0, 2147483647}, {1e300, 0}, {kNaN, 0}, {kInf, 0}, {-kInf, 0}})
        EXPECT_EQ(toInt32(in), out) << in;
    EXPECT_EQ(toUint32(-1), 4294967295u);
    EXPECT_EQ(toUint32(-4294967297.0), 4294967295u);
}

TEST(Numbers, FormatNumberMatchesThePlatform) {
    struct Case { double in; const char* out; };
    for (auto [in, out] : {Case{2, "2"}, {1.5, "1.5"}, {0.1 + 0.2, "0.30000000000000004"}, {1e21, "1e+21"},
                           {1e20, "100000000000000000000"}, {123456789012, "123456789012"},
                           {1e-6, "0.000001"}, {1e-7, "1e-7"}, {1.5e-10, "1.5e-10"}, {-0.0, "0"},
                           {-2.25, "-2.25"}, {kNaN, "NaN"}, {kInf, "Infinity"}, {-kInf, "-Infinity"},
                           {0.5, "0.5"}, {1.7976931348623157e308, "1.7976931348623157e+308"}})
        EXPECT_EQ(formatNumber(in), out) << out;
}

TEST(Numbers, ToFixedRoundsTheExactValueHalfAwayFromZero) {
    // Rounding looks at the stored binary value: 0.25 is an exact tie and goes up to 0.3, while
    // 1.005 is stored slightly below its decimal form and gives 1.00. A negative value rounded to
    // nothing keeps its sign.
    struct Case { double in; int digits; const char* out; };
    for (auto [in, digits, out] :
         {Case{0.25, 1, "0.3"}, {2.5, 0, "3"}, {-2.5, 0, "-3"}, {1.005, 2, "1.00"}, {0, 1, "0.0"},
          {10, 1, "10.0"}, {9.96, 1, "10.0"}, {99.95, 1, "100.0"}, {0.05, 1, "0.1"}, {123.456, 0, "123"},
          {-0.001, 2, "-0.00"}, {1e21, 2, "1e+21"}, {kNaN, 1, "NaN"}, {59.94, 1, "59.9"}})
        EXPECT_EQ(toFixed(in, digits), out) << in << " " << digits;
    EXPECT_THROW(toFixed(1, 101), RangeError);
}
