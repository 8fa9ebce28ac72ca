/*
 * Turns pairs of clock readings into running sums and maxima, and those into benchmark counters.
 * Single frames are not kept, so a median cannot be had from them.
 */
#include "FrameTimes.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace game::bench {

// Both stamps of a frame must be taken on one thread, since the CPU clock is the calling thread's
// own.
FrameTimes::Stamp FrameTimes::now() noexcept {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    return {std::chrono::duration<double, std::milli>(wall).count(), cpu.tv_sec * 1e3 + cpu.tv_nsec * 1e-6};
}

void FrameTimes::add(Stamp start, Stamp end) noexcept {
    const double cpuMs = end.cpuMs - start.cpuMs;
    ++mFrames;
    mCpuMs += cpuMs;
    // The two maxima may come from different frames.
    mLongestCpuMs = std::max(mLongestCpuMs, cpuMs);
    mLongestWallMs = std::max(mLongestWallMs, end.wallMs - start.wallMs);
}

void FrameTimes::report(benchmark::State& state, const std::string& prefix) const {
    state.counters[prefix + "cpu_mean_ms"] = meanCpuMs();
    state.counters[prefix + "cpu_max_ms"] = longestCpuMs();
    state.counters[prefix + "wall_max_ms"] = longestWallMs();
    state.counters[prefix + "frames"] = benchmark::Counter(mFrames, benchmark::Counter::kAvgIterations);
}

}  // namespace game::bench
