// Juggler tweens and delayed calls: a frame of many live tweens, and the churn of short-lived ones
// through the pools. The "allocs" counter is heap allocations per iteration once the pools are warm.
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "Target.h"
#include "host/core/Ref.h"
#include "prism/animation/Juggler.h"
#include "support/measureWithAllocations.h"

namespace {

using bench_support::measureWithAllocations;
using prism::animation::Juggler;
using test_support::Target;

void BM_JugglerFrameOfLiveTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto juggler = host::make<Juggler>();
    // The targets are made together, before the tweens, so that they lie side by side as the peer's
    // (one vector) do in bench/motion/compare-tweeny.sh.
    std::vector<host::Ref<Target>> targets;
    for (std::size_t i = 0; i < count; ++i) targets.push_back(host::make<Target>());
    for (const host::Ref<Target>& target : targets)
        juggler->tween(target.get(), 2, {{"x", 100}, {"y", 50}, {"repeatCount", 0}});
    measureWithAllocations(state, [&] { juggler->advanceTime(1.0 / 60); });
    benchmark::DoNotOptimize(targets.front()->x());
}
BENCHMARK(BM_JugglerFrameOfLiveTweens)->Arg(1000)->Arg(10000);

void BM_JugglerTweenChurnThroughThePool(benchmark::State& state) {
    const auto juggler = host::make<Juggler>();
    const auto target = host::make<Target>();
    measureWithAllocations(state, [&] {
        juggler->tween(target.get(), 0.01, {{"x", 100}, {"y", 50}});
        juggler->advanceTime(0.02);
    });
    benchmark::DoNotOptimize(target->x());
}
BENCHMARK(BM_JugglerTweenChurnThroughThePool);

void BM_JugglerDelayedCallChurn(benchmark::State& state) {
    const auto juggler = host::make<Juggler>();
    long calls = 0;
    const host::Callback call([&calls] { ++calls; });
    measureWithAllocations(state, [&] {
        juggler->delayCall(call, 0.01);
        juggler->advanceTime(0.02);
    });
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_JugglerDelayedCallChurn);

}  // namespace
