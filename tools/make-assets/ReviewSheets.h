#pragma once

#include <filesystem>

namespace makeassets {

// Sheets for looking the generated art over, as its users will see it: one per atlas with every frame of
// every prefix at 1:1, labelled outside the picture (cut from the written atlas, so the sheet shows what
// the game loads), and one of the catalogue pictures at reduced size.
struct ReviewSheets {
    ReviewSheets() = delete;

    // Writes <atlas image name>.png for every atlas and catalogue.png into `folder`.
    static void write(const std::filesystem::path& assetsRoot, const std::filesystem::path& folder);
};

}  // namespace makeassets
