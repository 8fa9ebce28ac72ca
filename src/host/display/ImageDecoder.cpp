#include "host/display/ImageDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

#include "host/core/Scheduler.h"
#include "host/display/PngCodec.h"

namespace host {
namespace {

struct Outcome {
    PixelBuffer pixels;
    std::optional<PlatformError> error;
};

Outcome decodeOutcome(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    try {
        return {PngCodec::decodePixels(bytes, name), std::nullopt};
    } catch (const PlatformError& e) {
        return {{}, e};
    }
}

class DecodeService {
public:
    static DecodeService& instance() {
        static DecodeService service;
        return service;
    }

    void request(std::vector<std::uint8_t> bytes, std::string name, ImageDecoder::Completion onComplete,
                 ImageDecoder::Failure onError) {
        const std::uint64_t id = mNextId++;
        mCallbacks.emplace(id, Callbacks{std::move(onComplete), std::move(onError)});
        if (mInline) {
            post(id, decodeOutcome(bytes, name));
            return;
        }
        {
            std::lock_guard lock(mMutex);
            mJobs.push_back({id, std::move(bytes), std::move(name)});
            if (!mThread.joinable()) mThread = std::thread([this] { run(); });
        }
        mWake.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mMutex);
        mIdle.wait(lock, [this] { return mJobs.empty() && !mBusy; });
    }

    bool setInline(bool value) { return std::exchange(mInline, value); }

    ~DecodeService() {
        {
            std::lock_guard lock(mMutex);
            mStopping = true;
        }
        mWake.notify_all();
        if (mThread.joinable()) mThread.join();
    }

private:
    struct Job {
        std::uint64_t id;
        std::vector<std::uint8_t> bytes;
        std::string name;
    };
    struct Callbacks {
        ImageDecoder::Completion onComplete;
        ImageDecoder::Failure onError;
    };

    // The scheduler is created first, so it outlives this service and its worker's last post.
    DecodeService() { Scheduler::main(); }

    void run() {
        std::unique_lock lock(mMutex);
        for (;;) {
            mWake.wait(lock, [this] { return mStopping || !mJobs.empty(); });
            if (mJobs.empty()) return;  // stopping with nothing left
            Job job = std::move(mJobs.front());
            mJobs.pop_front();
            mBusy = true;
            lock.unlock();
            post(job.id, decodeOutcome(job.bytes, job.name));
            lock.lock();
            mBusy = false;
            mIdle.notify_all();
        }
    }

    // Any thread: hands the outcome to the main thread, where the callbacks live.
    void post(std::uint64_t id, Outcome outcome) {
        Scheduler::main().post([this, id, outcome = std::move(outcome)]() mutable { complete(id, std::move(outcome)); });
    }

    void complete(std::uint64_t id, Outcome outcome) {
        auto it = mCallbacks.find(id);
        if (it == mCallbacks.end()) return;
        Callbacks callbacks = std::move(it->second);
        mCallbacks.erase(it);
        if (outcome.error) {
            if (callbacks.onError) callbacks.onError(*outcome.error);
        } else if (callbacks.onComplete) {
            callbacks.onComplete(make<BitmapData>(std::move(outcome.pixels)));
        }
    }

    // Main thread only.
    std::uint64_t mNextId = 1;
    std::unordered_map<std::uint64_t, Callbacks> mCallbacks;
    bool mInline = false;

    // Shared with the worker.
    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    std::deque<Job> mJobs;
    bool mBusy = false;
    bool mStopping = false;
    std::thread mThread;
};

}  // namespace

void ImageDecoder::decodeAsync(std::vector<std::uint8_t> bytes, std::string name, Completion onComplete,
                               Failure onError) {
    DecodeService::instance().request(std::move(bytes), std::move(name), std::move(onComplete), std::move(onError));
}

void ImageDecoder::waitUntilIdle() { DecodeService::instance().waitUntilIdle(); }

ImageDecoder::InlineForTests::InlineForTests() : mOuter(DecodeService::instance().setInline(true)) {}
ImageDecoder::InlineForTests::~InlineForTests() { DecodeService::instance().setInline(mOuter); }

}  // namespace host
