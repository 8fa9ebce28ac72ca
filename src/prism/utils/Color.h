/*
 * Packs and unpacks colour channels in one 32-bit integer, at compile time where the arguments are
 * constants. The getters shift a channel down to the low byte and mask it, while rgb and argb
 * shift the channels up and join them with OR. The named constants carry no alpha byte, so
 * getAlpha gives 0 for them.
 */
#pragma once
#include <cstdint>

namespace prism::utils {

// Colours are 0xRRGGBB, or 0xAARRGGBB where an alpha channel is wanted.
struct Color {
    Color() = delete;

    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t SILVER = 0xC0C0C0;
    static constexpr std::uint32_t GRAY = 0x808080;
    static constexpr std::uint32_t BLACK = 0x000000;
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr std::uint32_t MAROON = 0x800000;
    static constexpr std::uint32_t YELLOW = 0xFFFF00;
    static constexpr std::uint32_t OLIVE = 0x808000;
    static constexpr std::uint32_t LIME = 0x00FF00;
    static constexpr std::uint32_t GREEN = 0x008000;
    static constexpr std::uint32_t AQUA = 0x00FFFF;
    static constexpr std::uint32_t TEAL = 0x008080;
    static constexpr std::uint32_t BLUE = 0x0000FF;
    static constexpr std::uint32_t NAVY = 0x000080;
    static constexpr std::uint32_t FUCHSIA = 0xFF00FF;
    static constexpr std::uint32_t PURPLE = 0x800080;

    static constexpr std::int32_t getAlpha(std::uint32_t color) noexcept { return (color >> 24) & 0xFF; }
    // The mask drops the channels above: 0x80FF4020 shifted by 16 is 0x80FF, and masking leaves
    // 0xFF, or 255.
    static constexpr std::int32_t getRed(std::uint32_t color) noexcept { return (color >> 16) & 0xFF; }
    static constexpr std::int32_t getGreen(std::uint32_t color) noexcept { return (color >> 8) & 0xFF; }
    static constexpr std::int32_t getBlue(std::uint32_t color) noexcept { return color & 0xFF; }

    // Components are not masked: one outside 0-255 spills into the neighbouring channel.
    static constexpr std::uint32_t rgb(std::int32_t red, std::int32_t green, std::int32_t blue) noexcept {
        return bits(red) << 16 | bits(green) << 8 | bits(blue);
    }
    static constexpr std::uint32_t argb(std::int32_t alpha, std::int32_t red, std::int32_t green,
                                        std::int32_t blue) noexcept {
        // argb(128, 255, 0, 0) gives 0x80FF0000.
        return bits(alpha) << 24 | rgb(red, green, blue);
    }

private:
    // Makes the component unsigned before it is shifted. A negative one has its high bits set, so
    // rgb(0, 0, -1) gives 0xFFFFFFFF.
    static constexpr std::uint32_t bits(std::int32_t component) noexcept {
        return static_cast<std::uint32_t>(component);
    }
};

}  // namespace prism::utils
