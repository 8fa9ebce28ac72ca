#pragma once

#include <filesystem>

namespace makeassets {

// One PNG showing every atlas and catalogue picture of a generated assets folder at reduced size, with
// its name, for looking the art over at a glance.
struct ContactSheet {
    ContactSheet() = delete;

    static void write(const std::filesystem::path& assetsRoot, const std::filesystem::path& output);
};

}  // namespace makeassets
