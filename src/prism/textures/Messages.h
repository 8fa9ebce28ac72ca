#pragma once
// The texts of the errors this module raises, shared by the code and its tests.
#include <string_view>

namespace prism::textures::messages {

inline constexpr std::string_view INVALID_SMOOTHING = "Invalid smoothing mode: ";
inline constexpr std::string_view FRAME_ONLY_ON_QUADS = "Textures with a frame can only be used on quads";
inline constexpr std::string_view INVALID_TXC_DATA = "Invalid TXC data";
inline constexpr std::string_view INVALID_TXC_FORMAT = "Invalid TXC format";
// Reported once per atlas document (DamageReport): "<document>", this, then "'<name>' (<problem>)" for each
// region left out, separated by ", ". The problem is an attribute followed by NOT_A_NUMBER, or one of the
// others.
inline constexpr std::string_view REGIONS_LEFT_OUT = ": regions left out: ";
inline constexpr std::string_view NOT_A_NUMBER = " is missing or not a number";
inline constexpr std::string_view OUTSIDE_TEXTURE = "outside the texture";
inline constexpr std::string_view ZERO_SIZE = "zero size";
inline constexpr std::string_view FRAME_TOO_LARGE = "frame larger than a texture";
inline constexpr std::string_view FRAME_NOT_AROUND_REGION = "frame not around the region";
// Followed by the size in pixels, " exceeds ", and the device's largest side.
inline constexpr std::string_view TEXTURE_TOO_LARGE = "Texture too large: ";
inline constexpr std::string_view CANVAS_SIZE = "Texture canvas does not fit its picture: ";

}  // namespace prism::textures::messages
