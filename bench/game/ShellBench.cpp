// The game's shell, headless on the GLES3 device (llvmpipe where there is no GPU), as the harness runs
// it: a launch up to the first frame that draws the main menu, and one frame of the running shell on the
// menu (the framework's frame, the tween engine's pass, the sound pump). Allocations are counted per
// launch and per steady frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameHarness.h"
#include "support/AllocationCounter.h"
#include "support/measureWithAllocations.h"

namespace {

using game::test::GameHarness;

GameHarness::Options onTheGpu() { return {.device = host::HeadlessDriver::Device::Gles}; }

// Frames until the menu has been built and drawn once.
int runToFirstMenuFrame(GameHarness& game) {
    int frames = 0;
    while (!game.mainMenu()) {
        game.frames(1);
        ++frames;
    }
    game.frames(1);
    return frames + 1;
}

void BM_LaunchToFirstMenuFrame(benchmark::State& state) {
    std::int64_t allocations = 0;
    int frames = 0;
    for (auto _ : state) {
        const bench_support::AllocationCounter counter;
        auto game = std::make_unique<GameHarness>(onTheGpu());
        frames = runToFirstMenuFrame(*game);
        allocations += counter.count();
        state.PauseTiming();  // the end of the run is not part of the launch
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    bench_support::AllocationCounter::report(state, allocations / std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_LaunchToFirstMenuFrame)->Unit(benchmark::kMillisecond);

void BM_ShellFrameOnTheMenu(benchmark::State& state) {
    GameHarness game(onTheGpu());
    runToFirstMenuFrame(game);
    game.advance(1);
    bench_support::measureWithAllocations(state, [&] { game.frames(1); });
}
BENCHMARK(BM_ShellFrameOnTheMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
