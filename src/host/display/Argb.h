#pragma once
// Conversions between the platform's straight 0xAARRGGBB colours and the premultiplied storage of
// BitmapData (the pixel layout cairo draws into and the GPU uploads as "bgra").
#include <cstdint>

namespace host::argb {

constexpr std::uint32_t alpha(std::uint32_t p) { return p >> 24; }

// Rounded, so that an opaque or a half-transparent pure colour survives the round trip exactly.
constexpr std::uint32_t premultiply(std::uint32_t straight) {
    std::uint32_t a = alpha(straight);
    if (a == 255) return straight;
    if (a == 0) return 0;
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((straight >> 16) & 0xFF) << 16) | (mul((straight >> 8) & 0xFF) << 8) |
           mul(straight & 0xFF);
}

constexpr std::uint32_t unpremultiply(std::uint32_t premultiplied) {
    std::uint32_t a = alpha(premultiplied);
    if (a == 0) return 0;
    if (a == 255) return premultiplied;
    auto div = [a](std::uint32_t c) {
        std::uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return (a << 24) | (div((premultiplied >> 16) & 0xFF) << 16) | (div((premultiplied >> 8) & 0xFF) << 8) |
           div(premultiplied & 0xFF);
}

constexpr std::uint32_t opaque(std::uint32_t p) { return p | 0xFF000000u; }

}  // namespace host::argb
