#pragma once
// The platform's system services that the game and the framework ask for by name.
#include <cstdint>
#include <functional>

#include "host/core/ScopeGuard.h"

namespace host {

struct System {
    System() = delete;

    // Asks for a garbage collection now. Memory here is reference-counted and freed when the last
    // reference goes, so there is nothing to collect: the call is counted, so that tests can see when
    // the game asks.
    static void gc();
    // Calls of gc() so far.
    static std::uint64_t gcCount();

    // Makes the allocator keep freed blocks, however large, for the next allocations instead of handing
    // them back to the system. A page turn frees and allocates pictures and textures of several
    // megabytes; memory handed back and asked for again faults in one page at a time when first
    // written, which for one background costs tens of milliseconds of the frame that creates it. The
    // process keeps its peak instead. Called once, before the game starts; the same for every call.
    static void keepFreedMemory();

    // The memory the process uses, as the statistics display shows it: the resident set in bytes, as a
    // 32-bit figure (0 where the system does not tell).
    [[nodiscard]] static std::uint32_t totalMemory();
    using MemorySource = std::function<std::uint32_t()>;
    // totalMemory() comes from `source` until the guard goes (tests show a known figure).
    [[nodiscard]] static ScopeGuard<> replaceTotalMemory(MemorySource source);
};

}  // namespace host
