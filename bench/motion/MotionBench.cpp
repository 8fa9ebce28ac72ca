// The tween engine's per-frame pass: N live tweens of two properties each with circular easing, stepped
// one 16 ms frame per pass. Reports the time per tween-property step and the allocations per pass (the
// steady pass must allocate nothing).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "host/core/Clock.h"
#include "host/core/PropertyTable.h"
#include "host/core/Ref.h"
#include "motion/MotionTween.h"
#include "motion/core/MotionEngine.h"
#include "motion/easing/Circ.h"
#include "support/AllocationCounter.h"

namespace {

using bench_support::AllocationCounter;
using motion::MotionTween;
using motion::Vars;
using motion::core::MotionEngine;

// Plain fields, as the peer's points are: the tweens write them without a call.
class Point : public host::RefCounted {
public:
    double x() const { return mX; }
    static const host::PropertyTable& properties() {
        using host::PropertyTable;
        static const PropertyTable table(nullptr, {PropertyTable::field<Point, &Point::mX>("x"),
                                                   PropertyTable::field<Point, &Point::mY>("y")});
        return table;
    }
    const host::PropertyTable& propertyTable() const override { return properties(); }

private:
    double mX = 0, mY = 0;
};

void BM_MotionPass(benchmark::State& state) {
    const auto tweens = static_cast<std::int64_t>(state.range(0));
    host::VirtualClock clock;
    host::ScopedClock scopedClock(clock);
    MotionEngine& engine = MotionEngine::instance();
    engine.reset();
    engine.start();
    // The points are made together, before the tweens, so that they lie side by side as the peer's
    // (one vector) do in compare-tweeny.sh.
    std::vector<host::Ref<Point>> points;
    for (std::int64_t i = 0; i < tweens; ++i) points.push_back(host::make<Point>());
    for (const host::Ref<Point>& point : points) {
        // Long enough never to finish while measured.
        MotionTween::to(point, 1e9, Vars().set("x", 100).set("y", 50).ease(motion::easing::Circ::easeOut));
    }
    clock.advance(16);
    engine.updateAll();  // the first render initialises every tween

    std::int64_t allocations = 0;
    std::int64_t passes = 0;
    for (auto _ : state) {
        clock.advance(16);
        const AllocationCounter pass;
        engine.updateAll();
        allocations += pass.count();
        ++passes;
    }
    benchmark::DoNotOptimize(points.front()->x());
    state.counters["tween_property_step"] = benchmark::Counter(
        static_cast<double>(passes * tweens * 2), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    AllocationCounter::report(state, allocations, "allocs_per_pass");
    engine.reset();
}
BENCHMARK(BM_MotionPass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
