// Dispatch cost and heap traffic of the framework's events. Both paths must allocate nothing once the
// pools are warm: the "allocs" counter is the number of heap allocations per iteration.
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "host/core/Ref.h"
#include "prism/events/Event.h"
#include "prism/events/EventDispatcher.h"
#include "prism/events/Listener.h"
#include "support/TestNode.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using prism::events::Event;
using prism::events::listener;
using test_support::TestNode;

struct Counter : host::RefCounted {
    long count = 0;
    void onEvent(Event&) { ++count; }
};

// Runs `dispatch` in the timed loop and reports heap allocations per iteration.
template <class Dispatch>
void measure(benchmark::State& state, Dispatch dispatch) {
    dispatch();  // warm the pools
    const long before = gAllocations.load();
    for (auto _ : state) dispatch();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_BubblingTenLevelsThreeListenersEach(benchmark::State& state) {
    host::Ref<TestNode> root;
    const host::Ref<TestNode> leaf = TestNode::makePath(10, root);
    std::vector<host::Ref<Counter>> counters;
    for (TestNode* node = leaf.get(); node; node = node->parent()) {
        for (int i = 0; i < 3; ++i) {
            counters.push_back(host::make<Counter>());
            node->addEventListener("touch", listener(counters.back().get(), &Counter::onEvent));
        }
    }
    measure(state, [&] { leaf->dispatchEventWith("touch", true); });
    benchmark::DoNotOptimize(counters.front()->count);
}
BENCHMARK(BM_BubblingTenLevelsThreeListenersEach);

void BM_BubblingTenLevelsNobodyListening(benchmark::State& state) {
    host::Ref<TestNode> root;
    const host::Ref<TestNode> leaf = TestNode::makePath(10, root);
    measure(state, [&] { leaf->dispatchEventWith("touch", true); });
}
BENCHMARK(BM_BubblingTenLevelsNobodyListening);

void BM_DispatchEventWithNobodyListening(benchmark::State& state) {
    auto dispatcher = host::make<TestNode>();
    auto counter = host::make<Counter>();
    dispatcher->addEventListener(Event::ADDED, listener(counter.get(), &Counter::onEvent));
    measure(state, [&] { dispatcher->dispatchEventWith(Event::REMOVED_FROM_STAGE); });
}
BENCHMARK(BM_DispatchEventWithNobodyListening);

}  // namespace
