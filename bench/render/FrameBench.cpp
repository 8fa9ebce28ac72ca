// One frame of a started instance with an empty root: input, enter-frame broadcast, juggler, then
// clear, projection, the stage's walk and present, drawn although nothing changed (Prism::drawEveryFrame).
// The "allocs" counter is heap allocations per frame: 0 for the instance once the first frame has run.
// On the recording device each of the frame's five device calls writes a text line, which allocates;
// the GLES3 row shows the instance alone. The Still row is the same frame left undrawn, as it is when
// nothing changed.
#include <benchmark/benchmark.h>

#include "host/app/HeadlessDriver.h"
#include "host/core/Trace.h"
#include "prism/core/Prism.h"
#include "prism/display/Sprite.h"
#include "support/measureWithAllocations.h"

namespace {

void BM_EmptyFrame(benchmark::State& state, host::HeadlessDriver::Device device, bool drawn) {
    const host::ScopedTraceCapture quiet;
    host::HeadlessDriver driver({480, 320, device});
    const auto prism = host::make<prism::core::Prism>(prism::core::RootClass::of<prism::display::Sprite>(),
                                                      &driver.stage());
    driver.runFrames(1);
    prism->start();
    prism->setDrawEveryFrame(drawn);
    // The recording device would grow its log by a line per call: measure the instance, not the log.
    bench_support::measureWithAllocations(state, [&] {
        prism->nextFrame();
        driver.gpuCalls().clear();
    });
    prism->dispose();
}

}  // namespace

BENCHMARK_CAPTURE(BM_EmptyFrame, Recording, host::HeadlessDriver::Device::Recording, true);
BENCHMARK_CAPTURE(BM_EmptyFrame, Gles, host::HeadlessDriver::Device::Gles, true);
BENCHMARK_CAPTURE(BM_EmptyFrame, Still, host::HeadlessDriver::Device::Recording, false);
