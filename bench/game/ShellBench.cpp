// The game's shell, headless: the launch up to the home screen's first frame (goal: at most 0.5 s of
// wall time), and one frame of the running shell on the menu (the framework's frame, the tween engine's
// pass, the sound pump).
//
// The launch is the driver's start (EGL and the GLES3 context on llvmpipe, or the recording device),
// the start-up pictures, the menu's pictures and its atlas decoded on the worker thread as in the window,
// until the frame that first draws the home screen's title. Its time is wall time; counters: frames (the
// loop turns it took), wall_max_ms (the longest of them), allocs (per launch).
//
// Arguments of the launch: device (0 recording, 1 GLES).
#include <benchmark/benchmark.h>

#include <memory>

#include "FrameTimes.h"
#include "GameRun.h"
#include "support/AllocationCounter.h"
#include "support/measureWithAllocations.h"

namespace game::bench {
namespace {

void BM_LaunchToHomeScreen(benchmark::State& state) {
    const auto device = state.range(0) ? GameRun::Device::Gles : GameRun::Device::Recording;
    std::int64_t allocations = 0;
    FrameTimes launch;
    for (auto _ : state) {
        const bench_support::AllocationCounter counter;
        auto run = std::make_unique<GameRun>(device);
        run->toHomeScreen(&launch);
        allocations += counter.count();
        state.PauseTiming();  // the end of the run is not part of the launch
        run.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(launch.frames(), benchmark::Counter::kAvgIterations);
    state.counters["wall_max_ms"] = launch.longestWallMs();
    bench_support::AllocationCounter::report(state, allocations);
}
BENCHMARK(BM_LaunchToHomeScreen)->ArgName("gles")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ShellFrameOnTheMenu(benchmark::State& state) {
    GameRun run(GameRun::Device::Gles);
    run.toStillHomeScreen();  // the ladybug flies, the game buttons bob
    bench_support::measureWithAllocations(state, [&] { run.frames(1); });
}
BENCHMARK(BM_ShellFrameOnTheMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game::bench
