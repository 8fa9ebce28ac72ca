// The juggler's pass over many objects while a tenth of them leave and come back every frame. The
// "allocs" counter is heap allocations per frame once the list has reached its size.
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "host/core/Ref.h"
#include "prism/animation/IAnimatable.h"
#include "prism/animation/Juggler.h"
#include "prism/events/EventDispatcher.h"
#include "support/measureWithAllocations.h"

namespace {

using bench_support::measureWithAllocations;
using prism::animation::IAnimatable;
using prism::animation::Juggler;

struct Counted : host::RefCounted, IAnimatable {
    double time = 0;
    void advanceTime(double t) override { time += t; }
};
// A movie clip is also a dispatcher, so the juggler listens for its removal request.
struct Dispatching : prism::events::EventDispatcher, IAnimatable {
    double time = 0;
    void advanceTime(double t) override { time += t; }
};

template <class Object>
void BM_JugglerAdvanceTenPercentRemovals(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto juggler = host::make<Juggler>();
    std::vector<host::Ref<Object>> objects;
    for (std::size_t i = 0; i < count; ++i) {
        objects.push_back(host::make<Object>());
        juggler->add(objects.back().get());
    }
    std::size_t next = 0;
    const auto frame = [&] {
        for (std::size_t k = 0; k < count / 10; ++k, next = (next + 1) % count) {
            juggler->remove(objects[next].get());
            juggler->add(objects[next].get());
        }
        juggler->advanceTime(1.0 / 60);
    };
    measureWithAllocations(state, frame);
    benchmark::DoNotOptimize(objects.front()->time);
}
BENCHMARK_TEMPLATE(BM_JugglerAdvanceTenPercentRemovals, Counted)->Arg(1000)->Arg(10000);
BENCHMARK_TEMPLATE(BM_JugglerAdvanceTenPercentRemovals, Dispatching)->Arg(1000)->Arg(10000);

}  // namespace
