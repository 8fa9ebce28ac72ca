#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/core/Numbers.h"

namespace prism::utils {

namespace detail {
inline std::string formatArgument(std::string_view text) {
    return std::string(text);
}
inline std::string formatArgument(const char* text) {
    return text ? text : "null";
}
inline std::string formatArgument(std::nullptr_t) {
    return "null";
}
inline std::string formatArgument(bool value) {
    return value ? "true" : "false";
}
template <class T>
requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) std::string formatArgument(T value) {
    return host::formatNumber(static_cast<double>(value));
}

std::string formatTexts(std::string_view format, std::span<const std::string> texts);
}  // namespace detail

// Replaces "{0}" with the first argument's text, then "{1}" with the second's, and so on, one pass per
// argument over the text so far: a placeholder without an argument stays, and text inserted by one
// pass is subject to the later passes. Numbers are written as formatNumber writes them, booleans as
// "true" and "false", null strings as "null".
template <class... Args>
std::string formatString(std::string_view format, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> texts{detail::formatArgument(args)...};
    return detail::formatTexts(format, texts);
}

}  // namespace prism::utils
