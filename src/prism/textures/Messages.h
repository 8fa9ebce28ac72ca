#pragma once
// The texts of the errors this module raises, shared by the code and its tests.
#include <string_view>

namespace prism::textures::messages {

inline constexpr std::string_view INVALID_SMOOTHING = "Invalid smoothing mode: ";
inline constexpr std::string_view FRAME_ONLY_ON_QUADS = "Textures with a frame can only be used on quads";
inline constexpr std::string_view INVALID_TXC_DATA = "Invalid TXC data";
inline constexpr std::string_view INVALID_TXC_FORMAT = "Invalid TXC format";
// Traced as: this, the region's name, "' in \"<document>\": ", the problem, REGION_LEFT_OUT. The
// problem is an attribute followed by NOT_A_NUMBER, or OUTSIDE_TEXTURE.
inline constexpr std::string_view INVALID_ATLAS_REGION = "Invalid atlas region '";
inline constexpr std::string_view NOT_A_NUMBER = " is missing or not a number";
inline constexpr std::string_view OUTSIDE_TEXTURE = "it lies outside its texture";
inline constexpr std::string_view REGION_LEFT_OUT = "; the region is left out";
// Followed by the size in pixels, " exceeds ", and the device's largest side.
inline constexpr std::string_view TEXTURE_TOO_LARGE = "Texture too large: ";
inline constexpr std::string_view CANVAS_SIZE = "Texture canvas does not fit its picture: ";

}  // namespace prism::textures::messages
