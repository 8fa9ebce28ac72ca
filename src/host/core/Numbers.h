#pragma once
// Conversions between doubles, 32-bit integers and text, exactly as the platform performs them.
// Every conversion of a double to a 32-bit integer goes through toInt32/toUint32: a bare static_cast
// of an out-of-range double is undefined behaviour.
#include <cstdint>
#include <string>

namespace host {

// NaN and infinities give 0; otherwise truncate toward zero and wrap modulo 2^32.
std::int32_t toInt32(double value) noexcept;
std::uint32_t toUint32(double value) noexcept;

// The platform's number-to-text: shortest text that reads back as the same double;
// 2 not "2.0", 1e+21, 1e-7, NaN, Infinity, -Infinity; -0 prints "0".
std::string formatNumber(double value);

// Fixed-point text with `digits` (0-100) decimals, rounded from the double's exact decimal value with
// ties away from zero: toFixed(0.25, 1) is "0.3", toFixed(2.5, 0) is "3", toFixed(1.005, 2) is "1.00".
// Magnitudes of 1e21 and above, NaN and infinities fall back to formatNumber.
std::string toFixed(double value, int digits);

}  // namespace host
