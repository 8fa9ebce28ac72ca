#include "host/core/System.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>
#include <utility>

namespace host {

namespace {

std::uint64_t gCollections = 0;

std::uint32_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    const std::uint64_t bytes = resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    return static_cast<std::uint32_t>(bytes);
}

System::MemorySource& memorySource() {
    static System::MemorySource source = residentBytes;
    return source;
}

}  // namespace

void System::gc() { ++gCollections; }

std::uint64_t System::gcCount() { return gCollections; }

void System::separateLargeBlocks() {
    // A fixed threshold: left to itself the allocator raises it to the size of each mapped block freed,
    // and from then on pictures and texture storage come from the heap, where they fragment it just the
    // same.
    constexpr int kLargestHeapBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, INT32_MAX);
}

std::uint32_t System::totalMemory() { return memorySource()(); }

ScopeGuard<> System::replaceTotalMemory(MemorySource source) {
    MemorySource previous = std::exchange(memorySource(), std::move(source));
    return ScopeGuard<>([previous = std::move(previous)] { memorySource() = previous; });
}

}  // namespace host
