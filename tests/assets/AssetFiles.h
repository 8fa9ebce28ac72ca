#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assets_test {

// Readers for the generated files, each failing the calling test with the file's name on bad input.

std::filesystem::path assetsRoot();
// "../assets/X" (sound URL) or "assets/X" (application path) -> <root>/X
std::filesystem::path fileOf(std::string_view appPathOrUrl);

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;  // 0xRRGGBBAA per pixel, top row first

    std::uint32_t at(int x, int y) const { return rgba[static_cast<std::size_t>(y) * width + x]; }
};
Picture readPng(const std::filesystem::path& file);

struct Region {
    int x = 0, y = 0, width = 0, height = 0;
};
struct Atlas {
    std::string imagePath;
    std::map<std::string, Region> regions;

    // Region names that begin with the prefix, in name order, as the game selects frames.
    std::vector<std::string> framesOf(std::string_view prefix) const;
};
Atlas readAtlas(const std::filesystem::path& xmlFile);

// Decodes the whole MP3; returns its duration in seconds, or a negative value when it does not decode.
double mp3Seconds(const std::filesystem::path& file);

}  // namespace assets_test
