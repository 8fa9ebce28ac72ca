// The frames of a page turn and of a game opening, with pictures decoded on the worker thread as in the
// window: the main-thread CPU per frame (goal: at most 4 ms on average), and the longest single frame
// (goal: under 33 ms, which holds only while decoding stays off the main thread).
//
// - BM_PageTurn: a swipe, the 1 s slide, the loading of the next page (background, atlas) and its items
//   sliding in, until the page is ready (armed, last item at rest); one turn per iteration, along the
//   game's first pages.
// - BM_GameOpening: from the tap on the sub-menu's first thumbnail (the menu fades out, the game view
//   loads its first page) until that page is ready; a fresh launch per iteration, not timed.
//
// The measured frames keep the window's pace (60 a second of wall time): a turn takes its 4.5 s or so.
//
// Arguments: device (0 recording, 1 GLES on llvmpipe), game. Counters per frame: cpu_mean_ms,
// cpu_max_ms (main-thread CPU), wall_max_ms (the longest frame as the child sees it: on GLES it includes
// the driver's texture uploads), and frames (per iteration).
#include <benchmark/benchmark.h>

#include <memory>

#include "FrameTimes.h"
#include "GameRun.h"

namespace game::bench {
namespace {

GameRun::Device deviceOf(const benchmark::State& state) {
    return state.range(0) ? GameRun::Device::Gles : GameRun::Device::Recording;
}
int gameOf(const benchmark::State& state) { return static_cast<int>(state.range(1)); }

void BM_PageTurn(benchmark::State& state) {
    GameRun run(deviceOf(state), GameRun::Pace::Window);
    run.toStillHomeScreen();
    run.openSubMenu(gameOf(state));
    run.openFromThumbnail(1);
    FrameTimes turn;
    for (auto _ : state) run.turnPage(&turn);
    turn.report(state);
}
BENCHMARK(BM_PageTurn)
    ->ArgNames({"gles", "game"})
    ->ArgsProduct({{0, 1}, {1, 2, 3}})
    ->Iterations(4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_GameOpening(benchmark::State& state) {
    FrameTimes opening;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<GameRun>(deviceOf(state), GameRun::Pace::Window);
        run->toStillHomeScreen();
        run->openSubMenu(gameOf(state));
        state.ResumeTiming();
        run->openFromThumbnail(1, &opening);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    opening.report(state);
}
BENCHMARK(BM_GameOpening)
    ->ArgNames({"gles", "game"})
    ->ArgsProduct({{0, 1}, {1, 2, 3}})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game::bench
