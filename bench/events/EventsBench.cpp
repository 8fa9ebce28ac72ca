// Dispatch cost and heap traffic of the framework's events. Both paths must allocate nothing once the
// pools are warm: the "allocs" counter is the number of heap allocations per iteration.
#include <vector>

#include <benchmark/benchmark.h>

#include "host/core/Ref.h"
#include "prism/events/Event.h"
#include "prism/events/EventDispatcher.h"
#include "prism/events/Listener.h"
#include "support/TestNode.h"
#include "support/measureWithAllocations.h"

namespace {

using bench_support::measureWithAllocations;
using prism::events::Event;
using prism::events::listener;
using test_support::TestNode;

// Each listener only adds one here, so the measured time is nearly all the dispatcher's own work.
struct Counter : host::RefCounted {
    long count = 0;
    void onEvent(Event&) { ++count; }
};

void BM_BubblingTenLevelsThreeListenersEach(benchmark::State& state) {
    host::Ref<TestNode> root;
    const host::Ref<TestNode> leaf = TestNode::makePath(10, root);
    std::vector<host::Ref<Counter>> counters;
    // Climbs from the leaf until a node has no parent, so the root gets its three listeners too.
    // On a path of ten nodes that makes 30 counters and 30 calls per dispatch.
    for (TestNode* node = leaf.get(); node; node = node->parent()) {
        for (int i = 0; i < 3; ++i) {
            counters.push_back(host::make<Counter>());
            node->addEventListener("touch", listener(counters.back().get(), &Counter::onEvent));
        }
    }
    measureWithAllocations(state, [&] { leaf->dispatchEventWith("touch", true); });
    // Reads the first counter, one of the leaf's, so that the counting stays observable to the
    // optimizer.
    benchmark::DoNotOptimize(counters.front()->count);
}
BENCHMARK(BM_BubblingTenLevelsThreeListenersEach);

// The same climb with no listener on the path: what a bubbling event costs when nobody wants it.
void BM_BubblingTenLevelsNobodyListening(benchmark::State& state) {
    host::Ref<TestNode> root;
    const host::Ref<TestNode> leaf = TestNode::makePath(10, root);
    measureWithAllocations(state, [&] { leaf->dispatchEventWith("touch", true); });
}
BENCHMARK(BM_BubblingTenLevelsNobodyListening);

void BM_DispatchEventWithNobodyListening(benchmark::State& state) {
    auto dispatcher = host::make<TestNode>();
    auto counter = host::make<Counter>();
    // The one listener is for another type than the event sent below, so the node has listeners
    // but none that match, and the count stays 0.
    dispatcher->addEventListener(Event::ADDED, listener(counter.get(), &Counter::onEvent));
    measureWithAllocations(state, [&] { dispatcher->dispatchEventWith(Event::REMOVED_FROM_STAGE); });
}
BENCHMARK(BM_DispatchEventWithNobodyListening);

}  // namespace
