#pragma once

#include "Canvas.h"
#include "ItemDesign.h"

namespace makeassets {

// Draws one frame of an item into a width x height box at (x, y). Frames of one prefix differ visibly
// (colour, pose, frame badge), and frame 1 of a state picture shows it done.
class ItemPainter {
public:
    explicit ItemPainter(const Canvas& canvas) : mCanvas(canvas) {}

    void paint(const ItemDesign& design, int width, int height, int frame, double x, double y) const;

private:
    void card(const ItemDesign& d, double w, double h, int frame) const;
    void pending(const ItemDesign& d, double w, double h) const;
    void shape(const ItemDesign& d, double w, double h, bool filled, double hueShift) const;
    void number(const ItemDesign& d, double w, double h, int frame) const;
    void trafficLight(double w, double h, int frame) const;
    void exitDoor(double w, double h, int frame) const;
    void mouse(double w, double h) const;
    void questionButton(double w, double h, int frame) const;
    void field(double w, double h) const;
    void tick(double w, double h) const;
    void frameBadge(double w, double h, int frame) const;
    void caption(const ItemDesign& d, double w, double h, Colour colour) const;

    const Canvas& mCanvas;
};

}  // namespace makeassets
