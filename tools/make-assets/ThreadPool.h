#pragma once

#include <functional>
#include <vector>

namespace makeassets {

// Runs independent jobs on a fixed number of threads, in the given order of start. The first exception
// any job throws is rethrown once every thread has stopped.
struct ThreadPool {
    ThreadPool() = delete;

    static void runAll(const std::vector<std::function<void()>>& jobs, unsigned threads);
};

}  // namespace makeassets
