#include <algorithm>
#include <stdexcept>
#include <string>

#include "Drawing.h"

namespace makeassets {
namespace {

// Placeholder until the drawings land: a rounded box, so pictures that name a drawing still build.
void box(const Canvas& c, double w, double h, std::string_view) {
    c.roundedRect(w * 0.05, h * 0.05, w * 0.9, h * 0.9, std::min(w, h) * 0.2);
    c.fill(Colour::rgb(0xc0c0c8));
}

constexpr Drawing kDrawings[] = {
    {"placeholder", 1.0, box},
};

}  // namespace

std::span<const Drawing> Drawings::all() {
    return kDrawings;
}

const Drawing& Drawings::find(std::string_view name) {
    const auto* found = std::find_if(std::begin(kDrawings), std::end(kDrawings),
                                     [&](const Drawing& d) { return d.name == name; });
    if (found == std::end(kDrawings)) throw std::runtime_error("no drawing named \"" + std::string(name) + "\"");
    return *found;
}

}  // namespace makeassets
