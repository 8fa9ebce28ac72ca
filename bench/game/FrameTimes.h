#pragma once
// What frames cost the thread that runs them: each frame's wall time and that thread's own CPU time.
// The CPU time leaves out the decode worker and whatever else the machine runs; the wall time is what
// a frame takes from the child's point of view, waits for locks or the GPU driver included.
//
//     FrameTimes turn;
//     for (auto _ : state) run.turnPage(&turn);
//     turn.report(state);
#include <string>

#include <benchmark/benchmark.h>

namespace game::bench {

class FrameTimes {
public:
    template <class Frame>
    void measure(Frame frame) {
        const Stamp start = now();
        frame();
        add(start, now());
    }

    int frames() const noexcept { return mFrames; }
    double meanCpuMs() const noexcept { return mFrames ? mCpuMs / mFrames : 0; }
    double longestCpuMs() const noexcept { return mLongestCpuMs; }
    double longestWallMs() const noexcept { return mLongestWallMs; }

    // The figures as counters of `state`, named `prefix` + "cpu_mean_ms", "cpu_max_ms", "wall_max_ms" and
    // "frames" (frames per iteration of the benchmark).
    void report(benchmark::State& state, const std::string& prefix = "") const;

private:
    struct Stamp {
        double wallMs;
        double cpuMs;
    };
    static Stamp now() noexcept;
    void add(Stamp start, Stamp end) noexcept;

    int mFrames = 0;
    double mCpuMs = 0;
    double mLongestCpuMs = 0;
    double mLongestWallMs = 0;
};

}  // namespace game::bench
