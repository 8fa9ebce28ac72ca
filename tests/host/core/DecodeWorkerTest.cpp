#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

#include "host/core/DecodeWorker.h"

using host::DecodeWorker;

TEST(DecodeWorker, WaitUntilIdleReturnsAfterEveryJobRanInOrder) {
    DecodeWorker& worker = DecodeWorker::shared();
    std::vector<int> order;  // written by the worker only, read after it is idle
    for (int i = 0; i < 20; ++i) worker.submit([&order, i] { order.push_back(i); });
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
    worker.submit([&] {
        started.set_value();
        dropped.wait();
        ++ran;
    });
    worker.submit([&ran, signal = std::move(dropSignal)] { ++ran; });
    for (int i = 0; i < 4; ++i) worker.submit([&] { ++ran; });

    started.get_future().wait();
    worker.drain();
    EXPECT_EQ(ran, 1);

    worker.submit([&] { ++ran; });  // the worker goes on after a drain
    worker.waitUntilIdle();
    EXPECT_EQ(ran, 2);
}
