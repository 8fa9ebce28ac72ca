// The game's executable: reads the command line, picks the windowed or the headless driver and runs
// it. Until the game's main class exists the stage starts empty.
#include <cstdio>
#include <string_view>
#include <vector>

#include "host/app/CommandLine.h"
#include "host/app/Launcher.h"
#include "host/core/Error.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    host::AppOptions options;
    try {
        options = host::CommandLine::parse(arguments);
    } catch (const host::Error& error) {
        std::fprintf(stderr, "nimblepod: %s\nTry 'nimblepod --help'.\n", error.what());
        return 2;
    }
    if (options.help) {
        std::fputs(host::CommandLine::help().data(), stdout);
        return 0;
    }
    try {
        return host::Launcher::run(options, {});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nimblepod: %s\n", error.what());
        return 1;
    }
}
