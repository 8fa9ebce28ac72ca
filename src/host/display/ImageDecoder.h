#pragma once
// Asynchronous image decoding. The shared DecodeWorker decodes, in request order (tests wait for it with
// DecodeWorker::shared().waitUntilIdle()); each result comes back as a task posted to Scheduler::main(),
// so the completion (or the failure) always runs on the main thread in a later loop turn: never inside
// decodeAsync, never on the worker.
//
// The callbacks never leave the main thread (they may hold reference-counted objects, whose counts
// are not atomic); only the bytes, the name and the decoded pixels travel to and from the worker.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/core/DecodeWorker.h"
#include "host/core/Error.h"
#include "host/core/Ref.h"
#include "host/display/BitmapData.h"

namespace host {

struct ImageDecoder {
    ImageDecoder() = delete;

    using Completion = std::function<void(Ref<BitmapData>)>;
    using Failure = std::function<void(const PlatformError&)>;

    // Main thread. `name` names the image in error messages (see PngCodec).
    static void decodeAsync(std::vector<std::uint8_t> bytes, std::string name, Completion onComplete,
                            Failure onError);

    // The picture in the top-left corner of a transparent canvas whose sides are the next powers of two,
    // as a device texture takes it; the completion gets the canvas and the picture's size. The canvas is
    // laid out on the worker too: for a background that is megabytes the main thread never allocates
    // or copies.
    using CanvasCompletion = std::function<void(Ref<BitmapData> canvas, int width, int height)>;
    static void decodeToCanvasAsync(std::vector<std::uint8_t> bytes, std::string name,
                                    CanvasCompletion onComplete, Failure onError);

    // Main thread. Drops the callbacks of every request not delivered yet. Only once their results can
    // no longer arrive (the worker drained, the scheduler cleared: the end of a run), or they would be
    // held until the process ends and released after the engines they reach.
    static void dropPending();

    // While alive, decodeAsync (like every decode) runs at once in the calling thread; the result is
    // still posted, so tests keep the real ordering without waiting for a thread.
    using InlineDecoding = DecodeWorker::InlineDecoding;
};

}  // namespace host
