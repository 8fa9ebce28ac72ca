#pragma once
// Heap allocations made while a piece of benchmark code runs. Linking bench_support replaces the global
// operator new of the whole program with a counting one, so allocations inside the libraries count too.
//
//   const bench_support::AllocationCounter allocations;
//   for (auto _ : state) step();
//   bench_support::AllocationCounter::report(state, allocations.count());
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

namespace bench_support {

class AllocationCounter {
public:
    AllocationCounter() noexcept : mStart(allocationsSoFar()) {}

    // Allocations since this counter was made.
    std::int64_t count() const noexcept { return allocationsSoFar() - mStart; }

    // Shows `allocations` as the benchmark counter `name`, per iteration of `state`.
    static void report(benchmark::State& state, std::int64_t allocations, const std::string& name = "allocs");

private:
    static std::int64_t allocationsSoFar() noexcept;

    std::int64_t mStart;
};

}  // namespace bench_support
