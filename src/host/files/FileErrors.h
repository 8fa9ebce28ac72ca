#pragma once
// Why the file layer refused a path or a read: one spelling shared by the module and its tests.
#include <string_view>

#include "host/core/Error.h"

namespace host::file_errors {

inline constexpr std::string_view kEmptyPath = "empty path";
inline constexpr std::string_view kAbsolutePath = "absolute path";
inline constexpr std::string_view kBackslash = "backslash in path";
inline constexpr std::string_view kNulByte = "NUL byte in path";
inline constexpr std::string_view kEscapes = "climbs out of its folder";
inline constexpr std::string_view kLinkEscapes = "a link leads out of its folder";
inline constexpr std::string_view kNotFound = "no such file";
inline constexpr std::string_view kNotAFile = "not a regular file";
inline constexpr std::string_view kTooLarge = "larger than the size limit";
inline constexpr std::string_view kShrank = "file shrank while being read";
inline constexpr std::string_view kNotOpen = "stream is not open";

// `<path>: <reason>`, the way every message of the program names a file; the path is shown as the data
// gave it, so the message points at the entry that named it.
PlatformError error(std::string_view path, std::string_view reason);

}  // namespace host::file_errors
