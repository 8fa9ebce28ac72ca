/*
 * Reads the resident set size through a replaceable function, which a guard puts back when it
 * goes.
 */
#include "host/core/MemoryFigure.h"

#include <fstream>
#include <unistd.h>
#include <utility>

namespace host {

namespace {

std::uint32_t processResidentBytes() {
    // The second field counts resident pages, so 3 pages of 4096 bytes give 12288.
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    const std::uint64_t bytes = resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    return static_cast<std::uint32_t>(bytes);
}

MemoryFigure::Source& source() {
    static MemoryFigure::Source current = processResidentBytes;
    return current;
}

}  // namespace

std::uint32_t MemoryFigure::residentBytes() { return source()(); }

ScopeGuard<> MemoryFigure::replace(Source replacement) {
    // Guards must go in reverse order, since each restores the source it displaced.
    Source previous = std::exchange(source(), std::move(replacement));
    return ScopeGuard<>([previous = std::move(previous)] { source() = previous; });
}

}  // namespace host
