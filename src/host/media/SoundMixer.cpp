/*
 * Mixes 16-bit PCM voices into one output by passing work between two sets of containers. The
 * public calls queue commands and keep a table of positions under the mutex. Each render takes the
 * queue, applies it to its own list of voices, moves them on, then publishes their positions and
 * the ids that ended. An ended voice keeps its table entry until takeFinished collects it or stop
 * removes it, and that entry decides whether its end is still reported.
 */
#include "host/media/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
// Enough for every voice the game runs at once, so the render side does not allocate while playing.
constexpr std::size_t kTypicalVoices = 32;
}  // namespace

SoundMixer::SoundMixer() {
    mCommands.reserve(kTypicalVoices);
    mApplying.reserve(kTypicalVoices);
    mVoices.reserve(kTypicalVoices);
    mEnded.reserve(kTypicalVoices);
    mFinished.reserve(kTypicalVoices);
}

// Testing for above zero first sends NaN to the silent branch, since every comparison with NaN is
// false. So 1.7 gives 1, and -0.5 gives 0.
float SoundMixer::level(double volume) {
    return volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0.0f;
}

SoundMixer::VoiceId SoundMixer::start(std::shared_ptr<const PcmBuffer> pcm, std::int64_t startFrame, int plays,
                                      double volume) {
    // The buffer is dereferenced here, so pcm must not be null.
    startFrame = std::clamp<std::int64_t>(startFrame, 0, pcm->frames());
    std::lock_guard lock(mMutex);
    const VoiceId voice = mNextVoice++;
    // Entered at once, so position() answers with the start frame even before the first render has
    // seen the voice.
    mPositions[voice] = startFrame;
    mCommands.push_back({Command::Kind::Start, voice, std::move(pcm), startFrame, std::max(plays, 1), level(volume)});
    return voice;
}

std::int64_t SoundMixer::stop(VoiceId voice) {
    std::lock_guard lock(mMutex);
    std::int64_t last = 0;
    if (auto it = mPositions.find(voice); it != mPositions.end()) {
        last = it->second;
        mPositions.erase(it);
    }
    // Queued even when the voice has no entry; apply then finds nothing to erase, and the caller
    // gets 0.
    mCommands.push_back({Command::Kind::Stop, voice, nullptr, 0, 0, 0});
    return last;
}

void SoundMixer::setVolume(VoiceId voice, double volume) {
    std::lock_guard lock(mMutex);
    mCommands.push_back({Command::Kind::Volume, voice, nullptr, 0, 0, level(volume)});
}

std::optional<std::int64_t> SoundMixer::position(VoiceId voice) const {
    std::lock_guard lock(mMutex);
    auto it = mPositions.find(voice);
    if (it == mPositions.end()) return std::nullopt;
    return it->second;
}

std::vector<SoundMixer::Finished> SoundMixer::takeFinished() {
    std::vector<Finished> finished;
    std::lock_guard lock(mMutex);
    for (const Finished& entry : mFinished) {
        // A voice stopped after it ended but before this call has already left the table.
        if (mPositions.erase(entry.voice) > 0) finished.push_back(entry);
    }
    mFinished.clear();
    return finished;
}

// Runs without the lock, on the render side's own voices. Stop and Volume ignore a voice that is
// missing, as it may have ended and been erased before the command arrived.
void SoundMixer::apply(Command& command) {
    auto voice = std::find_if(mVoices.begin(), mVoices.end(), [&](const Voice& v) { return v.id == command.voice; });
    switch (command.kind) {
        case Command::Kind::Start:
            // The start frame fills both loopStart and frame: the first stays fixed as the point
            // each repeat returns to, the second moves.
            mVoices.push_back({command.voice, std::move(command.pcm), command.startFrame, command.startFrame,
                               command.plays, command.volume});
            break;
        case Command::Kind::Stop:
            if (voice != mVoices.end()) mVoices.erase(voice);
            break;
        case Command::Kind::Volume:
            if (voice != mVoices.end()) voice->volume = command.volume;
            break;
    }
}

bool SoundMixer::advance(Voice& voice, float* accum, std::size_t frames) {
    const std::int64_t end = voice.pcm->frames();
    if (voice.loopStart >= end) {  // nothing to sound between start and end: every pass is empty
        voice.frame = end;
        voice.playsLeft = 0;
    }
    std::size_t done = 0;
    // Each turn covers one stretch up to the end of the sound or of the request. With loopStart
    // 100, end 400, two plays left and 512 frames wanted, it takes 300 frames, jumps back to 100,
    // takes 212 more and stops at frame 312 with one play left.
    while (voice.playsLeft > 0 && done < frames) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(
            static_cast<std::int64_t>(frames - done), end - voice.frame));
        if (accum) {
            const std::int16_t* source = voice.pcm->samples.data() + voice.frame * PcmBuffer::kChannels;
            float* target = accum + done * PcmBuffer::kChannels;
            const float gain = voice.volume;
            for (std::size_t i = 0; i < count * PcmBuffer::kChannels; ++i) target[i] += gain * source[i];
        }
        voice.frame += static_cast<std::int64_t>(count);
        done += count;
        // After the last play the frame stays at the end, which is the position published for a
        // finished voice.
        if (voice.frame == end && --voice.playsLeft > 0) voice.frame = voice.loopStart;
    }
    return voice.playsLeft == 0;
}

void SoundMixer::render(std::int16_t* out, std::size_t frames) {
    {
        std::lock_guard lock(mMutex);
        // mApplying was cleared by the previous render, so the main thread gets back an empty
        // vector that keeps its capacity.
        mApplying.swap(mCommands);
    }
    for (Command& command : mApplying) apply(command);
    mApplying.clear();

    float* accum = nullptr;
    if (out) {
        mAccum.assign(frames * PcmBuffer::kChannels, 0.0f);
        accum = mAccum.data();
    }
    mEnded.clear();
    for (Voice& voice : mVoices)
        if (advance(voice, accum, frames)) mEnded.push_back(voice.id);
    if (out) {
        // Clamped only after all voices are summed, so loud ones may pass the 16-bit range on the
        // way: two samples of 30000 add up to 60000 and come out as 32767.
        for (std::size_t i = 0; i < frames * PcmBuffer::kChannels; ++i)
            out[i] = static_cast<std::int16_t>(std::lrint(std::clamp(mAccum[i], -32768.0f, 32767.0f)));
    }
    // Must come before the erase below: ended voices have to be in mVoices still for their final
    // frame to reach the table, from where publish copies it into mFinished.
    publish();
    std::erase_if(mVoices, [](const Voice& voice) { return voice.playsLeft == 0; });
}

void SoundMixer::publish() {
    std::lock_guard lock(mMutex);
    for (const Voice& voice : mVoices) {
        // Stopped on the main thread since this render began: its entry is gone and stays gone.
        if (auto it = mPositions.find(voice.id); it != mPositions.end()) it->second = voice.frame;
    }
    for (VoiceId id : mEnded) {
        if (auto it = mPositions.find(id); it != mPositions.end()) mFinished.push_back({id, it->second});
    }
}

}  // namespace host
