#pragma once
// The background thread that reads and decodes what the application loads (images, sounds), so loading
// never holds up a frame. Jobs run one at a time in the order given; each hands its result back to the
// main thread itself, with Scheduler::main().post. Whatever a job throws, of whatever type, is its file's
// failure: the worker hands it to the job's failure path on the main thread, as one message that names the
// file, and goes on with the next job (an exception escaping the thread would end the process). A job
// that ran out of memory is reported without allocating: its report is made when the job is submitted.
//
// Tests and benchmarks wait on the worker instead of polling: waitUntilIdle() returns once every job
// submitted so far has run (so its result is posted: one turn of the main scheduler delivers it), and
// drain() drops what has not started and waits for the job in hand, so nothing of one test reaches the
// next. The shared worker drains when the process ends.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "host/core/Error.h"
#include "host/core/Scheduler.h"

namespace host {

class DecodeWorker {
public:
    using Job = std::function<void()>;
    // Main thread: the job's file could not be read or decoded, with why.
    using Failure = std::function<void(const PlatformError&)>;

    static constexpr std::string_view OUT_OF_MEMORY = "out of memory";

    static DecodeWorker& shared();

    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;
    ~DecodeWorker();

    // Runs `job`, the reading and decoding of `file`, on the worker. If it throws, `failed` gets
    // "<file>: <reason>" (a message that names the file already is passed on as it is) in a later turn of
    // the main loop; for std::bad_alloc, or a reason that cannot be built for want of memory,
    // "<file>: OUT_OF_MEMORY". Either may be let go on the worker: they hold nothing that only the main
    // thread may release.
    void submit(std::string file, Job job, Failure failed);
    // Blocks until no job is waiting or running.
    void waitUntilIdle();
    // Drops the jobs that have not started and blocks until the one in hand has run.
    void drain();

    // While alive, submit() runs each job at once in the calling thread. Results are still posted, so a
    // decoded picture or sound arrives in the next loop turn as it would, but at a turn that no longer
    // depends on the machine's speed: headless runs and tests repeat exactly.
    class InlineDecoding {
    public:
        InlineDecoding();
        ~InlineDecoding();
        InlineDecoding(const InlineDecoding&) = delete;
        InlineDecoding& operator=(const InlineDecoding&) = delete;

    private:
        bool mOuter;
    };

private:
    // A failure as the main thread receives it, made at submit and completed when the job fails.
    struct Report {
        Failure failed;
        PlatformError error;
    };
    struct Request {
        std::string file;
        Job job;
        std::shared_ptr<Report> report;
        Scheduler::Prepared delivery;  // hands `report` to its failure path
    };

    DecodeWorker();
    void run();
    static void perform(Request& request);
    // What `failure` says, named by the file, into `report`; keeps what the report says when memory
    // runs out meanwhile.
    static void describe(Report& report, const std::string& file, const std::exception_ptr& failure) noexcept;

    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    std::deque<Request> mJobs;
    bool mBusy = false;
    bool mStopping = false;
    bool mInline = false;  // main thread only, like the submits it affects
    std::thread mThread;  // last: starts once the members it uses exist
};

}  // namespace host
