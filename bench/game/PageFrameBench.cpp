// One frame of a game page at rest: the per-frame main-thread CPU on the busiest pages (goal: at most
// 4 ms) and the heap allocations of a steady frame (goal: none on a page where nothing moves).
//
// "Busiest" was found by surveying every page of the three games: game 3 page 4 (the maze, 30 items)
// and page 1 (sorting, 22) hold the most display objects; game 1 page 1 and game 2 page 5 the most items
// whose clips can play (9 each). On a page at rest nothing moves (the items slid in and stopped), so
// BM_AnimatedPage runs the page with every clip of its items looping in the juggler, as if the child kept
// tapping them all. Each page is reached as the child reaches it, through its sub-menu's thumbnail (the
// hidden menu then holds nothing that moves). The home screen, with its ladybug and bobbing buttons, is
// BM_ShellFrameOnTheMenu (ShellBench.cpp).
//
// Arguments: device (0 recording, 1 GLES), game, page. The recording device shows the framework's and
// the game's own CPU; its call log allocates a line per device call, so allocations are counted on the
// GLES device only. Counters: cpu_mean_ms / cpu_max_ms (main-thread CPU per frame), wall_max_ms,
// allocs (per frame), objects (display objects on the stage), juggled (objects in the juggler), tweens
// (live tweens).
#include <benchmark/benchmark.h>

#include "FrameTimes.h"
#include "GameRun.h"
#include "motion/core/MotionEngine.h"
#include "prism/animation/Juggler.h"
#include "prism/core/Prism.h"
#include "prism/display/MovieClip.h"
#include "support/AllocationCounter.h"

namespace game::bench {
namespace {

constexpr double SETTLE_SECONDS = 2;

GameRun::Device deviceOf(const benchmark::State& state) {
    return state.range(0) ? GameRun::Device::Gles : GameRun::Device::Recording;
}

// What a page keeps busy.
void reportBusyness(benchmark::State& state, GameRun& run) {
    std::size_t tweens = 0;
    for (const auto& [target, list] : motion::core::MotionEngine::instance().masterList())
        for (const auto& tween : *list) tweens += !tween->gc;
    state.counters["objects"] = static_cast<double>(run.game().findAll([](const auto&) { return true; }).size());
    state.counters["juggled"] = static_cast<double>(run.game().prism()->juggler()->numObjects());
    state.counters["tweens"] = static_cast<double>(tweens);
}

// Every item of the open page whose clip has frames to play plays them, looping.
void animateItems(GameRun& run) {
    prism::animation::Juggler& juggler = *run.game().prism()->juggler();
    for (prism::display::DisplayObject* object : run.game().findAll([&run](const auto& candidate) {
             return dynamic_cast<const itemObject::Item_iPad1_2*>(&candidate) && run.page()->contains(&candidate);
         })) {
        const auto& clip = static_cast<itemObject::Item_iPad1_2*>(object)->item;
        if (clip->numFrames() < 2) continue;
        clip->setLoop(true);
        juggler.add(clip.get());
    }
}

void measurePage(benchmark::State& state, bool animated) {
    GameRun run(deviceOf(state));
    run.toStillHomeScreen();
    run.openSubMenu(static_cast<int>(state.range(1)));
    run.openFromThumbnail(static_cast<int>(state.range(2)));
    if (animated) animateItems(run);
    run.frames(static_cast<int>(SETTLE_SECONDS * 60));
    reportBusyness(state, run);
    FrameTimes times;
    const bench_support::AllocationCounter allocations;
    for (auto _ : state) run.frames(1, &times);
    if (deviceOf(state) == GameRun::Device::Gles) bench_support::AllocationCounter::report(state, allocations.count());
    times.report(state);
}

void BM_StillPage(benchmark::State& state) { measurePage(state, false); }
BENCHMARK(BM_StillPage)
    ->ArgNames({"gles", "game", "page"})
    ->ArgsProduct({{0, 1}, {3}, {4, 1}})
    ->Args({0, 1, 1})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_AnimatedPage(benchmark::State& state) { measurePage(state, true); }
BENCHMARK(BM_AnimatedPage)
    ->ArgNames({"gles", "game", "page"})
    ->ArgsProduct({{0, 1}, {1}, {1}})
    ->ArgsProduct({{0, 1}, {2}, {5}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game::bench
