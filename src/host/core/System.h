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

    // Sets the allocator up for a game's memory: blocks of a megabyte or more (pictures, their canvases,
    // the GPU driver's texture storage) get mappings of their own, which go back to the system when they
    // are freed; smaller blocks come from the heap, which keeps what is freed for the next allocations.
    // Large blocks are freed and made again on every page turn, between long-lived small objects: kept
    // in the heap, small objects settled in the holes they left, the next large block no longer fitted,
    // and the heap grew by about 3 MB a turn for as long as the game ran (a headless run turning a page
    // every 600 frames: 226 MB after 10 turns, 720 MB after 150, and all of it kept after going home;
    // now 174, 180 and 167 MB). Called once, before the game starts; the same for every call.
    static void separateLargeBlocks();

    // The memory the process uses, as the statistics display shows it: the resident set in bytes, as a
    // 32-bit figure (0 where the system does not tell).
    [[nodiscard]] static std::uint32_t totalMemory();
    using MemorySource = std::function<std::uint32_t()>;
    // totalMemory() comes from `source` until the guard goes (tests show a known figure).
    [[nodiscard]] static ScopeGuard<> replaceTotalMemory(MemorySource source);
};

}  // namespace host
