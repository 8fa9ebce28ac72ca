/*
 * Starts a program, looked up on PATH, with its input and output on /dev/null, and blocks until it
 * ends. One helper reports a failed start apart from the wait status; run() turns either into an
 * exception, probe() into a number.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace makeassets {
namespace {

struct Outcome {
    int spawnError;  // 0 when the program started
    int status;      // as waitpid gives it
};

Outcome spawnAndWait(const std::vector<std::string>& argv, bool quiet) {
    std::vector<char*> args;
    // Only pointers are kept here, so argv must outlive the spawn and hold at least the program's
    // name, which args[0] reads.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number, so errno is not consulted here.
    if (spawned != 0) return {spawned, 0};

    int status = 0;
    // A signal can interrupt the wait; trying again on EINTR keeps the child from being left
    // unreaped.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("lost " + argv[0] + ": " + std::strerror(errno));
    return {0, status};
}

}  // namespace

void Process::run(const std::vector<std::string>& argv) {
    const Outcome outcome = spawnAndWait(argv, false);
    if (outcome.spawnError != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(outcome.spawnError));
    if (!WIFEXITED(outcome.status) || WEXITSTATUS(outcome.status) != 0)
        throw std::runtime_error(argv[0] + " failed (status " + std::to_string(outcome.status) + ")");
}

int Process::probe(const std::vector<std::string>& argv) {
    const Outcome outcome = spawnAndWait(argv, true);
    if (outcome.spawnError != 0) return -1;
    // Death by a signal follows the shell's convention: signal 9 gives 137.
    return WIFEXITED(outcome.status) ? WEXITSTATUS(outcome.status) : 128 + WTERMSIG(outcome.status);
}

}  // namespace makeassets
