// The cost of one loop turn without the framework: headless with nothing to draw, and in a window with
// nothing, or with a device context that clears and presents (the copy into the window and the
// compositor's pass). Window benchmarks need a display (DISPLAY, e.g. under Xvfb) and skip otherwise.
#include <benchmark/benchmark.h>

#include <memory>

#include "host/app/HeadlessDriver.h"
#include "host/app/WindowedDriver.h"
#include "host/core/Error.h"
#include "host/display/Bitmap.h"

namespace {

void BM_HeadlessEmptyFrame(benchmark::State& state) {
    host::HeadlessDriver driver;
    for (auto _ : state) driver.runFrames(1);
}
BENCHMARK(BM_HeadlessEmptyFrame);

// A native picture that does not change costs nothing per frame: it is rasterised once.
void BM_HeadlessFrameWithNativePicture(benchmark::State& state) {
    host::HeadlessDriver driver;
    driver.stage().addChild(host::make<host::Bitmap>(host::make<host::BitmapData>(400, 300, true, 0x80FF0000)));
    for (auto _ : state) driver.runFrames(1);
}
BENCHMARK(BM_HeadlessFrameWithNativePicture);

std::unique_ptr<host::WindowedDriver> openWindow(benchmark::State& state) {
    try {
        return std::make_unique<host::WindowedDriver>();
    } catch (const host::PlatformError& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

void BM_WindowedEmptyFrame(benchmark::State& state) {
    auto driver = openWindow(state);
    if (!driver) return;
    for (auto _ : state) driver->runTurn();
}
BENCHMARK(BM_WindowedEmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_WindowedPresentedFrame(benchmark::State& state) {
    auto driver = openWindow(state);
    if (!driver) return;
    host::GpuSurface& surface = driver->gpuSurface();
    surface.requestGpuContext("auto", "baselineConstrained");
    driver->stage().addChild(host::make<host::Bitmap>(host::make<host::BitmapData>(400, 300, true, 0x80FF0000)));
    host::Connection frame = driver->stage().addEventListener("enterFrame", [&](host::Event&) {
        host::GpuContext* context = surface.gpuContext();
        if (!context || !context->isLive()) return;
        if (context->backBufferWidth() == 0) context->configureBackBuffer(1136, 640, 0, false);
        context->clear(0.2, 0.4, 0.6, 1);
        context->present();
    });
    driver->runTurn();  // the context arrives
    for (auto _ : state) driver->runTurn();
}
BENCHMARK(BM_WindowedPresentedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
