// The bunnymark (BunnyScene.h) with 8x8 images.
//
// Rows: the recording device (the CPU cost of the whole frame per image; its log of device calls is
// cleared outside the measure), GLES3 on the smallest back buffer (the CPU side plus the driver, with
// next to no pixels), and GLES3 at the game's 1136x640 (the full frame with llvmpipe filling pixels).
// Counters: draws per frame, vertex bytes uploaded per image (128: four vertices of eight floats) and
// heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "BunnyScene.h"
#include "host/app/HeadlessDriver.h"
#include "host/core/Trace.h"
#include "support/AllocationCounter.h"

namespace {

using bench_textures::BunnyScene;
using bench_textures::Variant;
using host::HeadlessDriver;

// Vertex bytes the frame's calls uploaded, read from the recording device's lines
// "vbN.uploadFromVector(start, count)".
double uploadedBytes(const std::vector<std::string>& calls) {
    double bytes = 0;
    for (const std::string& call : calls) {
        if (!call.starts_with("vb")) continue;
        const std::size_t comma = call.rfind(", ");
        if (comma != std::string::npos) bytes += std::stod(call.substr(comma + 2)) * 8 * sizeof(float);
    }
    return bytes;
}

void BM_Bunnymark(benchmark::State& state, HeadlessDriver::Device device, int width, int height, Variant variant) {
    const host::ScopedTraceCapture quiet;
    const int count = static_cast<int>(state.range(0));
    bench_textures::BunnyOptions options;
    options.device = device;
    options.width = width;
    options.height = height;
    options.count = count;
    options.variant = variant;
    BunnyScene scene(options);
    const bool recording = device == HeadlessDriver::Device::Recording;
    scene.frame();
    scene.driver().gpuCalls().clear();
    scene.frame();
    const double bytes = uploadedBytes(scene.driver().gpuCalls().take());

    std::int64_t allocations = 0;
    for (auto _ : state) {
        const bench_support::AllocationCounter counter;
        scene.frame();
        allocations += counter.count();
        if (recording) {
            // The log's lines are the recording device's cost, not the frame's.
            state.PauseTiming();
            scene.driver().gpuCalls().clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns/image"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    state.counters["draws"] = scene.drawCount();
    if (recording) state.counters["bytes/image"] = bytes / count;
    // The recording device allocates its log lines; the GLES3 rows show the frame alone.
    if (!recording)
        state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void counts(benchmark::internal::Benchmark* bench) {
    bench->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
}

constexpr auto kRecording = HeadlessDriver::Device::Recording;
constexpr auto kGles = HeadlessDriver::Device::Gles;

}  // namespace

BENCHMARK_CAPTURE(BM_Bunnymark, Recording / Untinted, kRecording, 1136, 640, Variant::Untinted)->Apply(counts);
BENCHMARK_CAPTURE(BM_Bunnymark, Recording / HalfAlpha, kRecording, 1136, 640, Variant::HalfAlpha)->Apply(counts);
BENCHMARK_CAPTURE(BM_Bunnymark, Recording / TwoAtlases, kRecording, 1136, 640, Variant::TwoAtlases)->Apply(counts);
BENCHMARK_CAPTURE(BM_Bunnymark, GlesSmall / Untinted, kGles, 32, 32, Variant::Untinted)->Apply(counts);
BENCHMARK_CAPTURE(BM_Bunnymark, GlesSmall / HalfAlpha, kGles, 32, 32, Variant::HalfAlpha)->Apply(counts);
BENCHMARK_CAPTURE(BM_Bunnymark, GlesSmall / TwoAtlases, kGles, 32, 32, Variant::TwoAtlases)->Apply(counts);
BENCHMARK_CAPTURE(BM_Bunnymark, GlesFull / Untinted, kGles, 1136, 640, Variant::Untinted)->Apply(counts);
BENCHMARK_CAPTURE(BM_Bunnymark, GlesFull / HalfAlpha, kGles, 1136, 640, Variant::HalfAlpha)->Apply(counts);
BENCHMARK_CAPTURE(BM_Bunnymark, GlesFull / TwoAtlases, kGles, 1136, 640, Variant::TwoAtlases)->Apply(counts);
