#include "host/display/ImageDecoder.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "host/core/DecodeWorker.h"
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

// The callbacks by request, on the main thread; the decoding on the shared decode worker.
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
        auto job = [this, id, bytes = std::move(bytes), name = std::move(name)] {
            post(id, decodeOutcome(bytes, name));
        };
        DecodeWorker::shared().submit(std::move(job));
    }

private:
    struct Callbacks {
        ImageDecoder::Completion onComplete;
        ImageDecoder::Failure onError;
    };

    // The worker (and the scheduler it posts to) is created first, so it outlives this service.
    DecodeService() { DecodeWorker::shared(); }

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
};

}  // namespace

void ImageDecoder::decodeAsync(std::vector<std::uint8_t> bytes, std::string name, Completion onComplete,
                               Failure onError) {
    DecodeService::instance().request(std::move(bytes), std::move(name), std::move(onComplete), std::move(onError));
}

}  // namespace host
