#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "AssetPlan.h"
#include "Manifest.h"

namespace makeassets {

// Writes the whole asset tree into an assets folder: start-up pictures, the catalogue's pictures, the
// texture descriptions with their atlases, every sound, and the manifest.
class AssetGenerator {
public:
    struct Summary {
        std::size_t files = 0;
        std::uintmax_t bytes = 0;
        std::size_t soundsReused = 0;
    };

    AssetGenerator(std::filesystem::path assetsRoot, std::filesystem::path soundCache);

    Summary run(unsigned threads);

private:
    std::filesystem::path fileOf(std::string_view appPath) const;
    void addPictureJobs(std::vector<std::function<void()>>& jobs);
    void addCatalogueJob(std::vector<std::function<void()>>& jobs, std::string_view key,
                         std::string_view file);
    void writeDescriptions();

    std::filesystem::path mRoot;
    std::filesystem::path mSoundCache;
    AssetPlan mPlan;
    Manifest mManifest;
};

}  // namespace makeassets
