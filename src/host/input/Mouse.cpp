/*
 * Holds the cursor settings in file-level variables; a refused cursor name leaves the previous one
 * in place.
 */
#include "host/input/Mouse.h"

#include <array>
#include <algorithm>

#include "host/core/Error.h"

namespace host {

namespace {
bool gSupportsCursor = true;
std::string gCursor{Mouse::AUTO};
constexpr std::array<std::string_view, 5> kCursors{Mouse::AUTO, Mouse::ARROW, Mouse::BUTTON, Mouse::HAND,
                                                   Mouse::IBEAM};
}  // namespace

bool Mouse::supportsCursor() { return gSupportsCursor; }
void Mouse::setSupportsCursor(bool value) { gSupportsCursor = value; }

const std::string& Mouse::cursor() { return gCursor; }

void Mouse::setCursor(std::string_view value) {
    // The match is exact and case-sensitive: "hand" passes, while "Hand" or an empty string throws
    // before gCursor is touched.
    if (std::find(kCursors.begin(), kCursors.end(), value) == kCursors.end())
        throw ArgumentError("Invalid cursor: " + std::string(value));
    gCursor = value;
}

}  // namespace host
