#pragma once
// The voices that sound at once, summed into one stereo stream.
//
// Two sides share a mixer. The main thread starts, stops and re-levels voices and reads their positions;
// the render side (the audio device's thread, or the headless pump on the main thread) owns the voices
// and advances them. They meet only through a small mutex-guarded exchange that is held to copy a few
// values, never while mixing, so neither side waits for the other's work: a command takes effect at the
// next render, and positions are those of the last render.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "host/media/PcmBuffer.h"

namespace host {

class SoundMixer {
public:
    using VoiceId = std::uint32_t;
    struct Finished {
        VoiceId voice;
        std::int64_t frame;  // where it ended: the end of the sound
    };

    SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // --- Main thread ---
    // Plays `pcm` from `startFrame` to its end `plays` times (at least once), each time from
    // `startFrame` again. A start at or past the end finishes at the next render without sounding.
    // Volume is clamped into 0..1 (NaN is silence).
    VoiceId start(std::shared_ptr<const PcmBuffer> pcm, std::int64_t startFrame, int plays, double volume);
    // Silences the voice and returns its last known position; it will not be reported as finished.
    std::int64_t stop(VoiceId voice);
    void setVolume(VoiceId voice, double volume);
    // The voice's position as of the last render; empty once it was stopped or its end was taken.
    std::optional<std::int64_t> position(VoiceId voice) const;
    // Voices that reached their end since the last call, oldest first (stopped ones left out).
    std::vector<Finished> takeFinished();

    // --- Render side: one caller at a time ---
    // Applies the commands given so far, then advances every voice by `frames` frames, mixing them into
    // `out` (interleaved stereo, overwritten) or, with a null `out`, only moving them on.
    void render(std::int16_t* out, std::size_t frames);

private:
    struct Command {
        enum class Kind { Start, Stop, Volume } kind;
        VoiceId voice;
        std::shared_ptr<const PcmBuffer> pcm;
        std::int64_t startFrame;
        int plays;
        float volume;
    };
    struct Voice {
        VoiceId id;
        std::shared_ptr<const PcmBuffer> pcm;
        std::int64_t loopStart;
        std::int64_t frame;
        int playsLeft;
        float volume;
    };

    static float level(double volume);
    void apply(Command& command);
    // Moves the voice on by `frames`, adding it into `accum` when given; true once it has ended.
    static bool advance(Voice& voice, float* accum, std::size_t frames);
    // Hands positions and ended voices to the main thread.
    void publish();

    mutable std::mutex mMutex;  // guards the exchange: the next four members
    std::vector<Command> mCommands;
    std::unordered_map<VoiceId, std::int64_t> mPositions;
    std::vector<Finished> mFinished;
    VoiceId mNextVoice = 1;

    // Render side only.
    std::vector<Command> mApplying;
    std::vector<Voice> mVoices;
    std::vector<VoiceId> mEnded;
    std::vector<float> mAccum;
};

}  // namespace host
