#pragma once

#include <string>
#include <vector>

namespace makeassets {

// Runs an external program with an argument vector (never through a shell, so no text is ever parsed as
// a command) and waits for it. Its standard output is discarded.
struct Process {
    Process() = delete;

    // A failure throws with the program's name; the program's own error messages stay on stderr.
    static void run(const std::vector<std::string>& argv);
    // For probing what is installed: stderr is discarded too, and the result is the exit status, or -1
    // when the program cannot be started.
    static int probe(const std::vector<std::string>& argv);
};

}  // namespace makeassets
