#include "host/core/System.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>
#include <utility>

namespace host {

namespace {

std::uint64_t gCollections = 0;

// What a guard of useAllocator puts back: the setting, and how long the heap has rested under it. A
// setting put in force starts its rest afresh; one put back goes on from where it was.
struct AllocatorState {
    System::Allocator setting = System::Allocator::Standard;
    // The heap's memory in use at the last collection, and the collections in a row that found it still.
    std::size_t heapInUse = 0;
    int stillCollections = 0;
};
AllocatorState gAllocator;

// Under the game's setting, hands the heap's free memory back once the heap has rested: its memory in
// use moved by less than STILL_BYTES over REST_COLLECTIONS collections in a row. A page turn frees a
// page's blocks and makes the next page's within seconds, so the heap keeps them while pages turn; a
// page or the menu left alone for a while gives them back (going home, from the second collection on
// the menu: 10 to 15 s).
void restHeap() {
    constexpr std::size_t kStillBytes = 1 << 20;  // less than any picture or texture storage of a page
    constexpr int kRestCollections = 2;
    // Summed over every thread's arena: pictures decoded on the worker are freed into its own.
    const std::size_t inUse = mallinfo2().uordblks;
    const std::size_t last = gAllocator.heapInUse;
    const std::size_t moved = inUse > last ? inUse - last : last - inUse;
    gAllocator.heapInUse = inUse;
    gAllocator.stillCollections = moved < kStillBytes ? gAllocator.stillCollections + 1 : 0;
    if (gAllocator.stillCollections == kRestCollections) malloc_trim(0);
}

std::uint32_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    const std::uint64_t bytes = resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    return static_cast<std::uint32_t>(bytes);
}

void applyAllocator(const AllocatorState& state) {
    gAllocator = state;
    if (state.setting == System::Allocator::Game) {
        // Blocks up to this size come from the heap, whose top is never handed back by itself (the
        // collections decide): larger ones, a picture beyond 4096 x 4096, are rare enough to map and unmap.
        mallopt(M_MMAP_THRESHOLD, 64 << 20);
        mallopt(M_TRIM_THRESHOLD, INT32_MAX);
    } else {
        // The library's defaults (DEFAULT_MMAP_THRESHOLD_MIN, DEFAULT_TRIM_THRESHOLD), and what the
        // game's setting kept goes back, as the library would have handed it back by itself.
        mallopt(M_MMAP_THRESHOLD, 128 << 10);
        mallopt(M_TRIM_THRESHOLD, 128 << 10);
        malloc_trim(0);
    }
}

System::MemorySource& memorySource() {
    static System::MemorySource source = residentBytes;
    return source;
}

}  // namespace

void System::gc() {
    ++gCollections;
    if (gAllocator.setting == Allocator::Game) restHeap();
}

std::uint64_t System::gcCount() { return gCollections; }

System::Allocator System::allocator() { return gAllocator.setting; }

ScopeGuard<> System::useAllocator(Allocator setting) {
    const AllocatorState found = gAllocator;
    applyAllocator(AllocatorState{setting});
    return ScopeGuard<>([found] { applyAllocator(found); });
}

std::uint32_t System::totalMemory() { return memorySource()(); }

ScopeGuard<> System::replaceTotalMemory(MemorySource source) {
    MemorySource previous = std::exchange(memorySource(), std::move(source));
    return ScopeGuard<>([previous = std::move(previous)] { memorySource() = previous; });
}

}  // namespace host
