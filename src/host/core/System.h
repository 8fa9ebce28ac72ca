#pragma once
// The platform's system services that the game and the framework ask for by name.
#include <cstdint>
#include <functional>

#include "host/core/ScopeGuard.h"

namespace host {

struct System {
    System() = delete;

    // Asks for a garbage collection now. Memory here is reference-counted and freed when the last
    // reference goes, so there is nothing to collect; under the game's allocator setting a heap at rest
    // hands its free memory back to the system (Allocator::Game). The calls are counted, so that tests
    // can see when the game asks.
    static void gc();
    // Calls of gc() so far.
    static std::uint64_t gcCount();

    // How the allocator serves the process's memory.
    enum class Allocator {
        // The C library's settings. (Once changed, they come back as its default values, fixed: the
        // library no longer moves its thresholds by itself.)
        Standard,
        // A game's memory. A page turn frees pictures, their canvases and the GPU driver's texture
        // storage, blocks of several megabytes, and makes the next page's: all of it comes from the heap,
        // which keeps what is freed, so the next page writes into memory the process already has. (Each
        // block a mapping of its own, returned when freed, cost a page fault per 4 KB written anew: six
        // times the faults of a turn, 2.75 s of system time for 20 turns.) The heap hands its free memory
        // back at a collection (gc(), which the game asks for every 5 s and when it takes a page or a
        // game apart) that finds it at rest: its memory in use still for two collections in a row. Pages
        // turned one after another keep their blocks; a page or the menu left alone for 10 to 15 s gives
        // them back, and so does going home. While pages turn the heap still grows a little, until small
        // objects stop settling in the holes large blocks leave (150 turns of game 2 after the 10th: 8 MB
        // at 1136 wide, 25 MB at 960; on the menu afterwards 158 and 152 MB).
        Game,
    };

    // The setting in force: Standard until useAllocator changes it.
    static Allocator allocator();
    // Puts `setting` in force, its heap's rest counted afresh, until the guard goes; then the setting it
    // found comes back with the rest counted under it (a later run in the same process rests as the first).
    [[nodiscard]] static ScopeGuard<> useAllocator(Allocator setting);

    // The memory the process uses, as the statistics display shows it: the resident set in bytes, as a
    // 32-bit figure (0 where the system does not tell).
    [[nodiscard]] static std::uint32_t totalMemory();
    using MemorySource = std::function<std::uint32_t()>;
    // totalMemory() comes from `source` until the guard goes (tests show a known figure).
    [[nodiscard]] static ScopeGuard<> replaceTotalMemory(MemorySource source);
};

}  // namespace host
