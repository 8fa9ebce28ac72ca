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
    // A line saying what the files were made from (a font and its version, a voice), written as a "# "
    // comment above the table.
    void addSource(std::string source);
    // Writes manifest.tsv into root, sorted by path, with the byte size of each file; returns the total.
    std::uintmax_t write(const std::filesystem::path& root) const;
    std::size_t count() const;

private:
    mutable std::mutex mMutex;
    std::vector<Entry> mEntries;
    std::vector<std::string> mSources;
};

}  // namespace makeassets
