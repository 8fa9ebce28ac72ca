/*
 * Workers draw job indexes from one shared atomic counter until the list runs out, so no job
 * starts twice and a slow one occupies only its own thread. Once a failure is recorded, workers
 * stop before their next job.
 */
#include "ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace makeassets {

void ThreadPool::runAll(const std::vector<std::function<void()>>& jobs, unsigned threads) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            {
                std::lock_guard lock(failureMutex);
                if (failure) return;
            }
            try {
                jobs[i]();
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();
    // After the joins no worker can touch failure, so no lock is needed.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace makeassets
