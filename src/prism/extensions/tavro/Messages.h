#pragma once
// The texts of the errors and trace lines this module produces, shared by the code and its tests.
#include <string>
#include <string_view>

namespace prism::extensions::tavro::messages {

inline constexpr std::string_view SINGLETON = "Library Class is Singleton.";
// After "<what>": a description path that names no file, or a requested name the description lacks.
inline constexpr std::string_view NOT_FOUND = ": not found";

// Problems of a texture description, after "<description path>: ".
inline constexpr std::string_view NO_DIRECTORY = "no directory element";
inline constexpr std::string_view IMAGE_LISTED_TWICE = "image listed twice: ";

inline std::string notFound(std::string_view what) { return std::string(what).append(NOT_FOUND); }

}  // namespace prism::extensions::tavro::messages
