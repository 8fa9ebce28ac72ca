#pragma once

#include <string>
#include <vector>

namespace makeassets {

// Runs an external program with an argument vector (never through a shell, so no text is ever parsed as
// a command) and waits for it. Its output is discarded; a failure throws with the program's name.
struct Process {
    Process() = delete;

    static void run(const std::vector<std::string>& argv);
};

}  // namespace makeassets
