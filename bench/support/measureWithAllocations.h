#pragma once
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

namespace bench_support {

// Runs `iteration` once to warm pools and lists, then in the timed loop, and reports the heap
// allocations per iteration as the "allocs" counter.
template <class Iteration>
void measureWithAllocations(benchmark::State& state, Iteration iteration) {
    iteration();
    const AllocationCounter allocations;
    for (auto _ : state) iteration();
    AllocationCounter::report(state, allocations.count());
}

}  // namespace bench_support
