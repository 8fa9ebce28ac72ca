/*
 * Tracks the channels that are sounding and turns the mixer's finished voices into events on them.
 * A pump first moves every finished channel from the held list to a queue, then dispatches from
 * that queue, so listeners run when the scan of the list is over. The current sink is a plain
 * global pointer that scoped objects replace and restore.
 */
#include "host/media/SoundSink.h"

#include <algorithm>
#include <string>

#include "host/core/EventSource.h"
#include "host/media/RecordingSoundSink.h"

namespace host {

namespace {
SoundSink* gCurrent = nullptr;

SoundSink& defaultSink() {
    static RecordingSoundSink sink;
    return sink;
}
}  // namespace

SoundSink& SoundSink::current() { return gCurrent ? *gCurrent : defaultSink(); }

SoundSink::~SoundSink() {
    // Channels outlive their sink as ended ones that keep their last position.
    for (const Ref<SoundChannel>& channel : mChannels) channel->end(channel->position());
}

void SoundSink::attach(const Ref<SoundChannel>& channel) {
    mChannels.push_back(channel);
    note(Change::Play, *channel);
}

void SoundSink::detach(const SoundChannel& channel, bool stopped) {
    // Noted before the erase, which may release the last reference to the channel.
    if (stopped) note(Change::Stop, channel);
    std::erase_if(mChannels, [&](const Ref<SoundChannel>& held) { return held.get() == &channel; });
}

void SoundSink::pump() {
    advance();
    for (const SoundMixer::Finished& finished : mMixer.takeFinished()) {
        auto it = std::find_if(mChannels.begin(), mChannels.end(), [&](const Ref<SoundChannel>& channel) {
            return channel->mState == SoundChannel::State::Playing && channel->mVoice == finished.voice;
        });
        if (it == mChannels.end()) continue;
        // This reference keeps the channel alive once its list entry is gone.
        Ref<SoundChannel> channel = std::move(*it);
        mChannels.erase(it);
        channel->end(PcmBuffer::msFromFrames(finished.frame));
        note(Change::Complete, *channel);
        mCompleting.push_back(std::move(channel));
    }
    while (!mCompleting.empty()) {
        Ref<SoundChannel> channel = std::move(mCompleting.front());
        // Popped before dispatch, so a completion whose listener throws is not delivered twice.
        mCompleting.pop_front();
        Event event{std::string(SoundChannel::SOUND_COMPLETE)};
        channel->dispatchEvent(event);
    }
}

// The old pointer is saved before the global is overwritten, so nested scopes must end in reverse
// order.
ScopedSoundSink::ScopedSoundSink(SoundSink& sink) : mPrevious(gCurrent) { gCurrent = &sink; }
ScopedSoundSink::~ScopedSoundSink() { gCurrent = mPrevious; }

}  // namespace host
