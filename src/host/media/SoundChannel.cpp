/*
 * Carries one playback from pending through playing to ended. create() attaches the channel to its
 * sink, begin() starts a mixer voice, and stop() or silence() freezes the position through end()
 * before detaching. The voice id matters only while playing, and the sink pointer is null once
 * ended.
 */
#include "host/media/SoundChannel.h"

#include "host/media/Sound.h"
#include "host/media/SoundSink.h"

namespace host {

SoundChannel::~SoundChannel() = default;

Ref<SoundChannel> SoundChannel::create(SoundSink& sink, Ref<Sound> sound, Request request) {
    Ref<SoundChannel> channel = make<SoundChannel>();
    channel->mState = State::Pending;
    channel->mSink = &sink;
    channel->mSound = std::move(sound);
    channel->mRequest = std::move(request);
    sink.attach(channel);
    return channel;
}

double SoundChannel::position() const {
    switch (mState) {
        case State::Pending:
            // Converted to frames and back so it matches where the voice will start: 10.01 ms
            // becomes frame 441, reported as 10 ms.
            return PcmBuffer::msFromFrames(PcmBuffer::framesFromMs(mRequest.startTime));
        case State::Playing:
            return PcmBuffer::msFromFrames(mSink->mixer().position(mVoice).value_or(0));
        case State::Ended:
            break;
    }
    return mEndPosition;
}

void SoundChannel::begin(std::shared_ptr<const PcmBuffer> pcm) {
    // A channel stopped while its sound was decoding is already ended and must not start.
    if (mState != State::Pending) return;
    mSound.reset();
    mState = State::Playing;
    mVoice = mSink->mixer().start(std::move(pcm), PcmBuffer::framesFromMs(mRequest.startTime), mRequest.loops,
                                  mRequest.transform.volume);
}

void SoundChannel::stop() {
    if (mState == State::Ended) return;
    Ref<SoundChannel> keep(this);  // the sink may hold the last reference
    SoundSink* sink = mSink;
    // The argument is worked out before end() runs, while the state and sink it needs are still
    // set.
    end(mState == State::Playing ? PcmBuffer::msFromFrames(sink->mixer().stop(mVoice)) : position());
    sink->detach(*this, true);
}

void SoundChannel::silence() {
    if (mState != State::Pending) return;
    Ref<SoundChannel> keep(this);
    SoundSink* sink = mSink;
    end(position());
    sink->detach(*this, false);
}

void SoundChannel::end(double positionMs) {
    mState = State::Ended;
    mEndPosition = positionMs;
    mSink = nullptr;
    mSound.reset();
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    // Stored even while pending, so begin() starts the voice at the latest volume.
    mRequest.transform = transform;
    if (mState == State::Playing) mSink->mixer().setVolume(mVoice, transform.volume);
}

}  // namespace host
