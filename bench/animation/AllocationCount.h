#pragma once
#include <benchmark/benchmark.h>

// Heap allocations made by the benchmark program so far (operator new is replaced to count them).
long allocationCount() noexcept;

// Runs `iteration` once to warm pools and lists, then in the timed loop, and reports the heap
// allocations per iteration as the "allocs" counter.
template <class Iteration>
void measureWithAllocations(benchmark::State& state, Iteration iteration) {
    iteration();
    const long before = allocationCount();
    for (auto _ : state) iteration();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}
