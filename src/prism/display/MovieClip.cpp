/*
 * Plays a sequence held in parallel vectors: index i of the textures, sounds, durations and start
 * times describes frame i, and mTotalTime tracks the sum of the durations. Edits must keep the
 * vectors at the same length, then rebuild the start times, and clamp the current time where the
 * total may have shrunk. advanceTime walks the current time over the frame boundaries, and a frame
 * becomes visible through Image::setTexture.
 */
#include "prism/display/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "prism/display/Messages.h"
#include "prism/events/Event.h"

namespace prism::display {

using host::Ref;
using textures::Texture;

namespace {

// Runs in the base class initialiser, so an empty list is refused before front() is read. A null
// first texture passes here and is refused by the Image constructor.
const Ref<Texture>& firstTexture(const std::vector<Ref<Texture>>& textures) {
    if (textures.empty()) throw host::ArgumentError(std::string(messages::EMPTY_TEXTURE_ARRAY));
    return textures.front();
}

void checkTexture(const Ref<Texture>& texture) {
    if (!texture) throw host::ArgumentError(std::string(messages::TEXTURE_NULL));
}

double frameDurationOf(double fps) {
    // The finite test also catches NaN, for which fps <= 0 is false.
    if (!std::isfinite(fps) || fps <= 0)
        throw host::ArgumentError(std::string(messages::INVALID_FPS) + host::formatNumber(fps));
    return 1.0 / fps;
}

}  // namespace

// With three textures at 4 fps each duration is 0.25, the start times are 0, 0.25 and 0.5, and the
// total is 0.75.
MovieClip::MovieClip(const std::vector<Ref<Texture>>& textures, double fps)
    : Image(firstTexture(textures)), mDefaultFrameDuration(frameDurationOf(fps)) {
    std::for_each(textures.begin(), textures.end(), checkTexture);
    mTextures = textures;
    mSounds.resize(textures.size());
    mDurations.assign(textures.size(), mDefaultFrameDuration);
    mTotalTime = static_cast<double>(textures.size()) * mDefaultFrameDuration;
    mStartTimes.resize(textures.size());
    for (std::size_t i = 0; i < textures.size(); ++i) mStartTimes[i] = static_cast<double>(i) * mDefaultFrameDuration;
}

// `end` is exclusive: addFrameAt passes numFrames() + 1 so that the position after the last frame
// is accepted too.
void MovieClip::checkFrameID(std::int32_t frameID, std::int32_t end) const {
    if (frameID < 0 || frameID >= end) throw host::ArgumentError(std::string(messages::INVALID_FRAME_ID));
}

void MovieClip::addFrame(Ref<Texture> texture, Ref<host::Sound> sound, double duration) {
    addFrameAt(numFrames(), std::move(texture), std::move(sound), duration);
}

void MovieClip::addFrameAt(std::int32_t frameID, Ref<Texture> texture, Ref<host::Sound> sound, double duration) {
    checkFrameID(frameID, numFrames() + 1);
    checkTexture(texture);
    if (duration < 0) duration = mDefaultFrameDuration;
    const auto at = static_cast<std::ptrdiff_t>(frameID);
    mTextures.insert(mTextures.begin() + at, std::move(texture));
    mSounds.insert(mSounds.begin() + at, std::move(sound));
    mDurations.insert(mDurations.begin() + at, duration);
    mTotalTime += duration;
    updateStartTimes();
}

void MovieClip::removeFrameAt(std::int32_t frameID) {
    checkFrameID(frameID, numFrames());
    if (numFrames() == 1) throw host::IllegalOperationError(std::string(messages::EMPTY_MOVIE_CLIP));
    const auto at = static_cast<std::ptrdiff_t>(frameID);
    // The duration has to leave the total before its entry is erased below.
    mTotalTime -= mDurations[static_cast<std::size_t>(frameID)];
    mTextures.erase(mTextures.begin() + at);
    mSounds.erase(mSounds.begin() + at);
    mDurations.erase(mDurations.begin() + at);
    updateStartTimes();
    clampCurrentTime();
    // Happens only when the current frame was the last one and an entry was removed, which leaves
    // the index one past the end.
    if (mCurrentFrame >= numFrames()) {
        mCurrentFrame = numFrames() - 1;
        showCurrentFrame();
    }
}

Texture& MovieClip::getFrameTexture(std::int32_t frameID) const {
    checkFrameID(frameID, numFrames());
    return *mTextures[static_cast<std::size_t>(frameID)];
}

void MovieClip::setFrameTexture(std::int32_t frameID, Ref<Texture> texture) {
    checkFrameID(frameID, numFrames());
    checkTexture(texture);
    mTextures[static_cast<std::size_t>(frameID)] = std::move(texture);
}

host::Sound* MovieClip::getFrameSound(std::int32_t frameID) const {
    checkFrameID(frameID, numFrames());
    return mSounds[static_cast<std::size_t>(frameID)].get();
}

void MovieClip::setFrameSound(std::int32_t frameID, Ref<host::Sound> sound) {
    checkFrameID(frameID, numFrames());
    mSounds[static_cast<std::size_t>(frameID)] = std::move(sound);
}

double MovieClip::getFrameDuration(std::int32_t frameID) const {
    checkFrameID(frameID, numFrames());
    return mDurations[static_cast<std::size_t>(frameID)];
}

void MovieClip::setFrameDuration(std::int32_t frameID, double duration) {
    checkFrameID(frameID, numFrames());
    double& stored = mDurations[static_cast<std::size_t>(frameID)];
    // Swaps the old duration for the new one in the total, so it must run before `stored` is
    // overwritten: a total of 0.75 with one frame going from 0.25 to 0.5 becomes 1.
    mTotalTime = mTotalTime - stored + duration;
    stored = duration;
    updateStartTimes();
    clampCurrentTime();
}

void MovieClip::stop() {
    mPlaying = false;
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(std::int32_t value) {
    checkFrameID(value, numFrames());
    mCurrentFrame = value;
    mCurrentTime = 0;
    for (std::int32_t i = 0; i < value; ++i) mCurrentTime += mDurations[static_cast<std::size_t>(i)];
    showCurrentFrame();
    // Plays even when the frame was already current, whereas showing the same texture again does
    // nothing.
    playSound(mCurrentFrame);
}

void MovieClip::setFps(double value) {
    const double newDuration = frameDurationOf(value);
    // Going from 12 to 24 fps gives a factor of 0.5: durations and current time are halved
    // together, which keeps the position within the frame.
    const double factor = newDuration / mDefaultFrameDuration;
    mCurrentTime *= factor;
    mDefaultFrameDuration = newDuration;
    for (double& duration : mDurations) {
        const double scaled = duration * factor;
        mTotalTime = mTotalTime - duration + scaled;
        duration = scaled;
    }
    updateStartTimes();
    clampCurrentTime();
}

// Each start is the sum of the durations before it: 0.5, 0.25, 1 gives 0, 0.5, 0.75. Needs at
// least one frame, which the constructor and removeFrameAt ensure.
void MovieClip::updateStartTimes() {
    mStartTimes.resize(mDurations.size());
    mStartTimes[0] = 0;
    for (std::size_t i = 1; i < mDurations.size(); ++i) mStartTimes[i] = mStartTimes[i - 1] + mDurations[i - 1];
}

// advanceTime wraps a looping clip only when the time equals the total and moves a clip only when
// it is below, so a time above the total would match neither test.
void MovieClip::clampCurrentTime() noexcept {
    if (mCurrentTime > mTotalTime) mCurrentTime = mTotalTime;
}

void MovieClip::playSound(std::int32_t frameID) const {
    if (host::Sound* sound = mSounds[static_cast<std::size_t>(frameID)].get()) sound->play();
}

// Each outer round ends at an announced completion or when the step is used up; the inner loop
// crosses one frame boundary per pass. Take three looping frames of 0.25 with a listener, at time
// 0.5, and a step of 0.5: the time becomes 1, restTime 0.25, the listener runs at 0.75, and the
// clip wraps to 0. The second round applies 0.25 and enters frame 1.
void MovieClip::advanceTime(double passedTime) {
    // A "complete" listener may let go of the last reference to the clip.
    const Ref<MovieClip> self(this);
    // The time beyond a completion is applied by the next round, after its listener ran.
    double restTime;
    do {
        restTime = 0;
        // The frame whose texture is on show: a completion shows the final frame before a wrap to 0.
        std::int32_t shownFrame = mCurrentFrame;
        bool breakAfterFrame = false;
        if (mLoop && mCurrentTime == mTotalTime) {
            mCurrentTime = 0;
            mCurrentFrame = 0;
        }
        if (mPlaying && passedTime > 0 && mCurrentTime < mTotalTime) {
            mCurrentTime += passedTime;
            const std::int32_t finalFrame = numFrames() - 1;
            // The comparison includes equality, so a time exactly on a boundary already belongs to
            // the next frame.
            while (mCurrentTime >= mStartTimes[static_cast<std::size_t>(mCurrentFrame)] +
                                       mDurations[static_cast<std::size_t>(mCurrentFrame)]) {
                if (mCurrentFrame == finalFrame) {
                    if (hasEventListener(events::Event::COMPLETE)) {
                        if (mCurrentFrame != shownFrame) {
                            showCurrentFrame();
                            shownFrame = mCurrentFrame;
                        }
                        // The overshoot must be taken before the time is set back to the end for
                        // the listener.
                        restTime = mCurrentTime - mTotalTime;
                        mCurrentTime = mTotalTime;
                        // Remembers the state so that changes made by the listener can be detected
                        // after the dispatch.
                        const bool playing = mPlaying;
                        const double totalTime = mTotalTime;
                        const std::int32_t frames = numFrames();
                        dispatchEventWith(events::Event::COMPLETE);
                        // What the listener did to the clip stands: nothing of this step is applied on top.
                        if (mPlaying != playing || mCurrentFrame != finalFrame || mCurrentTime != totalTime ||
                            mTotalTime != totalTime || numFrames() != frames)
                            return;
                        breakAfterFrame = true;
                    }
                    // mLoop is read after the dispatch, so a listener that calls setLoop decides
                    // this branch. Without a listener the subtraction keeps the overshoot, and the
                    // walk goes on through the next cycle.
                    if (mLoop) {
                        mCurrentTime -= mTotalTime;
                        mCurrentFrame = 0;
                    } else {
                        mCurrentTime = mTotalTime;
                        breakAfterFrame = true;
                    }
                } else {
                    ++mCurrentFrame;
                }
                playSound(mCurrentFrame);
                if (breakAfterFrame) break;
            }
        }
        if (mCurrentFrame != shownFrame) showCurrentFrame();
        passedTime = restTime;
    } while (restTime != 0 && !std::isnan(restTime));
}

}  // namespace prism::display
