#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "Wave.h"

namespace makeassets {

// Speaks a text with Festival's HTS US English voice, slowed for small children. Each sentence is spoken
// on its own and the sentences are joined with a pause, so every text breathes the same way; the edges
// are cut to the speech, ready to be framed by the caller.
class Speaker {
public:
    // The voice and its settings, for the recipe of a spoken sound.
    static std::string settings();

    explicit Speaker(int rate) : mRate(rate) {}

    // scratch is a path prefix for temporary files, unique to the calling thread.
    Wave speak(std::string_view text, const std::string& scratch) const;

private:
    // Throws one line naming what is missing when Festival or its voice is not installed.
    void checkInstalled() const;

    int mRate;
    mutable std::once_flag mChecked;
};

}  // namespace makeassets
