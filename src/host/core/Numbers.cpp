#include "host/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/core/Error.h"

namespace host {

std::uint32_t toUint32(double value) noexcept {
    if (!std::isfinite(value)) return 0;
    double truncated = std::trunc(value);
    double wrapped = std::fmod(truncated, 4294967296.0);  // exact for every double
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::uint32_t>(wrapped);
}

std::int32_t toInt32(double value) noexcept {
    return static_cast<std::int32_t>(toUint32(value));  // two's complement reinterpretation (C++20)
}

std::string formatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";

    // Shortest round-trip digits in scientific form, e.g. "1.2345e+02".
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    auto e = sci.find('e');
    std::string digits = sci.substr(0, 1);
    if (e > 2) digits.append(sci, 2, e - 2);
    int exponent = std::atoi(sci.c_str() + e + 1);
    int k = static_cast<int>(digits.size());
    int n = exponent + 1;  // position of the decimal point relative to the digits

    // Built with append: GCC 12 misreads chained operator+ on temporaries as overlapping copies.
    std::string out;
    if (value < 0) out.push_back('-');
    if (k <= n && n <= 21) {
        out.append(digits).append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, n).append(1, '.').append(digits, n);
    } else if (-6 < n && n <= 0) {
        out.append("0.").append(static_cast<std::size_t>(-n), '0').append(digits);
    } else {
        out.append(digits, 0, 1);
        if (k > 1) out.append(1, '.').append(digits, 1);
        out.append(n - 1 >= 0 ? "e+" : "e-").append(std::to_string(std::abs(n - 1)));
    }
    return out;
}

std::string toFixed(double value, int digits) {
    if (digits < 0 || digits > 100) throw RangeError("toFixed digits out of range: " + std::to_string(digits));
    if (!std::isfinite(value) || std::fabs(value) >= 1e21) return formatNumber(value);

    bool negative = value < 0;
    // glibc prints the exact binary value when asked for enough digits (a double has at most 1074
    // fractional digits), so rounding half away from zero is "look at the next digit".
    static thread_local char buf[1200];
    std::snprintf(buf, sizeof buf, "%.1100f", std::fabs(value));
    std::string exact(buf);
    auto point = exact.find('.');
    std::string intPart = exact.substr(0, point);
    std::string frac = exact.substr(point + 1, digits);
    bool roundUp = exact[point + 1 + digits] >= '5';

    std::string all = intPart;
    all.append(frac);
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[i] == '9') {
                all[i] = '0';
            } else {
                ++all[i];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
    }
    std::string out;
    if (negative) out.push_back('-');
    std::size_t intLen = all.size() - digits;
    out.append(all, 0, intLen);
    if (digits > 0) out.append(1, '.').append(all, intLen);
    return out;
}

}  // namespace host
