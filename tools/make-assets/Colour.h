#pragma once

#include <cstdint>
#include <string_view>

namespace makeassets {

struct Colour {
    double r = 0, g = 0, b = 0;

    static Colour rgb(std::uint32_t hex);
    // Hue in degrees; saturation and value from 0 to 1.
    static Colour hsv(double hue, double saturation, double value);
    // A bright hue picked from a name, so every picture keeps its colour from run to run.
    static double hueOf(std::string_view name);

    Colour mix(Colour other, double t) const;
    Colour grey() const;
};

}  // namespace makeassets
