#pragma once

#include <string_view>

#include "Canvas.h"

namespace makeassets::drawn {

// A wicker basket with a handle, for the sorting page's large baskets: drawn as a vector, it stays sharp
// at sizes the emoji font's bitmap cannot reach.
void basket(const Canvas& c, double w, double h, std::string_view variant);

}  // namespace makeassets::drawn
