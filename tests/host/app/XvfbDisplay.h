#pragma once
// A private X display for window tests: starts `Xvfb -displayfd`, which picks a free display number
// itself and reports it once the server accepts clients, points DISPLAY at it, and stops that one
// server (by its own process id) at the end. Without Xvfb on the PATH the tests skip with a message.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app_test {

class XvfbDisplay {
public:
    XvfbDisplay() {
        int report[2];
        if (pipe(report) != 0) return;
        mServer = fork();
        if (mServer == 0) {
            close(report[0]);
            const std::string fd = std::to_string(report[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(report[1]);
        mNumber = readNumber(report[0]);
        close(report[0]);
        if (mNumber.empty()) {
            stop();
            return;
        }
        setenv("DISPLAY", (":" + mNumber).c_str(), 1);
        // A machine without audio hardware still opens the device, silently.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    ~XvfbDisplay() { stop(); }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool running() const { return !mNumber.empty(); }

private:
    // The display number, or "" when the server did not start within a minute (a hang guard: a loaded
    // machine is slow to start one).
    static std::string readNumber(int fd) {
        std::string number;
        pollfd wait{fd, POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 60000) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
        return c == '\n' ? number : "";
    }

    void stop() {
        if (mServer <= 0) return;
        kill(mServer, SIGTERM);
        waitpid(mServer, nullptr, 0);
        mServer = -1;
        mNumber.clear();
    }

    pid_t mServer = -1;
    std::string mNumber;
};

}  // namespace app_test
