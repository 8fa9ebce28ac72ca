#pragma once

#include <string_view>

#include "Canvas.h"

// The vector drawings, grouped by subject; Drawings.cpp names them. Each paints into the box
// (0, 0, w, h); `variant` picks one of the things a function draws.
namespace makeassets::drawn {

// Animals (DrawnAnimals.cpp): "sparrow", "magpie", "bluetit", "seagull" perched or standing; the
// others stand alone.
void perchedBird(const Canvas& c, double w, double h, std::string_view variant);
void swallow(const Canvas& c, double w, double h, std::string_view variant);
void heron(const Canvas& c, double w, double h, std::string_view variant);
void walrus(const Canvas& c, double w, double h, std::string_view variant);

// Vehicles (DrawnVehicles.cpp). The truck's parts fill whatever box they are given, so they assemble
// into one truck when stretched to their places.
void submarine(const Canvas& c, double w, double h, std::string_view variant);
void bathyscaphe(const Canvas& c, double w, double h, std::string_view variant);
void mixer(const Canvas& c, double w, double h, std::string_view variant);
void truckPart(const Canvas& c, double w, double h, std::string_view variant);

// Flowers (DrawnFlowers.cpp): "daisy", "poppy", "carnation", "bluebell".
void flower(const Canvas& c, double w, double h, std::string_view variant);

// Food (DrawnFood.cpp).
void jamJar(const Canvas& c, double w, double h, std::string_view variant);  // "apricot", "cherry"
void ketchup(const Canvas& c, double w, double h, std::string_view variant);
void mayonnaise(const Canvas& c, double w, double h, std::string_view variant);
void sourCream(const Canvas& c, double w, double h, std::string_view variant);
void sausages(const Canvas& c, double w, double h, std::string_view variant);
void candyCane(const Canvas& c, double w, double h, std::string_view variant);
void jellies(const Canvas& c, double w, double h, std::string_view variant);
void dragees(const Canvas& c, double w, double h, std::string_view variant);
// "plum", "courgette", "beetroot", "cabbage"
void produce(const Canvas& c, double w, double h, std::string_view variant);
// "hay", "grain"
void fodder(const Canvas& c, double w, double h, std::string_view variant);

// Homes of "who lives where" (DrawnPlaces.cpp): "kennel", "sty", "pond", "stable", "henhouse", "den".
void home(const Canvas& c, double w, double h, std::string_view variant);

}  // namespace makeassets::drawn
