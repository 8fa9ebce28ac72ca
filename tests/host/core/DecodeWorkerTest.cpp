#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/core/DecodeWorker.h"
#include "host/core/Error.h"
#include "host/core/Scheduler.h"

using host::DecodeWorker;

TEST(DecodeWorker, WaitUntilIdleReturnsAfterEveryJobRanInOrder) {
    DecodeWorker& worker = DecodeWorker::shared();
    std::vector<int> order;  // written by the worker only, read after it is idle
    for (int i = 0; i < 20; ++i) worker.submit("job", [&order, i] { order.push_back(i); }, {});
    worker.waitUntilIdle();
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
}

TEST(DecodeWorker, DrainDropsWhatWaitsAndFinishesTheJobInHand) {
    DecodeWorker& worker = DecodeWorker::shared();
    // The job in hand runs on until the waiting jobs are gone: the drain, not the worker, dropped them.
    std::promise<void> droppedPromise;
    std::shared_future<void> dropped = droppedPromise.get_future().share();
    std::shared_ptr<void> dropSignal(nullptr, [&](void*) { droppedPromise.set_value(); });
    std::promise<void> started;
    std::atomic<int> ran = 0;
    worker.submit("job",
                  [&] {
                      started.set_value();
                      dropped.wait();
                      ++ran;
                  },
                  {});
    worker.submit("job", [&ran, signal = std::move(dropSignal)] { ++ran; }, {});
    for (int i = 0; i < 4; ++i) worker.submit("job", [&] { ++ran; }, {});

    started.get_future().wait();
    worker.drain();
    EXPECT_EQ(ran, 1);

    worker.submit("job", [&] { ++ran; }, {});  // the worker goes on after a drain
    worker.waitUntilIdle();
    EXPECT_EQ(ran, 2);
}

// Whatever a job throws, of whatever type, is its file's failure: delivered on the main thread in a later
// turn, naming the file once, and the worker goes on with the next job, on its thread or inline.
TEST(DecodeWorker, AnythingAJobThrowsIsItsFilesFailureOnTheMainThread) {
    struct Case {
        const char* name;
        std::function<void()> job;
        const char* failure;
    };
    const Case cases[] = {
        {"an error naming the file", [] { throw host::PlatformError("a.png: truncated PNG data"); },
         "a.png: truncated PNG data"},
        {"an error that does not", [] { throw host::ArgumentError("Invalid BitmapData."); },
         "a.png: Invalid BitmapData."},
        {"out of memory", [] { throw std::bad_alloc(); }, "a.png: out of memory"},
        {"no exception class", [] { throw 42; }, "a.png: unknown exception"},
    };
    DecodeWorker& worker = DecodeWorker::shared();
    host::Scheduler::main().clear();
    for (const bool inlined : {false, true}) {
        std::optional<DecodeWorker::InlineDecoding> inlineDecoding;
        if (inlined) inlineDecoding.emplace();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inlined ? ", inline" : ", on the worker"));
            std::vector<std::string> failures;
            std::thread::id failedOn;
            bool nextRan = false;
            worker.submit("a.png", c.job, [&](const host::PlatformError& failure) {
                failures.emplace_back(failure.what());
                failedOn = std::this_thread::get_id();
            });
            worker.submit("b.png", [&] { nextRan = true; }, {});
            worker.waitUntilIdle();
            EXPECT_TRUE(nextRan);
            EXPECT_TRUE(failures.empty()) << "only the main loop delivers";
            host::Scheduler::main().runDue(0);
            EXPECT_EQ(failures, std::vector<std::string>{c.failure});
            EXPECT_EQ(failedOn, std::this_thread::get_id());
        }
    }
}
