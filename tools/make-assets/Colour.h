#pragma once

#include <cstdint>

namespace makeassets {

struct Colour {
    double r = 0, g = 0, b = 0;

    static Colour rgb(std::uint32_t hex);
    // Hue in degrees; saturation and value from 0 to 1.
    static Colour hsv(double hue, double saturation, double value);

    Colour mix(Colour other, double t) const;
};

}  // namespace makeassets
