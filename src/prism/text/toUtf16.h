#pragma once
#include <string>
#include <string_view>

namespace prism::text {

// Replaces `out` with the UTF-16 code units of UTF-8 `text`, the units fonts index their glyphs by.
// A malformed sequence becomes one U+FFFD per offending byte, so bad text shows as missing characters
// instead of failing.
void toUtf16(std::string_view text, std::u16string& out);

}  // namespace prism::text
