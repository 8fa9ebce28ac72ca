#pragma once
#include <cstdint>
#include <functional>

#include "host/core/ScopeGuard.h"

namespace host {

// The memory the process uses, as the statistics display shows it: the resident set in bytes, as a
// 32-bit figure (0 where the system does not tell).
struct MemoryFigure {
    MemoryFigure() = delete;

    using Source = std::function<std::uint32_t()>;

    [[nodiscard]] static std::uint32_t residentBytes();
    // The figure comes from `source` until the guard goes (tests show a known figure).
    [[nodiscard]] static ScopeGuard<> replace(Source source);
};

}  // namespace host
