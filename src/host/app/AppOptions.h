#pragma once
// What the command line of the executable chooses (CommandLine.h parses it).
#include <cstdint>
#include <filesystem>
#include <optional>

namespace host {

struct AppOptions {
    int width = 1136;  // 960 or 1136; the height is always 640
    bool headless = false;
    int frames = 0;  // 0: headless, one past the script's last frame (at least 1); windowed, until closed
    std::optional<std::filesystem::path> script;
    // A directory (existing, or named with a trailing '/') receives every frame as frame-00000.png, ...;
    // any other path receives the last frame.
    std::optional<std::filesystem::path> capture;
    std::optional<std::filesystem::path> assets;
    std::optional<std::uint64_t> seed;
    bool help = false;
};

}  // namespace host
