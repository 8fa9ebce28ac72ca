#include "host/xml/ParseNumber.h"

#include <charconv>
#include <limits>

namespace host {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// White space as the language's number parsing knows it, for the characters data files actually
// hold: ASCII white space, no-break space and the byte-order mark (as UTF-8).
std::string_view skipSpace(std::string_view text) {
    for (;;) {
        if (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r'))) {
            text.remove_prefix(1);
        } else if (text.starts_with("\xC2\xA0")) {
            text.remove_prefix(2);
        } else if (text.starts_with("\xEF\xBB\xBF")) {
            text.remove_prefix(3);
        } else {
            return text;
        }
    }
}

// Consumes an optional sign; true when it was '-'.
bool takeSign(std::string_view& text) {
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
    bool negative = text[0] == '-';
    text.remove_prefix(1);
    return negative;
}

std::size_t countDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end - from;
}

}  // namespace

double parseFloat(std::string_view text) {
    text = skipSpace(text);
    bool negative = takeSign(text);
    double sign = negative ? -1.0 : 1.0;
    if (text.starts_with("Infinity")) return sign * std::numeric_limits<double>::infinity();

    std::size_t end = countDigits(text, 0);
    std::size_t mantissaDigits = end;
    if (end < text.size() && text[end] == '.') {
        std::size_t fraction = countDigits(text, end + 1);
        mantissaDigits += fraction;
        if (mantissaDigits > 0) end += 1 + fraction;
    }
    if (mantissaDigits == 0) return kNaN;
    // An exponent counts only when digits follow it ("1e" is 1, "1e+" is 1).
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t at = end + 1;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        std::size_t exponent = countDigits(text, at);
        if (exponent > 0) end = at + exponent;
    }
    // from_chars rounds correctly and, unlike strtod, ignores the locale; out-of-range values come back
    // as result_out_of_range, which the language reads as infinity or zero.
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + end, value);
    if (ec == std::errc::result_out_of_range) {
        std::size_t e = text.find_first_of("eE");
        bool tiny = e < end && text[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return sign * value;
}

double parseInt(std::string_view text) {
    text = skipSpace(text);
    bool negative = takeSign(text);
    int radix = 10;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        radix = 16;
        text.remove_prefix(2);
    }
    double value = 0;
    std::size_t digits = 0;
    for (char c : text) {
        int digit = hexValue(c);
        if (digit < 0 || digit >= radix) break;
        value = value * radix + digit;
        ++digits;
    }
    if (digits == 0) return kNaN;
    return negative ? -value : value;
}

}  // namespace host
