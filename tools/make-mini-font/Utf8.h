#pragma once
// UTF-8 text to code points, for glyph labels and the preview's sample lines.
#include <string>
#include <string_view>

namespace minifont {

// Throws std::runtime_error on malformed text.
std::u32string decodeUtf8(std::string_view text);

}  // namespace minifont
