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

}  // namespace
