#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "AssetPlan.h"
#include "Manifest.h"

namespace makeassets {

// Packs every frame of an atlas into one power-of-two picture with 2 px between regions, draws the
// frames and writes the picture with its atlas XML. Frames are named prefix + 4-digit counter from 0001,
// so the case-insensitive name order is the frame order.
class AtlasWriter {
public:
    struct Region {
        std::string name;
        const AtlasItem* item;
        int frame;
        int x;
        int y;
    };

    static constexpr int kPadding = 2;

    // Regions in their packed places, and the picture size; throws when the frames exceed 2048x1024.
    static std::vector<Region> pack(const AtlasPlan& atlas, int& width, int& height);
    static void write(const AtlasPlan& atlas, const std::filesystem::path& assetsRoot, Manifest& manifest);
    static std::string frameName(std::string_view prefix, int frame);
};

}  // namespace makeassets
