/*
 * Gives each error text one name as a compile-time constant; being inline, the constants can be
 * included in many source files without clashing definitions. The code that throws copies the view
 * into a std::string, and a text that ends in a colon and a space gets the offending value
 * appended there.
 */
#pragma once
// The texts of the errors this module raises, shared by the code and its tests.
#include <string_view>

namespace prism::display::messages {

inline constexpr std::string_view NOT_CONNECTED = "Object not connected to target";
inline constexpr std::string_view CHILD_OF_ITSELF =
    "An object cannot be added as a child to itself or one of its children (or children's children, etc.)";
inline constexpr std::string_view INVALID_CHILD_INDEX = "Invalid child index";
inline constexpr std::string_view NOT_A_CHILD = "Not a child of this container";
inline constexpr std::string_view BUBBLING_BROADCAST = "Broadcast of bubbling events is prohibited";

// Shared by Image and MovieClip, which both refuse a null texture before they change anything.
inline constexpr std::string_view TEXTURE_NULL = "Texture cannot be null";
// Followed by the object's qualified class name.
inline constexpr std::string_view UNSUPPORTED_OBJECT = "Unsupported display object: ";

inline constexpr std::string_view EMPTY_TEXTURE_ARRAY = "Empty texture array";
// Followed by the value.
inline constexpr std::string_view INVALID_FPS = "Invalid fps: ";
// Raised by MovieClip::checkFrameID, whose upper limit is one higher for an insertion than for an
// access.
inline constexpr std::string_view INVALID_FRAME_ID = "Invalid frame id";
inline constexpr std::string_view EMPTY_MOVIE_CLIP = "Movie clip must not be empty";

inline constexpr std::string_view STAGE_WIDTH = "Cannot set width of stage";
inline constexpr std::string_view STAGE_HEIGHT = "Cannot set height of stage";
inline constexpr std::string_view STAGE_X = "Cannot set x-coordinate of stage";
inline constexpr std::string_view STAGE_Y = "Cannot set y-coordinate of stage";
inline constexpr std::string_view STAGE_SCALE = "Cannot scale stage";
inline constexpr std::string_view STAGE_ROTATION = "Cannot rotate stage";

}  // namespace prism::display::messages
