#pragma once
// The texts of the errors this module raises, shared by the code and its tests.
#include <string_view>

namespace prism::core::messages {

inline constexpr std::string_view MATRIX_STACK_EMPTY = "popMatrix without a matching pushMatrix";
inline constexpr std::string_view INVALID_BLEND_MODE = "Invalid blend mode";
// Followed by the vertex index and the run length.
inline constexpr std::string_view VERTEX_OUT_OF_RANGE = "Vertex index out of range: ";
inline constexpr std::string_view NEGATIVE_VERTEX_COUNT = "Invalid number of vertices: ";
inline constexpr std::string_view PROGRAMS_NOT_A_MAP = "The program data of this GPU surface is not a program map";

inline constexpr std::string_view STAGE_NULL = "Stage must not be null";
inline constexpr std::string_view ROOT_CLASS_NULL = "Root class must not be null";
// Followed by the class's name.
inline constexpr std::string_view INVALID_ROOT_CLASS = "Invalid root class: ";
inline constexpr std::string_view MULTITOUCH_TOO_LATE = "'multitouchEnabled' must be set before Prism instance is created";
inline constexpr std::string_view LOST_CONTEXT_TOO_LATE = "'handleLostContext' must be set before Prism instance is created";

// Banners and log lines of the instance.
inline constexpr std::string_view INITIALIZATION_COMPLETE = "[Prism] Initialization complete.";
inline constexpr std::string_view DISPLAY_DRIVER = "[Prism] Display Driver:";
inline constexpr std::string_view CONTEXT_LOST_BANNER = "Fatal error: The application lost the device context!";
inline constexpr std::string_view CONTEXT_LOST_LOG =
    "[Prism] The device context was lost. Enable 'Prism.handleLostContext' to avoid this error.";
inline constexpr std::string_view WRONG_RENDER_MODE = "This application is not correctly embedded (wrong render mode)";
// Followed by the platform's text.
inline constexpr std::string_view GPU_SURFACE_ERROR = "GPU surface error: ";
inline constexpr std::string_view GPU_CONTEXT_ERROR = "GPU context error: ";

}  // namespace prism::core::messages
