// Juggler tweens and delayed calls: a frame of many live tweens, and the churn of short-lived ones
// through the pools. The "allocs" counter is heap allocations per iteration once the pools are warm.
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "host/core/PropertyTable.h"
#include "host/core/Ref.h"
#include "prism/animation/Juggler.h"

namespace {

using prism::animation::Juggler;

class Target : public host::RefCounted {
public:
    double x() const { return mX; }
    void setX(double value) { mX = value; }
    double y() const { return mY; }
    void setY(double value) { mY = value; }
    static const host::PropertyTable& properties() {
        using host::PropertyTable;
        static const PropertyTable table(nullptr, {PropertyTable::entry<Target, &Target::x, &Target::setX>("x"),
                                                   PropertyTable::entry<Target, &Target::y, &Target::setY>("y")});
        return table;
    }
    const host::PropertyTable& propertyTable() const override { return properties(); }

private:
    double mX = 0;
    double mY = 0;
};

template <class Iteration>
void measure(benchmark::State& state, Iteration iteration) {
    iteration();  // warm the pools and the lists
    const long before = allocationCount();
    for (auto _ : state) iteration();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_JugglerFrameOfLiveTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto juggler = host::make<Juggler>();
    std::vector<host::Ref<Target>> targets;
    for (std::size_t i = 0; i < count; ++i) {
        targets.push_back(host::make<Target>());
        juggler->tween(targets.back().get(), 2, {{"x", 100}, {"y", 50}, {"repeatCount", 0}});
    }
    measure(state, [&] { juggler->advanceTime(1.0 / 60); });
    benchmark::DoNotOptimize(targets.front()->x());
}
BENCHMARK(BM_JugglerFrameOfLiveTweens)->Arg(1000)->Arg(10000);

void BM_JugglerTweenChurnThroughThePool(benchmark::State& state) {
    const auto juggler = host::make<Juggler>();
    const auto target = host::make<Target>();
    measure(state, [&] {
        juggler->tween(target.get(), 0.01, {{"x", 100}, {"y", 50}});
        juggler->advanceTime(0.02);
    });
    benchmark::DoNotOptimize(target->x());
}
BENCHMARK(BM_JugglerTweenChurnThroughThePool);

void BM_JugglerDelayedCallChurnThroughThePool(benchmark::State& state) {
    const auto juggler = host::make<Juggler>();
    long calls = 0;
    const host::Callback call([&calls] { ++calls; });
    measure(state, [&] {
        juggler->delayCall(call, 0.01);
        juggler->advanceTime(0.02);
    });
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_JugglerDelayedCallChurnThroughThePool);

}  // namespace
