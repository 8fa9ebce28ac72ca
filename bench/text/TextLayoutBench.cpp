// Laying text out in the built-in mini font and turning it into glyph quads (fillQuadBatch into a
// reused batch: the work a text field does on every redraw), for texts of 100, 1,000 and 8,192
// characters, and the shrinking passes of auto-scale from 72 pt into a small box. The "allocs"
// counter is the heap allocations per iteration once warm: the font and the batch reuse their storage.
#include <benchmark/benchmark.h>

#include <string>

#include "host/app/HeadlessDriver.h"
#include "host/core/Ref.h"
#include "host/core/Trace.h"
#include "prism/core/Prism.h"
#include "prism/display/QuadBatch.h"
#include "prism/display/Sprite.h"
#include "prism/text/BitmapFont.h"
#include "support/measureWithAllocations.h"

namespace {

using prism::text::BitmapFont;

// Words of the font's glyphs with spaces between, cut to `length` characters.
std::string sampleText(std::size_t length) {
    const std::string words = "The quick brown fox jumps over the lazy dog, 0123456789 times! ";
    std::string text;
    while (text.size() < length) text += words;
    text.resize(length);
    return text;
}

// A recording device is enough: the font's texture needs a context, the layout no pixels.
class MiniFontScene {
public:
    MiniFontScene() : mDriver({64, 64, host::HeadlessDriver::Device::Recording}) {
        mPrism = host::make<prism::core::Prism>(prism::core::RootClass::of<prism::display::Sprite>(),
                                                &mDriver.stage());
        mDriver.runFrames(1);
        mFont = host::make<BitmapFont>();
    }
    ~MiniFontScene() { mPrism->dispose(); }

    void fill(double width, double height, const std::string& text, double fontSize, bool autoScale) {
        mBatch->reset();
        mFont->fillQuadBatch(*mBatch, width, height, text, fontSize, 0xFFFFFF, "left", "top", autoScale);
    }
    const prism::display::QuadBatch& batch() const { return *mBatch; }

private:
    host::ScopedTraceCapture mTrace;
    host::HeadlessDriver mDriver;
    host::Ref<prism::core::Prism> mPrism;
    host::Ref<BitmapFont> mFont;
    host::Ref<prism::display::QuadBatch> mBatch = host::make<prism::display::QuadBatch>();
};

void BM_LayoutIntoQuads(benchmark::State& state) {
    MiniFontScene scene;
    const std::string text = sampleText(static_cast<std::size_t>(state.range(0)));
    bench_support::measureWithAllocations(
        state, [&] { scene.fill(1024, 1024, text, BitmapFont::NATIVE_SIZE, false); });
    state.counters["quads"] = scene.batch().numQuads();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayoutIntoQuads)->Arg(100)->Arg(1000)->Arg(8192);

void BM_AutoScaleFrom72pt(benchmark::State& state) {
    MiniFontScene scene;
    const std::string text = sampleText(200);
    bench_support::measureWithAllocations(state, [&] { scene.fill(160, 60, text, 72, true); });
    state.counters["quads"] = scene.batch().numQuads();
}
BENCHMARK(BM_AutoScaleFrom72pt);

}  // namespace
