#include "host/core/DecodeWorker.h"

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
    drain();
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_one();
    mThread.join();
}

void DecodeWorker::submit(std::string file, Job job, Failure failed) {
    Request request{std::move(file), std::move(job), std::move(failed)};
    if (mInline) {
        perform(request);
        return;
    }
    {
        std::lock_guard lock(mMutex);
        mJobs.push_back(std::move(request));
    }
    mWake.notify_one();
}

void DecodeWorker::perform(Request& request) {
    try {
        request.job();
    } catch (...) {
        const std::string named = request.file + ": ";
        std::string reason = messageOf(std::current_exception());
        if (!reason.starts_with(named)) reason.insert(0, named);
        Scheduler::main().post(
            [failed = std::move(request.failed), failure = PlatformError(std::move(reason))] {
                if (failed) failed(failure);
            });
    }
}

void DecodeWorker::waitUntilIdle() {
    std::unique_lock lock(mMutex);
    mIdle.wait(lock, [this] { return mJobs.empty() && !mBusy; });
}

void DecodeWorker::drain() {
    std::deque<Request> dropped;
    {
        std::lock_guard lock(mMutex);
        dropped.swap(mJobs);
    }
    // The dropped jobs are destroyed outside the lock: what they hold may be anything.
    dropped.clear();
    waitUntilIdle();
}

void DecodeWorker::run() {
    std::unique_lock lock(mMutex);
    for (;;) {
        mWake.wait(lock, [this] { return mStopping || !mJobs.empty(); });
        if (mStopping) return;
        Request request = std::move(mJobs.front());
        mJobs.pop_front();
        mBusy = true;
        lock.unlock();
        perform(request);
        request = {};  // what the job holds goes before the worker counts as idle
        lock.lock();
        mBusy = false;
        if (mJobs.empty()) mIdle.notify_all();
    }
}

DecodeWorker::InlineDecoding::InlineDecoding() : mOuter(std::exchange(shared().mInline, true)) {}
DecodeWorker::InlineDecoding::~InlineDecoding() { shared().mInline = mOuter; }

}  // namespace host
