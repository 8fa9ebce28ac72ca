#include <algorithm>
#include <stdexcept>
#include <string>

#include "Drawing.h"
#include "DrawnBackdrops.h"

namespace makeassets {
namespace {

// Placeholder until the drawings land: a rounded box, so pictures that name a drawing still build.
void box(const Canvas& c, double w, double h, std::string_view) {
    c.roundedRect(w * 0.05, h * 0.05, w * 0.9, h * 0.9, std::min(w, h) * 0.2);
    c.fill(Colour::rgb(0xc0c0c8));
}

constexpr Drawing kDrawings[] = {
    {"placeholder", 1.0, box},
    {"bird-sparrow", 1.0, box},
    {"bird-swallow", 1.0, box},
    {"bird-magpie", 1.0, box},
    {"bird-bluetit", 1.0, box},
    {"bird-seagull", 1.0, box},
    {"bird-heron", 1.0, box},
    {"walrus", 1.0, box},
    {"submarine", 1.0, box},
    {"bathyscaphe", 1.0, box},
    {"mixer", 1.0, box},
    {"daisy", 1.0, box},
    {"poppy", 1.0, box},
    {"carnation", 1.0, box},
    {"bluebell", 1.0, box},
    {"jar-apricot", 1.0, box},
    {"jar-cherry", 1.0, box},
    {"ketchup", 1.0, box},
    {"mayonnaise", 1.0, box},
    {"sourcream", 1.0, box},
    {"sausages", 1.0, box},
    {"candycane", 1.0, box},
    {"jellies", 1.0, box},
    {"dragees", 1.0, box},
    {"plum", 1.0, box},
    {"courgette", 1.0, box},
    {"beetroot", 1.0, box},
    {"cabbage", 1.0, box},
    {"kennel", 1.0, box},
    {"sty", 1.0, box},
    {"pond", 1.0, box},
    {"stable", 1.0, box},
    {"henhouse", 1.0, box},
    {"den", 1.0, box},
    {"truck-body", 1.0, box},
    {"truck-cab", 1.0, box},
    {"truck-canopy", 1.0, box},
    {"truck-exhaust", 1.0, box},
    {"truck-headlight", 1.0, box},
    {"truck-wheel", 1.0, box},
    {"hay", 1.0, box},
    {"grain", 1.0, box},
    {"backdrop-winter", 1.4, drawBackdrop, "winter"},
    {"backdrop-spring", 1.4, drawBackdrop, "spring"},
    {"backdrop-summer", 1.4, drawBackdrop, "summer"},
    {"backdrop-autumn", 1.4, drawBackdrop, "autumn"},
    {"backdrop-day", 1.4, drawBackdrop, "day"},
    {"backdrop-night", 1.4, drawBackdrop, "night"},
    {"backdrop-room", 1.4, drawBackdrop, "room"},
};

}  // namespace

std::span<const Drawing> Drawings::all() {
    return kDrawings;
}

const Drawing& Drawings::find(std::string_view name) {
    const auto* found = std::find_if(std::begin(kDrawings), std::end(kDrawings),
                                     [&](const Drawing& d) { return d.name == name; });
    if (found == std::end(kDrawings))
        throw std::runtime_error("no drawing named \"" + std::string(name) + "\"");
    return *found;
}

}  // namespace makeassets
