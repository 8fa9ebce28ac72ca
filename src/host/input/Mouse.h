#pragma once
// The platform's mouse settings. A driver says whether the device shows a cursor; the application
// picks the cursor's look, and the windowed driver follows it on its next turn.
#include <string>
#include <string_view>

namespace host {

struct Mouse {
    Mouse() = delete;

    static constexpr std::string_view AUTO = "auto";
    static constexpr std::string_view ARROW = "arrow";
    static constexpr std::string_view BUTTON = "button";
    static constexpr std::string_view HAND = "hand";
    static constexpr std::string_view IBEAM = "ibeam";

    static bool supportsCursor();
    // Drivers only: whether input comes from a pointer with a cursor.
    static void setSupportsCursor(bool value);

    static const std::string& cursor();
    // One of the names above; ArgumentError otherwise.
    static void setCursor(std::string_view value);
};

}  // namespace host
