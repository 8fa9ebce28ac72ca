#pragma once
// The texts of the errors this module raises, shared by the code and its tests.
#include <string_view>

namespace prism::events::messages {

// {0}: the class the listener declares, {1}: the class of the dispatched event.
inline constexpr std::string_view EVENT_CLASS_MISMATCH = "Listener takes an event of class {0}, not {1}";
// {0}: the type the listener declares, {1}: the type of the event's data ("null" when there is none).
inline constexpr std::string_view DATA_TYPE_MISMATCH = "Listener takes data of type {0}, not {1}";

}  // namespace prism::events::messages
