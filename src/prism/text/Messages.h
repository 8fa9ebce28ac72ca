#pragma once
// The texts of the errors and debug lines this module writes, shared by the code and its tests.
#include <string_view>

namespace prism::text::messages {

inline constexpr std::string_view TEXT_TOO_LONG = "Bitmap Font text is limited to 8192 characters.";
// Followed by the character's code in decimal.
inline constexpr std::string_view MISSING_CHARACTER = "[Prism] Missing character: ";
// Surround the font's name.
inline constexpr std::string_view INVALID_FONT_SIZE = "[Prism] Warning: invalid font size in '";
inline constexpr std::string_view INVALID_FONT_SIZE_END = "' font.";

// Followed by the value.
inline constexpr std::string_view INVALID_HALIGN = "Invalid horizontal align: ";
inline constexpr std::string_view INVALID_VALIGN = "Invalid vertical align: ";
inline constexpr std::string_view NATIVE_FILTERS_ON_BITMAP_FONT =
    "The TextField.nativeFilters property cannot be used on Bitmap fonts.";
// Followed by the font's name.
inline constexpr std::string_view FONT_NOT_REGISTERED = "Bitmap font not registered: ";
inline constexpr std::string_view NO_CURRENT_INSTANCE =
    "Bitmap fonts are registered per rendering context: there is no current Prism instance";

}  // namespace prism::text::messages
