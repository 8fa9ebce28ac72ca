// The game's executable: reads the command line, picks the windowed or the headless driver, starts the
// game's main class on it and, when the run ends, lets the game's engines go before the process does.
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "game/Nimblepod2_iPhone.h"
#include "host/app/CommandLine.h"
#include "host/app/Launcher.h"
#include "host/core/Error.h"
#include "host/files/File.h"

namespace {

// A program run from its build folder finds the assets the build generated there; an installed one
// keeps them beside itself. A folder given with --assets must hold them: the game would start white.
void findAssets(host::AppOptions& options) {
    if (options.assets) {
        if (!std::filesystem::is_directory(*options.assets / "assets"))
            throw host::Error(options.assets->string() +
                              ": no assets/ folder in it (--assets names the folder that holds assets/)");
        return;
    }
    if (host::File::applicationDirectory().resolvePath("assets").isDirectory()) return;
    const std::filesystem::path built = NIMBLEPOD_BUILD_DIR;
    if (std::filesystem::is_directory(built / "assets")) options.assets = built;
}

}  // namespace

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
        findAssets(options);
        return host::Launcher::run(options, &game::Nimblepod2_iPhone::launch, &game::Nimblepod2_iPhone::shutDown);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nimblepod: %s\n", error.what());
        return 1;
    }
}
