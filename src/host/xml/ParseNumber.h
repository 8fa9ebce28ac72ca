#pragma once
// Number parsing as the platform's data readers do it: lenient, prefix-based, never failing. Attribute
// values of texture-description, atlas and font files go through these, so "12.5px" reads 12.5 and a
// value with no number in it reads NaN rather than raising.
#include <string_view>

namespace host {

// Skips leading white space, then reads the longest prefix that is a decimal number (sign, digits,
// point, fraction, exponent) or "Infinity"; NaN when there is none. "1e" reads 1, ".5" reads 0.5,
// "0x10" reads 0.
double parseFloat(std::string_view text);

// Skips leading white space, then reads an optional sign and the longest run of decimal digits, or of
// hex digits after "0x"/"0X"; NaN when there are no digits. "12.7" reads 12, "1e3" reads 1. Convert with
// toInt32 where a 32-bit integer is wanted (NaN becomes 0).
double parseInt(std::string_view text);

}  // namespace host
