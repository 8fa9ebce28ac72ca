// What the audio thread spends to mix one second of output with eight sounds playing, in the device's
// 1024-frame buffers. Real time allows one second per iteration; the margin is what the figure shows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "host/media/SoundMixer.h"

namespace {

std::shared_ptr<const host::PcmBuffer> tone(double seconds, double frequency) {
    auto pcm = std::make_shared<host::PcmBuffer>();
    const auto frames = static_cast<std::size_t>(seconds * host::PcmBuffer::kSampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto sample =
            static_cast<std::int16_t>(12000 * std::sin(6.283185307179586 * frequency * i / host::PcmBuffer::kSampleRate));
        pcm->samples.push_back(sample);
        pcm->samples.push_back(sample);
    }
    return pcm;
}

void BM_MixOneSecond(benchmark::State& state) {
    const auto voices = static_cast<int>(state.range(0));
    constexpr std::size_t kBuffer = 1024;
    host::SoundMixer mixer;
    // Short sounds that loop, so every voice wraps several times within the second.
    for (int v = 0; v < voices; ++v) mixer.start(tone(0.3 + 0.05 * v, 220.0 * (v + 1)), 0, 1 << 30, 0.3);
    std::vector<std::int16_t> out(kBuffer * host::PcmBuffer::kChannels);
    for (auto _ : state) {
        for (std::size_t done = 0; done < host::PcmBuffer::kSampleRate; done += kBuffer) {
            mixer.render(out.data(), kBuffer);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetLabel("1 s of audio");
}
BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
