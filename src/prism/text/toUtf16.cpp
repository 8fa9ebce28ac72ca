#include "prism/text/toUtf16.h"

#include <cstdint>

namespace prism::text {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) noexcept {
    return (byte & 0xC0) == 0x80;
}

// The code point of the well-formed sequence at `text[i]` and its length, or length 0 when the
// sequence is malformed (truncated, overlong, a surrogate or beyond U+10FFFF).
struct Decoded {
    std::uint32_t codePoint;
    std::size_t length;
};

Decoded decodeAt(std::string_view text, std::size_t i) noexcept {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length;
    std::uint32_t codePoint, minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07u, minimum = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() - i < length) return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        if (!isContinuation(byte)) return {0, 0};
        codePoint = codePoint << 6 | (byte & 0x3Fu);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {0, 0};
    return {codePoint, length};
}

}  // namespace

void toUtf16(std::string_view text, std::u16string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const Decoded decoded = decodeAt(text, i);
        if (decoded.length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (decoded.codePoint < 0x10000) {
            out.push_back(static_cast<char16_t>(decoded.codePoint));
        } else {
            const std::uint32_t offset = decoded.codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
        i += decoded.length;
    }
}

}  // namespace prism::text
