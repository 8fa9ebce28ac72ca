// Movie clips are advanced by the juggler every frame: the step must stay cheap and allocate nothing,
// also when frames change and "complete" listeners run. "allocs" is heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <vector>

#include "host/core/Ref.h"
#include "prism/animation/Juggler.h"
#include "prism/display/MovieClip.h"
#include "prism/events/Listener.h"
#include "prism/textures/ConcreteTexture.h"
#include "support/measureWithAllocations.h"

namespace {

using host::make;
using host::Ref;

// `count` clips of 8 frames at 8 fps in one juggler, each counting its completions.
struct Clips {
    Ref<prism::animation::Juggler> juggler = make<prism::animation::Juggler>();
    std::vector<Ref<prism::display::MovieClip>> clips;
    long completes = 0;

    Clips(int count, bool listen) {
        std::vector<Ref<prism::textures::Texture>> frames;
        for (int i = 0; i < 8; ++i)
            frames.push_back(
                make<prism::textures::ConcreteTexture>(nullptr, host::GpuTextureFormat::Bgra, 64, 64, false, true));
        for (int i = 0; i < count; ++i) {
            auto clip = make<prism::display::MovieClip>(frames, 8);
            if (listen)
                clip->addEventListener(prism::events::Event::COMPLETE, prism::events::listener([this] { ++completes; }));
            juggler->add(clip.get());
            clips.push_back(clip);
        }
    }
};

// One 60 fps frame of 500 clips: about one in eight steps enters a new frame.
void BM_MovieClipFrame(benchmark::State& state) {
    Clips clips(500, state.range(0) != 0);
    bench_support::measureWithAllocations(state, [&] { clips.juggler->advanceTime(1.0 / 60); });
    benchmark::DoNotOptimize(clips.completes);
}
BENCHMARK(BM_MovieClipFrame)->ArgName("completeListener")->Arg(0)->Arg(1);

}  // namespace
