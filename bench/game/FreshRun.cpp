// One fresh process of the game for BM_FreshProcess (FreshProcessBench.cpp): the launch to the home
// screen's first frame and the first visits after it, on GLES at the window's pace, with pictures
// decoded on the worker thread. Prints one line of figures, "name=value" separated by spaces:
//   launch_ms             from the start of the run (driver, EGL, context) to the home screen's first frame
//   launch_frame_max_ms   the longest frame of the launch (wall)
//   launch_frames         the frames of the launch
//   opening_frame_max_ms  the longest frame from the tap on game 1's first thumbnail until that page is ready
//   turn_frame_max_ms     the longest frame of the two page turns after it (pages 2 and 3, first visits)
//   *_cpu_max_ms          the same frames' longest CPU time of the thread that runs them, which the
//                         machine's load moves far less than their wall time
//   minor_faults          the page faults of the whole run, a count the load does not move
// With the argument "launch" it ends after the launch (to profile it alone).
#include <chrono>
#include <cstdio>
#include <exception>
#include <string_view>

#include <sys/resource.h>

#include "FrameTimes.h"
#include "GameRun.h"

namespace {

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

}  // namespace

int main(int argc, char** argv) {
    using game::bench::FrameTimes;
    using game::bench::GameRun;
    try {
        const auto start = std::chrono::steady_clock::now();
        GameRun run(GameRun::Device::Gles, GameRun::Pace::Window);
        FrameTimes launch;
        run.toHomeScreen(&launch);
        const double launchMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (argc > 1 && std::string_view(argv[1]) == "launch") {
            std::printf(
                "launch_ms=%.1f launch_frame_max_ms=%.1f launch_frame_cpu_max_ms=%.1f launch_frames=%d "
                "minor_faults=%ld\n",
                launchMs, launch.longestWallMs(), launch.longestCpuMs(), launch.frames(), minorFaults());
            return 0;
        }
        run.toStillHomeScreen();
        run.openSubMenu(1);
        FrameTimes opening;
        run.openFromThumbnail(1, &opening);
        FrameTimes turns;
        run.turnPage(&turns);
        run.turnPage(&turns);
        std::printf(
            "launch_ms=%.1f launch_frame_max_ms=%.1f launch_frame_cpu_max_ms=%.1f launch_frames=%d "
            "opening_frame_max_ms=%.1f opening_frame_cpu_max_ms=%.1f turn_frame_max_ms=%.1f "
            "turn_frame_cpu_max_ms=%.1f minor_faults=%ld\n",
            launchMs, launch.longestWallMs(), launch.longestCpuMs(), launch.frames(), opening.longestWallMs(),
            opening.longestCpuMs(), turns.longestWallMs(), turns.longestCpuMs(), minorFaults());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fresh run failed: %s\n", error.what());
        return 1;
    }
}
