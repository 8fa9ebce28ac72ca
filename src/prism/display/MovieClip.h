#pragma once
#include <cstdint>
#include <vector>

#include "host/core/Ref.h"
#include "host/media/Sound.h"
#include "prism/animation/IAnimatable.h"
#include "prism/display/Image.h"
#include "prism/textures/Texture.h"

namespace prism::display {

// An image that steps through frames, each with its texture, its duration in seconds and an optional
// sound played when the frame is entered. It moves only when something advances it (usually a
// juggler) and announces the end of the sequence with "complete" to its listeners.
//
// The image keeps the size of the first frame's texture: later frames are drawn at that size.
//
// Timing: a large step walks every frame in between, playing each entered frame's sound. Without a
// "complete" listener a looping clip wraps as often as the time asks within one call. With one, every
// completion pauses the walk: the listener runs with the final frame shown and the time at the end,
// and the rest of the step is applied afterwards, so "complete" comes once per cycle. A non-looping
// clip stays on its final frame (and plays that frame's sound once more on reaching the end).
class MovieClip : public Image, public animation::IAnimatable {
public:
    // ArgumentError "Empty texture array" without textures, "Texture cannot be null" for a null one,
    // "Invalid fps: <fps>" unless fps is finite and above 0.
    explicit MovieClip(const std::vector<host::Ref<textures::Texture>>& textures, double fps = 12);

    // A negative duration means the default frame duration (1 / fps). addFrameAt accepts frameID ==
    // numFrames (append). ArgumentError "Invalid frame id" or "Texture cannot be null" before any change.
    void addFrame(host::Ref<textures::Texture> texture, host::Ref<host::Sound> sound = nullptr, double duration = -1);
    void addFrameAt(std::int32_t frameID, host::Ref<textures::Texture> texture, host::Ref<host::Sound> sound = nullptr,
                    double duration = -1);
    // IllegalOperationError "Movie clip must not be empty" for the only frame. A current frame beyond
    // the new end moves to the last frame (shown, without its sound).
    void removeFrameAt(std::int32_t frameID);

    // Every frameID must be 0 <= frameID < numFrames: ArgumentError "Invalid frame id" otherwise.
    textures::Texture& getFrameTexture(std::int32_t frameID) const;
    // Shows only when the frame is entered again.
    void setFrameTexture(std::int32_t frameID, host::Ref<textures::Texture> texture);
    host::Sound* getFrameSound(std::int32_t frameID) const;
    void setFrameSound(std::int32_t frameID, host::Ref<host::Sound> sound);
    double getFrameDuration(std::int32_t frameID) const;
    void setFrameDuration(std::int32_t frameID, double duration);

    void play() noexcept { mPlaying = true; }
    void pause() noexcept { mPlaying = false; }
    // Pauses and rewinds to frame 0, playing its sound.
    void stop();

    void advanceTime(double passedTime) override;

    bool isComplete() const noexcept { return !mLoop && mCurrentTime >= mTotalTime; }
    bool isPlaying() const noexcept { return mPlaying && (mLoop || mCurrentTime < mTotalTime); }
    double totalTime() const noexcept { return mTotalTime; }
    double currentTime() const noexcept { return mCurrentTime; }
    std::int32_t numFrames() const noexcept { return static_cast<std::int32_t>(mTextures.size()); }
    bool loop() const noexcept { return mLoop; }
    void setLoop(bool value) noexcept { mLoop = value; }
    std::int32_t currentFrame() const noexcept { return mCurrentFrame; }
    // Jumps to the start of the frame, shows it and plays its sound.
    void setCurrentFrame(std::int32_t value);
    double fps() const noexcept { return 1.0 / mDefaultFrameDuration; }
    // Rescales every duration (also those set one by one) and the current time, so the clip stays on
    // its frame. ArgumentError "Invalid fps: <value>" unless finite and above 0.
    void setFps(double value);

private:
    void checkFrameID(std::int32_t frameID, std::int32_t end) const;
    void updateStartTimes();
    // After the total time shrank: a clip past its end would never move again.
    void clampCurrentTime() noexcept;
    void showCurrentFrame() { setTexture(mTextures[static_cast<std::size_t>(mCurrentFrame)]); }
    void playSound(std::int32_t frameID) const;

    std::vector<host::Ref<textures::Texture>> mTextures;
    std::vector<host::Ref<host::Sound>> mSounds;
    std::vector<double> mDurations;
    std::vector<double> mStartTimes;
    double mDefaultFrameDuration;
    double mTotalTime;
    double mCurrentTime = 0;
    std::int32_t mCurrentFrame = 0;
    bool mLoop = true;
    bool mPlaying = true;
};

}  // namespace prism::display
