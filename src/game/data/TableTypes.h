#pragma once

#include <span>
#include <string_view>

namespace game::data {

// The content tables are compiled-in constants: a table is a view of a static array, so a gathering
// array holds the very per-screen table, and reading one never allocates.
using StringTable = std::span<const std::string_view>;
using IntTable = std::span<const int>;

}  // namespace game::data
