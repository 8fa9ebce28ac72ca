#pragma once
// One playback of a sound, returned by Sound::play.
//
// A channel is pending until its sound has decoded (its position stays at the start it was asked for),
// then playing on the sink that was current when it was asked for, then ended: by stop(), by reaching
// its end (dispatching "soundComplete" in a later loop turn), or because its sound could not be loaded.
// While pending or playing the sink keeps it alive, so a sound plays to its end even when nobody keeps
// its channel. A channel made with the default constructor is idle: it never sounds and stop() does
// nothing, so callers can stop "the previous channel" before anything has played.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "host/media/PcmBuffer.h"
#include "host/media/SoundMixer.h"
#include "host/media/SoundTransform.h"

namespace host {

class Sound;
class SoundSink;

class SoundChannel : public RefCounted, public EventSource {
public:
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    // What the channel was asked to play.
    struct Request {
        std::string url;
        double startTime = 0;  // ms
        int loops = 0;
        SoundTransform transform;
        std::string tag;  // the sound's tag when it was played
    };

    SoundChannel() = default;
    ~SoundChannel() override;

    // Playback position in ms: the start while pending, then the place in the sound (within the current
    // repetition); frozen where the channel ended.
    double position() const;
    // Silences the channel; it will not complete. Does nothing once it has ended.
    void stop();

    const SoundTransform& soundTransform() const { return mRequest.transform; }
    void setSoundTransform(const SoundTransform& transform);

    const Request& request() const { return mRequest; }

private:
    friend class Sound;
    friend class SoundSink;
    enum class State { Pending, Playing, Ended };

    // A pending channel on `sink`; `sound` is kept until it has decoded.
    [[nodiscard]] static Ref<SoundChannel> create(SoundSink& sink, Ref<Sound> sound, Request request);
    // The sound has decoded: start playing (unless stopped meanwhile).
    void begin(std::shared_ptr<const PcmBuffer> pcm);
    // The sound could not be loaded: end without a sound or an event.
    void silence();
    // Freezes the position and lets go of sink and sound; the caller tells the sink.
    void end(double positionMs);

    State mState = State::Ended;
    SoundSink* mSink = nullptr;
    Ref<Sound> mSound;
    SoundMixer::VoiceId mVoice = 0;
    Request mRequest;
    double mEndPosition = 0;
};

}  // namespace host
