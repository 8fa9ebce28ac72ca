#pragma once
// The platform's system services that the game asks for by name.
#include <cstdint>

namespace host {

struct System {
    System() = delete;

    // Asks for a garbage collection now. Memory here is reference-counted and freed when the last
    // reference goes, so there is nothing to collect: the call is counted, so that tests can see when
    // the game asks.
    static void gc();
    // Calls of gc() so far.
    static std::uint64_t gcCount();
};

}  // namespace host
