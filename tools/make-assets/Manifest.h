#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace makeassets {

// The list of every generated file: path relative to the assets root's parent, kind, byte size, picture
// size and frames or spoken text. Jobs add to it from several threads.
class Manifest {
public:
    struct Entry {
        std::string path;
        std::string kind;
        std::string size;    // "WxH" for pictures, empty otherwise
        std::string detail;  // frames of an atlas, spoken text of a sound
    };

    void add(Entry entry);
    // Writes manifest.tsv into root, sorted by path, with the byte size of each file; returns the total.
    std::uintmax_t write(const std::filesystem::path& root) const;
    std::size_t count() const;

private:
    mutable std::mutex mMutex;
    std::vector<Entry> mEntries;
};

}  // namespace makeassets
