/*
 * Keeps the table that ties each drawing's name to its proportions, its painting function and,
 * where one function draws several things, the variant to pass. Callers either walk the whole
 * table or look up one entry by name, then call its function themselves. The table is constant and
 * lives as long as the program, so the spans and references handed out stay valid.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "Drawing.h"
#include "Drawn.h"
#include "DrawnBackdrops.h"

namespace makeassets {
namespace {

using namespace drawn;

// Names must be unique, because a lookup stops at the first match. Variants must match the strings
// their functions compare: perchedBird, for one, gives any variant it doesn't recognise the
// sparrow's plumage. Entries using framed adapt a function that takes only a canvas, and their
// aspect is the ratio of the units given, as 84 / 100 is 0.84.
constexpr Drawing kDrawings[] = {
    {"bird-sparrow", 1.22, perchedBird, "sparrow"},
    {"bird-swallow", 1.22, swallow},
    {"bird-magpie", 1.22, perchedBird, "magpie"},
    {"bird-bluetit", 1.22, perchedBird, "bluetit"},
    {"bird-seagull", 1.38, perchedBird, "seagull"},
    {"bird-crow", 1.22, perchedBird, "crow"},
    {"bird-heron", 0.96, heron},
    {"walrus", 1.22, walrus},
    {"caterpillar", 1.8, caterpillar},
    {"whale", 1.33, whale},
    {"polarbear", 1.41, polarBear},
    {"fox", 1.44, fox},
    {"submarine", 1.96, submarine},
    {"submarine-big", 2.19, bigSubmarine},
    {"fire-engine", 1.45, fireEngine},
    {"bathyscaphe", 1.22, bathyscaphe},
    {"diver", 1.5, diver},
    {"mixer", 1.56, mixer},
    {"daisy", 0.84, framed<daisy, 84, 100>},
    {"poppy", 0.84, framed<poppy, 84, 100>},
    {"carnation", 0.84, framed<carnation, 84, 100>},
    {"bluebell", 0.84, framed<bluebell, 84, 100>},
    {"jar-apricot", 1.22, jamJar, "apricot"},
    {"jar-cherry", 1.22, jamJar, "cherry"},
    {"ketchup", 1.0, ketchup},
    {"milk", 1.0, milk},
    {"mayonnaise", 1.22, mayonnaise},
    {"sourcream", 1.5, sourCream},
    {"sausages", 1.22, sausages},
    {"candycane", 1.0, candyCane},
    {"jellies", 1.8, jellies},
    {"dragees", 2.0, dragees},
    {"plum", 1.12, framed<plum, 112, 100>},
    {"courgette", 1.12, framed<courgette, 112, 100>},
    {"beetroot", 1.12, framed<beetroot, 112, 100>},
    {"cabbage", 1.12, framed<cabbage, 112, 100>},
    {"hay", 1.2, framed<hay, 120, 100>},
    {"grain", 1.2, framed<grain, 120, 100>},
    {"kennel", 0.72, framed<kennel, 72, 100>},
    {"sty", 0.72, framed<sty, 72, 100>},
    {"pond", 0.72, framed<pond, 72, 100>},
    {"stable", 0.72, framed<stable, 72, 100>},
    {"henhouse", 0.72, framed<henhouse, 72, 100>},
    {"den", 0.72, framed<den, 72, 100>},
    {"truck-body", 1.24, truckPart, "body"},
    {"truck-cab", 1.33, truckPart, "cab"},
    {"truck-canopy", 3.4, truckPart, "canopy"},
    {"truck-exhaust", 2.67, truckPart, "exhaust"},
    {"truck-headlight", 1.0, truckPart, "headlight"},
    {"truck-wheel", 1.0, truckPart, "wheel"},
    {"backdrop-winter", 1.4, drawBackdrop, "winter"},
    {"backdrop-spring", 1.4, drawBackdrop, "spring"},
    {"backdrop-summer", 1.4, drawBackdrop, "summer"},
    {"backdrop-autumn", 1.4, drawBackdrop, "autumn"},
    {"backdrop-day", 1.4, drawBackdrop, "day"},
    {"backdrop-night", 1.4, drawBackdrop, "night"},
    {"backdrop-room", 1.4, drawBackdrop, "room"},
    {"basket", 1.25, basket},
    {"present", 1.0, present},
    {"trumpet", 0.84, trumpet},
};

}  // namespace

// A view of the table itself, in its written order, with nothing copied.
std::span<const Drawing> Drawings::all() {
    return kDrawings;
}

const Drawing& Drawings::find(std::string_view name) {
    // The match is exact and case-sensitive: "bird-crow" finds the entry that passes "crow" to
    // perchedBird, while "crow" alone finds nothing.
    const auto* found = std::find_if(std::begin(kDrawings), std::end(kDrawings),
                                     [&](const Drawing& d) { return d.name == name; });
    // This check must come before the dereference below, since the end pointer refers to no entry.
    if (found == std::end(kDrawings))
        throw std::runtime_error("no drawing named \"" + std::string(name) + "\"");
    return *found;
}

}  // namespace makeassets
