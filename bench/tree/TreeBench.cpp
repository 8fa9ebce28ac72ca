// The display tree's per-frame paths: hit testing, the enter-frame broadcast and touch processing.
// Each must allocate nothing once warm: the "allocs" counter is heap allocations per iteration.
#include <benchmark/benchmark.h>

#include "host/core/Ref.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"
#include "prism/events/Listener.h"
#include "prism/events/TouchEvent.h"
#include "prism/events/TouchProcessor.h"
#include "support/TestLeaf.h"
#include "support/measureWithAllocations.h"

namespace {

using bench_support::measureWithAllocations;
using host::make;
using host::Ref;
using prism::display::Sprite;
using prism::display::Stage;
using prism::events::Event;
using prism::events::TouchEvent;
using prism::events::TouchPhase;
using test_support::TestLeaf;

struct Counter : host::RefCounted {
    long count = 0;
    void onEvent(Event&) { ++count; }
    // What a typical listener does: find its touch and read where it is in its own space.
    void onTouch(TouchEvent& event) {
        auto* self = static_cast<prism::display::DisplayObject*>(event.currentTarget());
        if (const auto* touch = event.getTouch(self, TouchPhase::MOVED)) count += touch->getLocation(*self, mPoint).x > 0;
    }
    host::geom::Point mPoint;
};

// A stage with 1,000 leaves of 10 x 10 side by side in rows of 40.
Ref<Stage> gridOfLeaves() {
    auto stage = make<Stage>(400, 250);
    for (int i = 0; i < 1000; ++i) {
        auto leaf = make<TestLeaf>(10, 10);
        leaf->setX((i % 40) * 10);
        leaf->setY((i / 40) * 10);
        stage->addChild(leaf);
    }
    return stage;
}

void BM_HitTestOverThousandChildren(benchmark::State& state) {
    const Ref<Stage> stage = gridOfLeaves();
    // The bottom-left leaf: every child above it is tested first.
    const host::geom::Point point{5, 5};
    measureWithAllocations(state, [&] { benchmark::DoNotOptimize(stage->hitTest(point, true)); });
}
BENCHMARK(BM_HitTestOverThousandChildren);

void BM_EnterFrameBroadcastToThousandListeners(benchmark::State& state) {
    const Ref<Stage> stage = gridOfLeaves();
    const auto counter = make<Counter>();
    for (int i = 0; i < stage->numChildren(); ++i)
        stage->getChildAt(i)->addEventListener(Event::ENTER_FRAME, prism::events::listener(counter.get(), &Counter::onEvent));
    measureWithAllocations(state, [&] { stage->advanceTime(1.0 / 60); });
    benchmark::DoNotOptimize(counter->count);
}
BENCHMARK(BM_EnterFrameBroadcastToThousandListeners);

void BM_TouchFrameOneMovingTouchTenDeep(benchmark::State& state) {
    auto stage = make<Stage>(400, 300);
    const auto counter = make<Counter>();
    prism::display::DisplayObjectContainer* parent = stage.get();
    for (int depth = 0; depth < 9; ++depth) {
        auto sprite = make<Sprite>();
        sprite->setX(1);
        parent->addChild(sprite);
        sprite->addEventListener(TouchEvent::TOUCH, prism::events::listener(counter.get(), &Counter::onTouch));
        parent = sprite.get();
    }
    auto leaf = make<TestLeaf>(300, 200);
    leaf->addEventListener(TouchEvent::TOUCH, prism::events::listener(counter.get(), &Counter::onTouch));
    parent->addChild(leaf);

    const auto processor = make<prism::events::TouchProcessor>(stage.get());
    processor->enqueue(0, TouchPhase::BEGAN, 50, 50);
    processor->advanceTime(0);
    double x = 50;
    measureWithAllocations(state, [&] {
        x = x < 250 ? x + 1 : 50;
        processor->enqueue(0, TouchPhase::MOVED, x, 60);
        processor->advanceTime(1.0 / 60);
    });
    benchmark::DoNotOptimize(counter->count);
}
BENCHMARK(BM_TouchFrameOneMovingTouchTenDeep);

}  // namespace
