/*
 * Each call of the replaced operator new, on whatever thread, adds one to a single total that is
 * not lowered by frees, so a counter measures by subtracting its starting value.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_support {

namespace {
// Atomic because a benchmark may exercise code that allocates on worker threads.
std::atomic<std::int64_t> gAllocations{0};
}  // namespace

std::int64_t AllocationCounter::allocationsSoFar() noexcept {
    return gAllocations.load(std::memory_order_relaxed);
}

void AllocationCounter::report(benchmark::State& state, std::int64_t allocations, const std::string& name) {
    // The library divides by the iteration count: 500 allocations over 100 iterations show as 5.
    state.counters[name] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

}  // namespace bench_support

void* operator new(std::size_t size) {
    bench_support::gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken here for exhausted memory.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Must stay paired with the malloc in operator new.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
