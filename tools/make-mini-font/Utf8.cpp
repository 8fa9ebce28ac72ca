/*
 * Decodes text one character at a time: the lead byte tells how many continuation bytes follow,
 * and each adds six bits. Empty text gives an empty result.
 */
#include "Utf8.h"

#include <stdexcept>

namespace minifont {

namespace {

// The number of continuation bytes after a lead byte, or -1 when the byte cannot start a character.
int continuationCount(unsigned char lead) {
    if (lead < 0x80) return 0;
    if ((lead & 0xE0) == 0xC0) return 1;
    if ((lead & 0xF0) == 0xE0) return 2;
    if ((lead & 0xF8) == 0xF0) return 3;
    return -1;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = continuationCount(lead);
        // The bytes left, lead included, must outnumber the continuation bytes, so the loop below
        // cannot read past the end.
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra))
            throw std::runtime_error("malformed UTF-8 text");
        // The mask drops the length bits: C3 A9 starts as 3, then 3 * 64 + 0x29 gives 0xE9.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) throw std::runtime_error("malformed UTF-8 text");
            code = (code << 6) | (next & 0x3F);
        }
        codes.push_back(code);
        i += extra + 1;
    }
    return codes;
}

}  // namespace minifont
