#pragma once

#include <string_view>

#include "Canvas.h"
#include "DrawnStyle.h"

// The vector drawings, grouped by subject; Drawings.cpp names them. Each paints into the box
// (0, 0, w, h); `variant` picks one of the things a function draws.
namespace makeassets::drawn {

// Animals (DrawnAnimals.cpp): "sparrow", "magpie", "bluetit", "seagull", "crow" perched or standing;
// the others stand alone.
void perchedBird(const Canvas& c, double w, double h, std::string_view variant);
void swallow(const Canvas& c, double w, double h, std::string_view variant);
void heron(const Canvas& c, double w, double h, std::string_view variant);
void walrus(const Canvas& c, double w, double h, std::string_view variant);
// The large pictures of "find the same", facing right and filling their boxes.
void caterpillar(const Canvas& c, double w, double h, std::string_view variant);
void whale(const Canvas& c, double w, double h, std::string_view variant);
void polarBear(const Canvas& c, double w, double h, std::string_view variant);
void fox(const Canvas& c, double w, double h, std::string_view variant);

// Vehicles (DrawnVehicles.cpp), and the diver who shares the sea and its bubbles with two of them. The
// truck's parts fill whatever box they are given, so they assemble into one truck when stretched to their
// places.
void submarine(const Canvas& c, double w, double h, std::string_view variant);
void bigSubmarine(const Canvas& c, double w, double h, std::string_view variant);  // heading right
void fireEngine(const Canvas& c, double w, double h, std::string_view variant);
void bathyscaphe(const Canvas& c, double w, double h, std::string_view variant);
void diver(const Canvas& c, double w, double h, std::string_view variant);
void mixer(const Canvas& c, double w, double h, std::string_view variant);
void truckPart(const Canvas& c, double w, double h, std::string_view variant);

// Flowers (DrawnFlowers.cpp), upright, drawn in a box of 84 x 100 units (see framed).
void daisy(const Canvas& c);
void poppy(const Canvas& c);
void carnation(const Canvas& c);
void bluebell(const Canvas& c);

// Food (DrawnFood.cpp).
void jamJar(const Canvas& c, double w, double h, std::string_view variant);  // "apricot", "cherry"
void ketchup(const Canvas& c, double w, double h, std::string_view variant);
void milk(const Canvas& c, double w, double h, std::string_view variant);
void mayonnaise(const Canvas& c, double w, double h, std::string_view variant);
void sourCream(const Canvas& c, double w, double h, std::string_view variant);
void sausages(const Canvas& c, double w, double h, std::string_view variant);
void candyCane(const Canvas& c, double w, double h, std::string_view variant);
void jellies(const Canvas& c, double w, double h, std::string_view variant);
void dragees(const Canvas& c, double w, double h, std::string_view variant);
// Fruit and vegetables in a box of 112 x 100 units, the animals' food in one of 120 x 100.
void plum(const Canvas& c);
void courgette(const Canvas& c);
void beetroot(const Canvas& c);
void cabbage(const Canvas& c);
void hay(const Canvas& c);
void grain(const Canvas& c);

// Homes of "who lives where" (DrawnPlaces.cpp), in a box of 72 x 100 units.
void kennel(const Canvas& c);
void sty(const Canvas& c);
void pond(const Canvas& c);
void stable(const Canvas& c);
void henhouse(const Canvas& c);
void den(const Canvas& c);

// Objects (DrawnObjects.cpp), drawn as vectors so that they stay sharp at sizes the emoji font's bitmap
// cannot reach: a wicker basket with a handle, and a present that stretches to any box.
void basket(const Canvas& c, double w, double h, std::string_view variant);
void present(const Canvas& c, double w, double h, std::string_view variant);
void trumpet(const Canvas& c, double w, double h, std::string_view variant);

// A drawing made in its own units, fitted into the box it is given: the form the registry takes.
template <void (*Draw)(const Canvas&), int Width, int Height>
void framed(const Canvas& c, double w, double h, std::string_view) {
    const Frame frame(c, w, h, Width, Height);
    Draw(c);
}

}  // namespace makeassets::drawn
