/*
 * Tables of texts and expected values for parseFloat and parseInt. Both skip leading white space,
 * read a number from the front of the text, ignore what follows and give NaN when no number is
 * there.
 */
#include <cmath>
#include <limits>
#include <string_view>

#include <gtest/gtest.h>

#include "host/xml/ParseNumber.h"

using host::parseFloat;
using host::parseInt;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// NaN is unequal even to itself, so it needs its own branch. The sign is compared apart because
// -0.0 == 0.0 would hide a lost minus.
void expectSame(double actual, double expected, std::string_view text) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << '"' << text << "\" gave " << actual;
    } else {
        EXPECT_EQ(actual, expected) << '"' << text << '"';
        EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << '"' << text << '"';
    }
}
}  // namespace

// An exponent without digits is left out, so "1e+" is 1, and "0x10" stops at the x and gives 0.
// Only the full word Infinity counts; "inf" is not a number.
TEST(ParseNumberTest, ParseFloatReadsTheLongestDecimalPrefix) {
    const struct {
        std::string_view text;
        double value;
    } cases[] = {
        {"12.5px", 12.5},   {"64", 64},           {"2.0", 2},          {"  -3", -3},
        {"\n\t+4", 4},      {".5", 0.5},          {"5.", 5},           {"-0", -0.0},
        {"1e3", 1000},      {"2.5E-1", 0.25},     {"1e", 1},           {"1e+", 1},
        {"1e400", kInf},    {"-1e400", -kInf},    {"1e-400", 0},       {"Infinity", kInf},
        {"-Infinityx", -kInf},
        {"\xC2\xA0" "7", 7},  // no-break space
        {"0x10", 0},        {"0.1", 0.1},         {"3.14159265358979323846", 3.141592653589793},
        // no number at all
        {"", kNaN},         {"abc", kNaN},        {".", kNaN},         {"-", kNaN},
        {"e5", kNaN},       {"inf", kNaN},        {"nan", kNaN},       {"+-1", kNaN},
    };
    for (const auto& c : cases) expectSame(parseFloat(c.text), c.value, c.text);
}

// Exponents are not read, so "1e3" is 1, and a leading zero does not mean octal. The result is a
// double, so 4294967297 is kept whole, while "0x" without a digit is NaN.
TEST(ParseNumberTest, ParseIntReadsDecimalOrHexDigits) {
    const struct {
        std::string_view text;
        double value;
    } cases[] = {
        {"32", 32},     {"12.7", 12},   {"1e3", 1},          {" -7", -7},   {"0x1F", 31},
        {"-0X10", -16}, {"010", 10},    {"4294967297", 4294967297.0},
        {"", kNaN},     {"x1", kNaN},   {"0x", kNaN},        {"-", kNaN},   {"0xg", kNaN},
    };
    for (const auto& c : cases) expectSame(parseInt(c.text), c.value, c.text);
}
