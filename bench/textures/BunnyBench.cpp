// The bunnymark: N moving 8x8 images cut from one 64x64 atlas (or from two atlases, interleaved so
// that every image breaks the batch), each frame moved, batched, uploaded and drawn.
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

#include "host/app/HeadlessDriver.h"
#include "host/core/Trace.h"
#include "host/display/BitmapData.h"
#include "prism/core/Prism.h"
#include "prism/display/Image.h"
#include "prism/display/Sprite.h"
#include "prism/textures/Texture.h"
#include "support/AllocationCounter.h"

namespace {

using host::HeadlessDriver;
using prism::display::Image;

enum class Variant { Untinted, HalfAlpha, TwoAtlases };

struct Bunny {
    host::Ref<Image> image;
    double vx;
    double vy;
};

class BunnyScene {
public:
    BunnyScene(HeadlessDriver::Device device, int width, int height, int count, Variant variant)
        : mDriver({width, height, device}), mWidth(width), mHeight(height) {
        mPrism = host::make<prism::core::Prism>(prism::core::RootClass::of<prism::display::Sprite>(), &mDriver.stage());
        mDriver.runFrames(1);
        mPrism->start();
        const host::Ref<prism::textures::Texture> atlases[] = {atlas(0xFFFF8000), atlas(0xFF0080FF)};
        auto& root = static_cast<prism::display::Sprite&>(*mPrism->root());
        std::uint32_t seed = 1;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
        };
        for (int i = 0; i < count; ++i) {
            const auto& texture = atlases[variant == Variant::TwoAtlases ? i % 2 : 0];
            auto image = host::make<Image>(prism::textures::Texture::fromTexture(
                texture, host::geom::Rectangle{static_cast<double>(i % 8 * 8), static_cast<double>(i / 8 % 8 * 8), 8, 8}));
            if (variant == Variant::HalfAlpha) image->setAlpha(0.5);
            image->setX(next() * width);
            image->setY(next() * height);
            root.addChild(image);
            mBunnies.push_back({image, next() * 4 - 2, next() * 4 - 2});
        }
    }
    ~BunnyScene() { mPrism->dispose(); }

    void frame() {
        for (Bunny& bunny : mBunnies) {
            Image& image = *bunny.image;
            double x = image.x() + bunny.vx, y = image.y() + bunny.vy;
            if (x < 0 || x > mWidth) bunny.vx = -bunny.vx;
            if (y < 0 || y > mHeight) bunny.vy = -bunny.vy;
            image.setX(x);
            image.setY(y);
        }
        mPrism->nextFrame();
    }

    int drawCount() const { return mPrism->support().drawCount(); }
    HeadlessDriver& driver() { return mDriver; }

private:
    static host::Ref<prism::textures::Texture> atlas(std::uint32_t color) {
        return prism::textures::Texture::fromBitmapData(host::make<host::BitmapData>(64, 64, true, color), false);
    }

    HeadlessDriver mDriver;
    host::Ref<prism::core::Prism> mPrism;
    std::vector<Bunny> mBunnies;
    double mWidth;
    double mHeight;
};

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
    BunnyScene scene(device, width, height, count, variant);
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
