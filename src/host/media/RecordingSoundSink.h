#pragma once
// The headless sink: no audio device. Channels advance with the current clock (the headless driver's
// virtual one) each time the loop pumps, and every play, stop and completion is listed with the time it
// happened, so tests can read what sounded when. Sounds that could not be loaded are listed apart: a
// recording with failures is a run in which something asked for was never heard.
#include <cstdint>
#include <string>
#include <vector>

#include "host/media/SoundSink.h"

namespace host {

class RecordingSoundSink final : public SoundSink {
public:
    struct Entry {
        Change change;
        std::int32_t timeMs;  // getTimer() when it happened
        std::string url;
        double startTime;
        int loops;
        double volume;
        double position;  // ms: the start for a play, where the channel stopped or ended otherwise
        std::string tag;  // the sound's tag
        bool operator==(const Entry&) const = default;
    };

    RecordingSoundSink();

    const std::vector<Entry>& entries() const { return mEntries; }
    // One line per sound that could not be loaded, naming its file and the reason.
    const std::vector<std::string>& failures() const { return mFailures; }
    void clear() {
        mEntries.clear();
        mFailures.clear();
    }

private:
    void advance() override;
    void note(Change change, const SoundChannel& channel) override;
    void loadFailed(const std::string& problem) override { mFailures.push_back(problem); }

    double mOriginMs;  // clock time of frame 0
    std::int64_t mRendered = 0;
    std::vector<Entry> mEntries;
    std::vector<std::string> mFailures;
};

}  // namespace host
