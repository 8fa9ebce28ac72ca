/*
 * Converts and invokes the loosely typed values that tweens are configured with, following
 * ECMAScript's rules for truth and for turning text into numbers. Each conversion dispatches on
 * the alternative held in mData, and text goes through parseNumber(), which screens the syntax
 * before std::from_chars sees it. A conversion that has no meaning yields NaN, and the typed
 * getters yield null for another kind, so callers test the result instead of catching an error.
 */
#include "motion/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace motion::core {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigit(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accumulates in a double, so a long string loses precision instead of wrapping round: "1F" gives
// 1 * 16 + 15 = 31. One bad digit makes the whole result NaN.
double parseHex(std::string_view digits) {
    if (digits.empty()) return kNaN;
    double value = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        if (d < 0) return kNaN;
        value = value * 16 + d;
    }
    return value;
}

// Digits with an optional fraction and exponent, nothing else: from_chars alone would also take
// "inf", "nan" and a partial prefix.
bool isDecimalLiteral(std::string_view s) {
    std::size_t i = 0, digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && isDigit(s[i]); ++i) ++digits;
    // "5." and ".5" pass, but a lone "." has no digit on either side.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        // An exponent mark needs digits after it: "1e" and "1e+" are refused. overflows() relies
        // on this when it reads the character after the mark.
        if (i == exponentStart) return false;
    }
    return i == s.size();
}

// For a decimal literal out of the double range: whether it is too large (rather than too small),
// from the power of ten of its first significant digit.
bool overflows(std::string_view s) {
    const std::size_t exponentAt = std::min(s.find_first_of("eE"), s.size());
    const std::string_view mantissa = s.substr(0, exponentAt);
    long exponent = 0;
    if (exponentAt < s.size()) {
        std::string_view digits = s.substr(exponentAt + 1);
        const bool negative = digits.front() == '-';
        if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
        // Capped so that an absurdly long exponent cannot overflow the long.
        for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000L);
        if (negative) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    // The power of ten of the first nonzero digit: "123.4" has point 3 and digit 0, giving 2;
    // "0.05" has point 1 and digit 3, giving -2. With the exponent added, "0.05e400" comes to 398,
    // too large, and "1e-400" to -400, too small.
    const long magnitude = firstSignificant < point ? static_cast<long>(point - firstSignificant) - 1
                                                    : -static_cast<long>(firstSignificant - point);
    return magnitude + exponent > 0;
}

double parseNumber(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0;
    // Tested before the sign is taken off, so "-0x10" is not read as hex and ends up NaN.
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return parseHex(text.substr(2));
    double sign = 1;
    if (text[0] == '+' || text[0] == '-') {
        sign = text[0] == '-' ? -1 : 1;
        // from_chars accepts no leading plus. Only one sign is removed, so "+-5" fails the literal
        // check below.
        text.remove_prefix(1);
    }
    if (text == "Infinity") return sign * std::numeric_limits<double>::infinity();
    if (!isDecimalLiteral(text)) return kNaN;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves `value` untouched when out of range, so the result is chosen here: signed
    // infinity or signed zero.
    if (error == std::errc::result_out_of_range)
        return sign * (overflows(text) ? std::numeric_limits<double>::infinity() : 0.0);
    return end == text.data() + text.size() ? sign * value : kNaN;
}

}  // namespace

// An empty callback is stored as null, as are null eases and objects below. A value holding one of
// those kinds therefore has something behind it, which isTruthy() counts on.
Value::Value(host::Callback function) {
    if (function)
        mData = std::move(function);
    else
        mData = nullptr;
}

Value::Value(Ease ease) {
    if (ease)
        mData = ease;
    else
        mData = nullptr;
}

Value::Value(ParamEase ease) {
    if (ease)
        mData = ease;
    else
        mData = nullptr;
}

// The array is const and shared, so call() can keep it alive by copying a pointer.
Value::Value(host::Arguments arguments)
    : mData(std::make_shared<const host::Arguments>(std::move(arguments))) {}

Value::Value(host::Ref<host::RefCounted> object) {
    if (object)
        mData = std::move(object);
    else
        mData = nullptr;
}

// Does not keep the object alive: once it is gone, isTruthy() turns false and object() returns
// null.
Value Value::weak(host::RefCounted* object) {
    Value value(nullptr);
    if (object) value.mData = host::WeakRef<host::RefCounted>(object);
    return value;
}

bool Value::isTruthy() const {
    return std::visit(
        [](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, std::nullptr_t>)
                return false;
            else if constexpr (std::is_same_v<T, bool>)
                return v;
            else if constexpr (std::is_same_v<T, double>)
                return v != 0 && !std::isnan(v);
            else if constexpr (std::is_same_v<T, std::string>)
                return !v.empty();
            else if constexpr (std::is_same_v<T, host::WeakRef<host::RefCounted>>)
                return !v.expired();
            else
                return true;  // functions, arrays and objects
        },
        mData);
}

double Value::toNumber() const {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                return 0;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? 1 : 0;
            else if constexpr (std::is_same_v<T, double>)
                return v;
            else if constexpr (std::is_same_v<T, std::string>)
                return parseNumber(v);
            else
                return kNaN;  // undefined, functions, arrays and objects
        },
        mData);
}

// Numbers and text compare by numeric value, so 0 and "0.0" match while NaN does not. Null and
// undefined do not equal false, although both are falsy in isTruthy().
bool Value::looselyEqualsFalse() const {
    if (const bool* flag = std::get_if<bool>(&mData)) return !*flag;
    if (isNumber() || std::holds_alternative<std::string>(mData)) return toNumber() == 0;
    return false;
}

// A value that is not an array becomes a list of one. any_cast matches exact types, so an element
// stored as anything but the four tried here, a float for instance, becomes NaN; positions are
// kept.
std::vector<double> Value::toNumbers() const {
    const auto* array = std::get_if<ArgumentArray>(&mData);
    if (!array) return {toNumber()};
    std::vector<double> numbers;
    numbers.reserve((*array)->size());
    for (const std::any& element : **array) {
        if (const auto* number = std::any_cast<double>(&element))
            numbers.push_back(*number);
        else if (const auto* whole = std::any_cast<int>(&element))
            numbers.push_back(*whole);
        else if (const auto* text = std::any_cast<std::string>(&element))
            numbers.push_back(parseNumber(*text));
        else if (const auto* literal = std::any_cast<const char*>(&element))
            numbers.push_back(parseNumber(*literal));
        else
            numbers.push_back(kNaN);
    }
    return numbers;
}

ParamEase Value::paramEase() const {
    const ParamEase* ease = std::get_if<ParamEase>(&mData);
    return ease ? *ease : nullptr;
}

Ease Value::ease() const {
    const Ease* ease = std::get_if<Ease>(&mData);
    return ease ? *ease : nullptr;
}

// The pointer carries no ownership. For a weak value the lock ends with this call, so something
// else must hold the object while the caller uses it.
host::RefCounted* Value::object() const {
    if (const auto* object = std::get_if<host::Ref<host::RefCounted>>(&mData)) return object->get();
    if (const auto* object = std::get_if<host::WeakRef<host::RefCounted>>(&mData))
        return object->lock().get();
    return nullptr;
}

void Value::call(const Value& arguments) const {
    const auto* function = std::get_if<host::Callback>(&mData);
    if (!function) return;
    // Both the function and its arguments are held locally for the call, since the callback may
    // replace or destroy the values they came from. Arguments that are not an array are passed as
    // none.
    const host::Callback callback = *function;
    ArgumentArray array;
    if (const auto* given = std::get_if<ArgumentArray>(&arguments.mData)) array = *given;
    callback(array ? std::span<const std::any>(*array) : std::span<const std::any>());
}

}  // namespace motion::core
