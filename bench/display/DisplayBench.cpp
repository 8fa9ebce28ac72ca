// Image decoding as the texture loader uses it, and the mipmap downscale of BitmapData::draw.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "host/core/DecodeWorker.h"
#include "host/core/Scheduler.h"
#include "host/display/BitmapData.h"
#include "host/display/ImageDecoder.h"
#include "host/display/PngCodec.h"

using namespace host;

namespace {

// A 2048x1024 picture with gradients, soft noise and translucent areas: compresses like artwork,
// not like a flat colour.
Ref<BitmapData> artwork() {
    auto bitmap = make<BitmapData>(2048, 1024, true, 0);
    std::uint32_t seed = 12345;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 2048; ++x) {
            seed = seed * 1664525u + 1013904223u;
            std::uint32_t noise = (seed >> 28) & 0x7;
            std::uint32_t alpha = (x / 256 + y / 256) % 3 == 0 ? 0x80 : 0xFF;
            bitmap->setPixel32(x, y, alpha << 24 | ((x / 8 + noise) & 0xFF) << 16 | ((y / 4 + noise) & 0xFF) << 8 |
                                         ((x + y) / 12 & 0xFF));
        }
    return bitmap;
}

const std::vector<std::uint8_t>& artworkPng() {
    static const std::vector<std::uint8_t> png = PngCodec::encode(*artwork());
    return png;
}

void request(int& delivered) {
    ImageDecoder::decodeAsync(artworkPng(), "bench.png", [&delivered](Ref<BitmapData>) { ++delivered; }, nullptr);
}

// Worker time from the request until the decoded pixels are posted to the loop.
void BM_DecodePngOnWorker(benchmark::State& state) {
    artworkPng();  // made once, outside the timing
    int delivered = 0;
    for (auto _ : state) {
        request(delivered);
        DecodeWorker::shared().waitUntilIdle();
        state.PauseTiming();
        Scheduler::main().runDue(0);
        state.ResumeTiming();
    }
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2048 * 1024 * 4 / 1e6,
                                                benchmark::Counter::kIsRate);
    if (delivered != static_cast<int>(state.iterations())) state.SkipWithError("a decode was not delivered");
}
BENCHMARK(BM_DecodePngOnWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

// Main-thread time of the loop turn that delivers one finished decode.
void BM_DecodeCompletionOnMainThread(benchmark::State& state) {
    artworkPng();
    int delivered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        request(delivered);
        DecodeWorker::shared().waitUntilIdle();
        state.ResumeTiming();
        Scheduler::main().runDue(0);
    }
    if (delivered != static_cast<int>(state.iterations())) state.SkipWithError("a decode was not delivered");
}
// Each iteration waits for a whole decode outside the timing, so the count is fixed.
BENCHMARK(BM_DecodeCompletionOnMainThread)->Unit(benchmark::kMicrosecond)->Iterations(30);

// One mipmap level: a 2048x1024 bitmap drawn at half size with smoothing.
void BM_DrawHalfScaleSmoothed(benchmark::State& state) {
    auto source = artwork();
    auto target = make<BitmapData>(1024, 512, true, 0);
    for (auto _ : state) {
        target->fillRect(target->rect(), 0);
        target->draw(*source, geom::Matrix{0.5, 0, 0, 0.5, 0, 0}, true);
    }
}
BENCHMARK(BM_DrawHalfScaleSmoothed)->Unit(benchmark::kMillisecond);

}  // namespace
