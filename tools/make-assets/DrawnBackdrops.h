#pragma once

#include <string_view>

#include "Canvas.h"

namespace makeassets {

// The sky and ground behind a scene picture (a season, day or night, a room): a rounded card the scene's
// emoji stand on. Variants: "winter", "spring", "summer", "autumn", "day", "night", "room".
void drawBackdrop(const Canvas& canvas, double width, double height, std::string_view variant);

}  // namespace makeassets
