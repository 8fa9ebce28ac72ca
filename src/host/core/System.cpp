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

void System::keepFreedMemory() {
    // Blocks up to this size come from the heap, which is never trimmed: larger ones (a picture beyond
    // 4096 x 4096) are rare enough to map and unmap.
    constexpr int kLargestHeapBlock = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, INT32_MAX);
}

std::uint32_t System::totalMemory() { return memorySource()(); }

ScopeGuard<> System::replaceTotalMemory(MemorySource source) {
    MemorySource previous = std::exchange(memorySource(), std::move(source));
    return ScopeGuard<>([previous = std::move(previous)] { memorySource() = previous; });
}

}  // namespace host
