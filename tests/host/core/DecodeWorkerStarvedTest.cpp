// The decode worker's report of a job that ran out of memory, where every allocation after the job's
// fails too. A test binary of its own: it replaces the global allocation functions for the whole process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "host/core/DecodeWorker.h"
#include "host/core/Error.h"
#include "host/core/Scheduler.h"

namespace {

// While set, every allocation of this thread fails.
thread_local bool tStarved = false;

}  // namespace

// GCC takes free() inside a replaced operator delete for a mismatch with operator new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (!tStarved)
        if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

using host::DecodeWorker;

// The job runs out of memory and leaves the thread without any: the failure is still reported, on the
// main thread, naming the file. (Building its message then would end the process on the worker.)
TEST(DecodeWorkerStarved, AJobOutOfMemoryIsReportedWithoutAllocating) {
    DecodeWorker& worker = DecodeWorker::shared();
    host::Scheduler::main().clear();
    for (const bool inlined : {true, false}) {
        SCOPED_TRACE(inlined ? "inline" : "on the worker");
        std::optional<DecodeWorker::InlineDecoding> inlineDecoding;
        if (inlined) inlineDecoding.emplace();
        std::vector<std::string> failures;
        worker.submit(
            "a.png",
            [] {
                tStarved = true;
                throw std::bad_alloc();
            },
            [&](const host::PlatformError& failure) { failures.emplace_back(failure.what()); });
        // The memory comes back in the thread that ran the job.
        if (inlined)
            tStarved = false;
        else
            worker.submit("b.png", [] { tStarved = false; }, {});
        worker.waitUntilIdle();
        host::Scheduler::main().runDue(0);
        EXPECT_EQ(failures, std::vector<std::string>{"a.png: " + std::string(DecodeWorker::OUT_OF_MEMORY)});
    }
}

}  // namespace
