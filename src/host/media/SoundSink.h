#pragma once
// Where channels sound: an audio device, or (headless) a recording of what played when.
//
// A sink owns the mixer and the channels that are pending or playing. The loop drives it: once per turn,
// after due timers and posted tasks (finished decodes among them) and before "enterFrame", the driver
// calls pump() on the current sink. pump() first lets a headless sink bring its output up to the clock,
// then dispatches "soundComplete" on every channel that reached its end, on the main thread.
//
// Sound::play uses the current sink: the one a driver installed with ScopedSoundSink, else a process-wide
// recording sink that nothing pumps (sounds then never advance, which suits code run outside a loop).
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "host/core/Ref.h"
#include "host/media/SoundChannel.h"
#include "host/media/SoundMixer.h"

namespace host {

class SoundSink {
public:
    virtual ~SoundSink();
    SoundSink(const SoundSink&) = delete;
    SoundSink& operator=(const SoundSink&) = delete;

    static SoundSink& current();

    // One loop turn of sound: advance (headless), then deliver completions. A listener that throws leaves
    // the remaining completions for the next turn.
    void pump();

    SoundMixer& mixer() { return mMixer; }

    enum class Change { Play, Stop, Complete };

protected:
    SoundSink() = default;
    // A headless sink renders up to its clock here; a device renders on its own thread.
    virtual void advance() {}
    // A channel was asked to play, was stopped, or completed.
    virtual void note(Change, const SoundChannel&) {}
    // A sound could not be loaded (refused, missing, unreadable or not MP3): `problem` names the file and
    // the reason. Told to the sink that is current when the load ends, whether or not a channel waits for
    // the sound, so a sound asked for and stopped at once is not missed.
    virtual void loadFailed(const std::string& /*problem*/) {}

private:
    friend class Sound;
    friend class SoundChannel;
    void attach(const Ref<SoundChannel>& channel);
    // The channel ended without completing: stopped (noted) or silenced.
    void detach(const SoundChannel& channel, bool stopped);

    SoundMixer mMixer;
    std::vector<Ref<SoundChannel>> mChannels;  // pending or playing
    std::deque<Ref<SoundChannel>> mCompleting;
};

// Installs a sink as the current one for its lifetime and puts the previous one back afterwards.
class ScopedSoundSink {
public:
    explicit ScopedSoundSink(SoundSink& sink);
    ~ScopedSoundSink();
    ScopedSoundSink(const ScopedSoundSink&) = delete;
    ScopedSoundSink& operator=(const ScopedSoundSink&) = delete;

private:
    SoundSink* mPrevious;
};

}  // namespace host
