#pragma once
// The background thread that reads and decodes sounds, so loading never holds up a frame. Jobs run one
// at a time in the order given; each hands its result back with Scheduler::main().post. A job must not
// throw: it catches its own failures and reports them through its result.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace host {

class DecodeWorker {
public:
    using Job = std::function<void()>;

    static DecodeWorker& shared();

    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;
    // Finishes the job in hand and drops the rest.
    ~DecodeWorker();

    void submit(Job job);

    // While alive, submit() runs each job at once in the calling thread. Results are still posted, so a
    // decoded sound starts in the next loop turn as it would, but at a turn that no longer depends on
    // the machine's speed: headless runs and tests repeat exactly.
    class InlineForTests {
    public:
        InlineForTests();
        ~InlineForTests();
        InlineForTests(const InlineForTests&) = delete;
        InlineForTests& operator=(const InlineForTests&) = delete;

    private:
        bool mOuter;
    };

private:
    DecodeWorker();
    void run();

    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Job> mJobs;
    bool mStopping = false;
    bool mInline = false;  // main thread only, like submit()
    std::thread mThread;  // last: starts once the members it uses exist
};

}  // namespace host
