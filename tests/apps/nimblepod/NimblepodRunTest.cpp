// The executable run as a user runs it, for what only the whole program shows: its own lines and its
// exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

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
// game would run unseen: the window run says why it cannot start and stops. (The frames bound the run
// should it start all the same.)
TEST(NimblepodRunTest, AWindowRunWithoutADisplaySaysSoInOneLineAndFails) {
    const Outcome result = run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                               std::string(NIMBLEPOD) + " --frames 120");
    EXPECT_EQ(
        result.output,
        "nimblepod: no display to open a window on (set DISPLAY or WAYLAND_DISPLAY, or use --headless)\n");
    EXPECT_NE(result.status, 0);
}

// A driver the user names is taken as given, also one that shows nothing.
TEST(NimblepodRunTest, AVideoDriverNamedByTheUserIsTakenAsGiven) {
    const Outcome result = run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
                               std::string(NIMBLEPOD) + " --frames 2");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output.find("no display"), std::string::npos) << result.output;
}

}  // namespace
