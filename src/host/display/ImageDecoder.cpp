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
};

// Worker thread; what it throws is the file's failure (DecodeWorker).
Outcome decodeOutcome(const std::vector<std::uint8_t>& bytes, const std::string& name, bool canvas) {
    PixelBuffer picture = PngCodec::decodePixels(bytes, name);
    const int width = picture.width, height = picture.height;
    const unsigned canvasWidth = std::bit_ceil(static_cast<unsigned>(width));
    const unsigned canvasHeight = std::bit_ceil(static_cast<unsigned>(height));
    if (!canvas ||
        (canvasWidth == static_cast<unsigned>(width) && canvasHeight == static_cast<unsigned>(height)))
        return {std::move(picture), width, height};
    // A picture within the limits may still need a canvas beyond them (4097 pixels wide takes 8192): that
    // is this file's failure here, not an error of the main thread's delivery.
    if (!BitmapData::fitsLimits(canvasWidth, canvasHeight))
        throw PlatformError(name + ": PNG image too large for a texture canvas (" + std::to_string(width) +
                            "x" + std::to_string(height) + " pixels)");
    return {onPowerOfTwoCanvas(picture.pixels, width, height), width, height};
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
        auto job = [this, id, canvas, bytes = std::move(bytes), name] {
            post(id, decodeOutcome(bytes, name, canvas));
        };
        DecodeWorker::shared().submit(std::move(name), std::move(job),
                                      [this, id](const PlatformError& failure) { fail(id, failure); });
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
        if (std::optional<Callbacks> callbacks = take(id); callbacks && callbacks->onComplete)
            callbacks->onComplete(make<BitmapData>(std::move(outcome.pixels)), outcome.width, outcome.height);
    }

    void fail(std::uint64_t id, const PlatformError& failure) {
        if (std::optional<Callbacks> callbacks = take(id); callbacks && callbacks->onError)
            callbacks->onError(failure);
    }

    // The request's callbacks, out of the table before they run; none once dropped.
    std::optional<Callbacks> take(std::uint64_t id) {
        auto it = mCallbacks.find(id);
        if (it == mCallbacks.end()) return std::nullopt;
        Callbacks callbacks = std::move(it->second);
        mCallbacks.erase(it);
        return callbacks;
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
