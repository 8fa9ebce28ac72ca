#include "host/display/ImageDecoder.h"

#include <bit>
#include <optional>
#include <unordered_map>
#include <utility>

#include "host/core/DecodeWorker.h"
#include "host/core/Scheduler.h"
#include "host/display/PngCodec.h"

namespace host {
namespace {

struct Outcome {
    PixelBuffer pixels;  // the picture, or the canvas holding it
    int width = 0;       // the picture's
    int height = 0;
    std::optional<PlatformError> error;
};

Outcome decodeOutcome(const std::vector<std::uint8_t>& bytes, const std::string& name, bool canvas) {
    try {
        PixelBuffer picture = PngCodec::decodePixels(bytes, name);
        const int width = picture.width, height = picture.height;
        if (canvas && (!std::has_single_bit(static_cast<unsigned>(width)) ||
                       !std::has_single_bit(static_cast<unsigned>(height))))
            picture = onPowerOfTwoCanvas(picture.pixels, width, height);
        return {std::move(picture), width, height, std::nullopt};
    } catch (const PlatformError& e) {
        return {{}, 0, 0, e};
    }
}

// The callbacks by request, on the main thread; the decoding on the shared decode worker.
class DecodeService {
public:
    static DecodeService& instance() {
        static DecodeService service;
        return service;
    }

    void request(std::vector<std::uint8_t> bytes, std::string name, bool canvas,
                 ImageDecoder::CanvasCompletion onComplete, ImageDecoder::Failure onError) {
        const std::uint64_t id = mNextId++;
        mCallbacks.emplace(id, Callbacks{std::move(onComplete), std::move(onError)});
        auto job = [this, id, canvas, bytes = std::move(bytes), name = std::move(name)] {
            post(id, decodeOutcome(bytes, name, canvas));
        };
        DecodeWorker::shared().submit(std::move(job));
    }

    // Their results can no longer come: taken out before they go, as a release may request again.
    void dropPending() { const auto dropped = std::exchange(mCallbacks, {}); }

private:
    struct Callbacks {
        ImageDecoder::CanvasCompletion onComplete;
        ImageDecoder::Failure onError;
    };

    // The worker (and the scheduler it posts to) is created first, so it outlives this service.
    DecodeService() { DecodeWorker::shared(); }

    // Any thread: hands the outcome to the main thread, where the callbacks live.
    void post(std::uint64_t id, Outcome outcome) {
        Scheduler::main().post(
            [this, id, outcome = std::move(outcome)]() mutable { complete(id, std::move(outcome)); });
    }

    void complete(std::uint64_t id, Outcome outcome) {
        auto it = mCallbacks.find(id);
        if (it == mCallbacks.end()) return;
        Callbacks callbacks = std::move(it->second);
        mCallbacks.erase(it);
        if (outcome.error) {
            if (callbacks.onError) callbacks.onError(*outcome.error);
        } else if (callbacks.onComplete) {
            callbacks.onComplete(make<BitmapData>(std::move(outcome.pixels)), outcome.width, outcome.height);
        }
    }

    // Main thread only.
    std::uint64_t mNextId = 1;
    std::unordered_map<std::uint64_t, Callbacks> mCallbacks;
};

}  // namespace

void ImageDecoder::dropPending() {
    DecodeService::instance().dropPending();
}

void ImageDecoder::decodeAsync(std::vector<std::uint8_t> bytes, std::string name, Completion onComplete,
                               Failure onError) {
    CanvasCompletion pictureOnly;
    if (onComplete)
        pictureOnly = [onComplete = std::move(onComplete)](Ref<BitmapData> picture, int, int) {
            onComplete(std::move(picture));
        };
    DecodeService::instance().request(std::move(bytes), std::move(name), false, std::move(pictureOnly),
                                      std::move(onError));
}

void ImageDecoder::decodeToCanvasAsync(std::vector<std::uint8_t> bytes, std::string name,
                                       CanvasCompletion onComplete, Failure onError) {
    DecodeService::instance().request(std::move(bytes), std::move(name), true, std::move(onComplete),
                                      std::move(onError));
}

}  // namespace host
