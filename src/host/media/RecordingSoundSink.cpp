/*
 * Stands in for a device by turning clock time into frames: advance() renders those due since the
 * last call without an output buffer, and note() lists each change with the channel's request and
 * position.
 */
#include "host/media/RecordingSoundSink.h"

#include <cmath>

#include "host/core/Clock.h"

namespace host {

RecordingSoundSink::RecordingSoundSink() : mOriginMs(currentClock().nowMs()) {}

void RecordingSoundSink::advance() {
    const double now = currentClock().nowMs();
    // Measured from the origin, not summed per call, so rounding never builds up: 15 ms is 661.5
    // frames, giving 661.
    const auto target = static_cast<std::int64_t>(std::floor((now - mOriginMs) * PcmBuffer::kSampleRate / 1000.0));
    if (target < mRendered) {
        // The clock was set back (a test installed a new one): count on from here.
        mOriginMs = now - PcmBuffer::msFromFrames(mRendered);
        return;
    }
    mixer().render(nullptr, static_cast<std::size_t>(target - mRendered));
    mRendered = target;
}

void RecordingSoundSink::note(Change change, const SoundChannel& channel) {
    const SoundChannel::Request& request = channel.request();
    mEntries.push_back({change, getTimer(), request.url, request.startTime, request.loops, request.transform.volume,
                        channel.position(), request.tag});
}

}  // namespace host
