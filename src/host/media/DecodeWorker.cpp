/*
 * Runs jobs on one thread fed by a locked queue: submit() appends and wakes, run() takes the
 * oldest, and the destructor sets a flag, wakes the thread and joins it.
 */
#include "host/media/DecodeWorker.h"

#include <utility>

#include "host/core/Scheduler.h"

namespace host {

DecodeWorker& DecodeWorker::shared() {
    // Jobs post to the main scheduler: make sure it is built first, so it is destroyed after the worker.
    Scheduler::main();
    static DecodeWorker worker;
    return worker;
}

DecodeWorker::DecodeWorker() : mThread([this] { run(); }) {}

DecodeWorker::~DecodeWorker() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_one();
    mThread.join();
}

void DecodeWorker::submit(Job job) {
    if (mInline) {
        job();
        return;
    }
    {
        std::lock_guard lock(mMutex);
        mJobs.push_back(std::move(job));
    }
    mWake.notify_one();
}

void DecodeWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mMutex);
            mWake.wait(lock, [this] { return mStopping || !mJobs.empty(); });
            // Tested before the queue is touched, so jobs still waiting at shutdown are dropped.
            if (mStopping) return;
            job = std::move(mJobs.front());
            mJobs.pop_front();
        }
        // Runs with the lock released, so submit() can queue more meanwhile.
        job();
    }
}

// Keeping the previous value lets scopes nest: an inner one restores true, the outermost false.
DecodeWorker::InlineForTests::InlineForTests() : mOuter(std::exchange(shared().mInline, true)) {}
DecodeWorker::InlineForTests::~InlineForTests() { shared().mInline = mOuter; }

}  // namespace host
