// The executable run as a user runs it, for what only the whole program shows: its own lines and its
// exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "XvfbDisplay.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;  // standard output and error together
};

// `command` through the shell. In the sanitizer build the program's leak check stays off, as in every
// binary that starts SDL's video (tests/host/app/NoLeakCheck.cpp says why); its memory checks stay on.
Outcome run(const std::string& command) {
    Outcome result;
    FILE* pipe = ::popen(("ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" " + command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, n);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Over ssh or in a bare terminal the video layer would fall back to a driver that shows nothing, and the
// game would run unseen: the window run says why it cannot start and stops, unless the user named a video
// driver, which is taken as given even if it shows nothing. (The frames bound a run that starts.)
TEST(NimblepodRunTest, AWindowRunWithoutADisplayStartsOnlyOnADriverTheUserNamed) {
    struct Case {
        const char* videoDriver;  // the environment's SDL_VIDEODRIVER setting
        bool starts;
    };
    const Case cases[] = {
        {"-u SDL_VIDEODRIVER", false},
        {"SDL_VIDEODRIVER=", false},  // set but empty names no driver
        {"SDL_VIDEODRIVER=offscreen", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.videoDriver);
        const Outcome result = run("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(c.videoDriver) + " " +
                                   std::string(NIMBLEPOD) + " --frames 2");
        if (c.starts) {
            EXPECT_EQ(result.status, 0) << result.output;
            EXPECT_EQ(result.output.find("no display"), std::string::npos) << result.output;
        } else {
            EXPECT_EQ(result.output,
                      "nimblepod: no display to open a window on (set DISPLAY or WAYLAND_DISPLAY, or use "
                      "--headless)\n");
            EXPECT_NE(result.status, 0);
        }
    }
}

// The end of a run at moments where a screen was still waiting on a tween whose completion held it: the
// screen went only in the process's static destruction, after the tween engine it then reached, and the
// program crashed on its way out. Each run must end with status 0.
TEST(NimblepodRunEndTest, FourSecondsAfterChoosingLogic) {
    const std::filesystem::path script = std::filesystem::temp_directory_path() /
                                         ("nimble-end-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << "150 tap 688 463\n";
    const Outcome result = run(std::string(NIMBLEPOD) + " --headless --frames 400 --script " + script.string());
    std::filesystem::remove(script);
    EXPECT_EQ(result.status, 0) << result.output;
}

class NimblepodRouteEndTest : public ::testing::TestWithParam<int> {};

// Frames of the route of tests/game/e2e where the run crashed: the maze page opening, the maze after
// the page turns, the home screen coming back from the sub-menu.
TEST_P(NimblepodRouteEndTest, EndsWithStatusZero) {
    const Outcome result = run(std::string(NIMBLEPOD) + " --headless --frames " + std::to_string(GetParam()) +
                               " --script " NIMBLE_SOURCE_DIR "/tests/game/e2e/route-through-the-game.txt");
    EXPECT_EQ(result.status, 0) << result.output;
}

INSTANTIATE_TEST_SUITE_P(Frames, NimblepodRouteEndTest, ::testing::Values(950, 2150, 3350));

// The window's run ends through the same end as the headless one, and closes with status 0.
TEST(NimblepodRunTest, AWindowRunEndsWithStatusZero) {
    const app_test::XvfbDisplay display;
    if (!display.running()) GTEST_SKIP() << "Xvfb is not installed or did not start: the window run is skipped";
    const Outcome result = run(std::string(NIMBLEPOD) + " --frames 240");
    EXPECT_EQ(result.status, 0) << result.output;
}

}  // namespace
