#include "host/core/DecodeWorker.h"

#include <new>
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
    auto report = std::make_shared<Report>(
        Report{std::move(failed), PlatformError(file + ": " + std::string(OUT_OF_MEMORY))});
    Scheduler::Prepared delivery([report] {
        if (report->failed) report->failed(report->error);
    });
    Request request{std::move(file), std::move(job), std::move(report), std::move(delivery)};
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
        return;
    } catch (const std::bad_alloc&) {
        // The report made at submit says so: describing it again would need the memory that ran out.
    } catch (...) {
        describe(*request.report, request.file, std::current_exception());
    }
    Scheduler::main().post(std::move(request.delivery));
}

void DecodeWorker::describe(Report& report, const std::string& file, const std::exception_ptr& failure) noexcept {
    try {
        const std::string named = file + ": ";
        std::string reason = messageOf(failure);
        if (!reason.starts_with(named)) reason.insert(0, named);
        report.error = PlatformError(std::move(reason));
    } catch (...) {
        // Out of memory while describing: the report made at submit stands.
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
