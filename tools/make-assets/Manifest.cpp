/*
 * Collects entries and source lines under one mutex, so that several threads can add to it, then
 * writes them out as a tab-separated table.
 */
#include "Manifest.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace makeassets {

void Manifest::add(Entry entry) {
    std::lock_guard lock(mMutex);
    mEntries.push_back(std::move(entry));
}

void Manifest::addSource(std::string source) {
    std::lock_guard lock(mMutex);
    mSources.push_back(std::move(source));
}

std::size_t Manifest::count() const {
    std::lock_guard lock(mMutex);
    return mEntries.size();
}

std::uintmax_t Manifest::write(const std::filesystem::path& root) const {
    std::lock_guard lock(mMutex);
    std::vector<Entry> sorted = mEntries;
    // Sorts a copy, as write is const; rows then follow the paths, not the order in which threads
    // happened to add them.
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
    std::ofstream out(root / "manifest.tsv", std::ios::trunc);
    for (const std::string& source : mSources) out << "# " << source << '\n';
    out << "path\tkind\tbytes\tsize\tdetail\n";
    std::uintmax_t total = 0;
    for (const Entry& e : sorted) {
        // Throws when the file is absent, so each listed file must be on disk under root before
        // this runs.
        const std::uintmax_t bytes = std::filesystem::file_size(root / e.path);
        total += bytes;
        out << e.path << '\t' << e.kind << '\t' << bytes << '\t' << e.size << '\t' << e.detail << '\n';
    }
    if (!out) throw std::runtime_error((root / "manifest.tsv").string() + ": cannot write");
    return total;
}

}  // namespace makeassets
