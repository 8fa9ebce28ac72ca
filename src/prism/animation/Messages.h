#pragma once
// The texts of the errors this module raises, shared by the code and its tests.
#include <string_view>

namespace prism::animation::messages {

// Followed by the name. The spelling is the system's own and callers compare it: keep it.
inline constexpr std::string_view INVALID_TRANSITION = "Invalid transiton: ";
inline constexpr std::string_view TRANSITION_KIND = "Transition must be either a string or a function";
inline constexpr std::string_view MISSING_TRANSITION = "Tween has no transition function";
// Followed by the setting's name.
inline constexpr std::string_view UNASSIGNABLE_SETTING = "Cannot assign to Tween member: ";
inline constexpr std::string_view SETTING_KIND = "Wrong kind of value for Tween setting: ";

}  // namespace prism::animation::messages
