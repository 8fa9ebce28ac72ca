#pragma once

#include "Canvas.h"
#include "ItemDesign.h"
#include "Picture.h"

namespace makeassets {

// Draws one frame of an item into a width x height box at (x, y): the thing itself, large and centred,
// with no card, caption or number on it. Frames of one prefix are a short animation of the thing, and
// frame 1 of a state picture shows the state the page asks for (the piece in place, the flower coloured,
// the counted things shown).
class ItemPainter {
public:
    explicit ItemPainter(const Canvas& canvas) : mCanvas(canvas) {}

    void paint(const ItemDesign& design, int width, int height, int frame, double x, double y) const;

private:
    // Where frame `frame` of a picture that moves with `motion` has it.
    static Pose poseOf(Motion motion, int frame, int frames);

    void picture(const ItemDesign& d, double w, double h, int frame) const;
    void number(const ItemDesign& d, double w, double h, int frame) const;
    void shape(const ItemDesign& d, double w, double h, bool filled) const;
    void trafficLight(double w, double h, int frame, int frames) const;
    void exitDoor(double w, double h, int frame) const;
    void mouse(double w, double h) const;
    void questionButton(double w, double h, int frame) const;
    void field(double w, double h) const;

    const Canvas& mCanvas;
};

}  // namespace makeassets
