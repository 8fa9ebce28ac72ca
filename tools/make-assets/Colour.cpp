/*
 * Builds colours from packed hex or from hue, saturation and value, and blends them channel by
 * channel.
 */
#include "Colour.h"

#include <cmath>

namespace makeassets {

Colour Colour::rgb(std::uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

Colour Colour::hsv(double hue, double saturation, double value) {
    // The second fmod brings negative hues into range: -30 becomes 330, then h is 5.5 and the
    // sector 5, within the table.
    const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
    const double c = value * saturation;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    const double m = value - c;
    const int sector = static_cast<int>(h);
    const double table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    return {table[sector][0] + m, table[sector][1] + m, table[sector][2] + m};
}

Colour Colour::mix(Colour other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
}

}  // namespace makeassets
