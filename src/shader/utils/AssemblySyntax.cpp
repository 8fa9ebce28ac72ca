/*
 * Cuts shader assembly source into lines, mnemonics, operands and option words, and reads the
 * parts of a single operand. The functions that return text give views into the caller's buffer,
 * so that buffer must outlive them. Operands are matched by a Cursor that moves forward over the
 * text, with the relative form "vc[...]" tried before the plain one. Text that does not match
 * gives an empty view, a zero or NaN, and the caller has to decide whether that is an error.
 */
#include "shader/utils/AssemblySyntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace shader::utils::syntax {

namespace {

bool isLineBreak(char c) {
    return c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isSpace(char c) {
    return c == ' ' || c == '\t' || isLineBreak(c);
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isWordChar(char c) {
    return isLetter(c) || isDigit(c) || c == '_';
}
bool isOptionChar(char c) {
    return isWordChar(c) || c == '.' || c == '-' || c == '+';
}
// Folds ASCII letters only, so the result does not depend on the locale.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// Only c is folded, so the set itself must be given in lower case.
bool isOneOf(char c, std::string_view lowerSet) {
    return lowerSet.find(lower(c)) != std::string_view::npos;
}
// Accepts lower case only, whereas Cursor::suffix folds case.
bool isComponent(char c) {
    return c == 'x' || c == 'y' || c == 'z' || c == 'w';
}

// Cursor over one operand candidate; every step consumes greedily and reports whether it matched.
class Cursor {
public:
    Cursor(std::string_view text, std::size_t pos) : mText(text), mPos(pos) {}
    std::size_t pos() const { return mPos; }

    bool one(std::string_view lowerSet) {
        if (mPos < mText.size() && isOneOf(mText[mPos], lowerSet)) return ++mPos, true;
        return false;
    }
    bool literal(std::string_view lowerText) {
        // The whole text is compared before the position moves, so a failed match consumes
        // nothing.
        for (std::size_t i = 0; i < lowerText.size(); ++i)
            if (mPos + i >= mText.size() || lower(mText[mPos + i]) != lowerText[i]) return false;
        mPos += lowerText.size();
        return true;
    }
    std::size_t digits(std::size_t max) {
        std::size_t n = 0;
        while (n < max && mPos < mText.size() && isDigit(mText[mPos])) ++mPos, ++n;
        return n;
    }
    // '.' and 1..max of x, y, z, w; consumes nothing unless at least one component follows.
    bool suffix(std::size_t max) {
        if (mPos + 1 >= mText.size() || mText[mPos] != '.' || !isOneOf(mText[mPos + 1], "xyzw")) return false;
        ++mPos;
        // The loop's work is done in its condition. The check above has already seen one
        // component, so at least one is consumed.
        for (std::size_t n = 0; n < max && one("xyzw"); ++n) {
        }
        return true;
    }
    // A register prefix and number: [vof][actps]? digits.
    bool registerName() {
        if (!one("vof")) return false;
        // The second letter and the digits are both optional, so "va0", "v0" and a bare "v" all
        // match.
        one("actps");
        digits(std::numeric_limits<std::size_t>::max());
        return true;
    }

private:
    std::string_view mText;
    std::size_t mPos;
};

// "vc[" index "]" suffix? — every element of the index is either forced or followed by a character it
// cannot contain, so the greedy reading is the only one that can reach the closing bracket.
std::size_t relativeOperandLength(std::string_view text, std::size_t start) {
    Cursor c(text, start);
    if (!c.literal("vc[") || !c.registerName()) return 0;
    // An offset is read only after a component, and its "+" needs one to three digits.
    // "vc[va0.x+12]" matches with length 12, while "vc[va0.x+]" gives 0 here and a fourth digit
    // fails at the bracket below.
    if (c.suffix(1) && c.literal("+") && c.digits(3) == 0) return 0;
    if (!c.literal("]")) return 0;
    c.suffix(4);
    return c.pos() - start;
}

// findOperands calls this only at a v, o or f, so the length is at least 1 and its loop always
// advances.
std::size_t plainOperandLength(std::string_view text, std::size_t start) {
    Cursor c(text, start);
    c.registerName();
    c.suffix(4);
    return c.pos() - start;
}

// Power of ten of the leading digit of a valid unsigned literal whose exponent starts at `exponentStart`
// (or is absent); tells an overflowing literal from an underflowing one.
long decimalMagnitude(std::string_view literal, std::size_t exponentStart) {
    std::string_view mantissa = literal.substr(0, exponentStart);
    // Without a dot, find returns npos and the minimum places the dot at the end of the mantissa.
    std::size_t dot = std::min(mantissa.find('.'), mantissa.size());
    std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    // "12.5" gives 2 and "0.005" gives -2, before the exponent is added.
    long magnitude = first < dot ? static_cast<long>(dot - first) : -static_cast<long>(first - dot - 1);
    if (exponentStart < literal.size()) {
        std::string_view exponent = literal.substr(exponentStart + 1);
        bool negative = exponent.front() == '-';
        long value = 0;
        // The cap keeps a very long exponent from overflowing while leaving it far beyond the
        // range of a double.
        for (char c : exponent)
            if (isDigit(c)) value = std::min(value * 10 + (c - '0'), 1'000'000L);
        magnitude += negative ? -value : value;
    }
    return magnitude;
}

}  // namespace

// A run of line breaks counts as one, so "a\r\n\nb" gives "a" and "b". A break at the start or end
// leaves an empty line there, and empty source gives one empty line.
std::vector<std::string_view> splitLines(std::string_view source) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < source.size();) {
        if (!isLineBreak(source[i])) {
            ++i;
            continue;
        }
        lines.push_back(source.substr(start, i - start));
        while (i < source.size() && isLineBreak(source[i])) ++i;
        start = i;
    }
    lines.push_back(source.substr(start));
    return lines;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Takes the first three characters, the length of every name in the opcode table. Digits must be
// allowed for names such as "dp3" and "m44". A leading space gives an empty result, so the line
// has to be trimmed first.
std::string_view mnemonic(std::string_view line) {
    constexpr std::size_t length = 3;
    if (line.size() < length) return {};
    for (std::size_t i = 0; i < length; ++i)
        if (!isWordChar(line[i])) return {};
    return line.substr(0, length);
}

// Appends to the list without clearing it. Any v, o or f starts an operand, so the mnemonic must
// be cut off first: "mov" alone would yield "o" and "v".
void findOperands(std::string_view text, std::vector<std::string_view>& operands) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (!isOneOf(text[pos], "vof")) {
            ++pos;
            continue;
        }
        std::size_t length = relativeOperandLength(text, pos);
        if (length == 0) length = plainOperandLength(text, pos);
        operands.push_back(text.substr(pos, length));
        // Skipping the full length keeps the index register inside "vc[va0.x]" from being reported
        // as an operand of its own.
        pos += length;
    }
}

// Appends each run of option characters, so "<2d,linear>" adds "2d" and "linear".
void findWords(std::string_view text, std::vector<std::string_view>& words) {
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = pos;
        while (end < text.size() && isOptionChar(text[end])) ++end;
        if (end > pos) words.push_back(text.substr(pos, end - pos));
        // The character at end is already known to be a separator, so it is skipped too.
        pos = end + 1;
    }
}

// Stops at two letters, the longest register prefix in the table: "va0" gives 2 and "v0" gives 1.
std::size_t leadingLetters(std::string_view text) {
    std::size_t n = 0;
    while (n < 2 && n < text.size() && isLetter(text[n])) ++n;
    return n;
}

std::string_view firstLetters(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size(); ++pos)
        if (isLetter(text[pos])) return text.substr(pos, leadingLetters(text.substr(pos)));
    return {};
}

// Gives 0 when there is no digit, the same as for a written 0.
std::uint32_t firstNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && !isDigit(text[pos])) ++pos;
    std::uint64_t value = 0;
    constexpr std::uint64_t limit = std::numeric_limits<std::uint32_t>::max();
    // Capping at the 32-bit maximum on each step means a long number stays too large instead of
    // wrapping round to a small valid one.
    for (; pos < text.size() && isDigit(text[pos]); ++pos)
        value = std::min(limit, value * 10 + static_cast<std::uint64_t>(text[pos] - '0'));
    return static_cast<std::uint32_t>(value);
}

// Returns the first group found, so "vc[va0.x+4].zw" gives the index component "x". To get "zw"
// the caller must pass only the part after the bracket.
std::string_view components(std::string_view text, std::size_t maxCount) {
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        std::size_t n = 0;
        while (n < maxCount && dot + 1 + n < text.size() && isComponent(text[dot + 1 + n])) ++n;
        if (n > 0) return text.substr(dot + 1, n);
    }
    return {};
}

// "vc[va0.x+12]" gives "12"; a "+" without a digit after it is passed over.
std::string_view offsetDigits(std::string_view text) {
    for (std::size_t plus = text.find('+'); plus != std::string_view::npos; plus = text.find('+', plus + 1)) {
        std::size_t n = 0;
        while (n < 3 && plus + 1 + n < text.size() && isDigit(text[plus + 1 + n])) ++n;
        if (n > 0) return text.substr(plus + 1, n);
    }
    return {};
}

double parseNumber(std::string_view word) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    double sign = 1;
    // The sign is taken off here because from_chars does not accept a leading "+".
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
        sign = word.front() == '-' ? -1 : 1;
        word.remove_prefix(1);
    }
    if (word == "Infinity") return sign * std::numeric_limits<double>::infinity();

    // Validate the literal first: from_chars would also take "inf", "nan" and hexadecimal-looking text.
    std::size_t pos = 0, mantissaDigits = 0;
    auto digitsFrom = [&] {
        std::size_t n = 0;
        while (pos < word.size() && isDigit(word[pos])) ++pos, ++n;
        return n;
    };
    mantissaDigits += digitsFrom();
    // Digits on either side of the dot are enough: ".5" and "5." are valid, "." alone is not.
    if (pos < word.size() && word[pos] == '.') ++pos, mantissaDigits += digitsFrom();
    if (mantissaDigits == 0) return nan;
    const std::size_t exponentStart = pos;
    if (pos < word.size() && (word[pos] == 'e' || word[pos] == 'E')) {
        ++pos;
        if (pos < word.size() && (word[pos] == '+' || word[pos] == '-')) ++pos;
        if (digitsFrom() == 0) return nan;
    }
    if (pos != word.size()) return nan;

    double value = 0;
    // from_chars leaves value unchanged when out of range, so the magnitude decides: "1e400" gives
    // 401 and becomes infinity, "1e-400" gives -399 and becomes 0.
    if (std::from_chars(word.data(), word.data() + word.size(), value).ec == std::errc::result_out_of_range)
        value = decimalMagnitude(word, exponentStart) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return sign * value;
}

}  // namespace shader::utils::syntax
