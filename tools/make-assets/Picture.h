#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"

namespace makeassets {

// What a layer is on a page that asks for something to be put in place.
enum class LayerRole {
    Always,  // drawn in every state
    Slot,    // the place to fill: a shadow until done, coloured when done
    Done     // only drawn once done (the animal in its home)
};

// One emoji or drawing, fitted into a box given in fractions of the picture's region.
struct PictureLayer {
    std::string art;  // an emoji sequence, or a drawing's name
    bool drawing = false;
    double x0 = 0.05, y0 = 0.05, x1 = 0.95, y1 = 0.95;
    double angle = 0;  // degrees, about the box's centre
    bool mirror = false;
    bool stretch = false;  // fill the box instead of keeping the art's proportions
    bool still = false;    // stays put while the rest of the picture moves
    LayerRole role = LayerRole::Always;
};

// How a frame moves a picture's moving layers: offsets in fractions of the region, an angle in degrees
// and scales, about the region's bottom centre (so a hop leaves the ground and a squash stays on it).
struct Pose {
    double dx = 0, dy = 0, angle = 0, scaleX = 1, scaleY = 1;
};

// How the finished picture is shown.
enum class Finish {
    Coloured,
    Shadow,     // a soft dark silhouette: the outline of a place to fill
    Uncoloured  // a colouring-book page: white, grey lines, a faint grey print of the picture
};

// A picture described by a short text, one layer per ';'-separated part:
//   art [@x0,y0,x1,y1] [rot=DEG] [flip] [stretch] [still] [slot|done]
// where art is an emoji sequence or '#' and a drawing's name. "🐞" is a ladybug filling its region;
// "🧑‍🚒 @0,.1,.5,1 slot; 🚒 @.3,.3,1,1" a firefighter's place beside the fire engine.
class Picture {
public:
    // Throws naming the text and the fault when it does not parse or names an unknown drawing.
    static Picture parse(std::string_view text);

    const std::vector<PictureLayer>& layers() const { return mLayers; }
    bool hasRoles() const;

    // Draws the picture into the box (0, 0, w, h) of the canvas's current transform. `done` says whether
    // slot and done layers show their finished state.
    void paint(const Canvas& canvas, double w, double h, const Pose& pose, Finish finish, bool done) const;

private:
    void paintLayers(const Canvas& canvas, double w, double h, const Pose& pose, bool done,
                     bool slotsAsShadow) const;

    std::vector<PictureLayer> mLayers;
};

}  // namespace makeassets
