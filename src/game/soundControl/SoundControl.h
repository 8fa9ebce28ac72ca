#pragma once
// The background music: one looping track at a time, owned by the root view. A new track starts from
// its beginning; the music buttons pause it and resume it where it was paused.
#include <limits>
#include <string_view>

#include "host/core/Ref.h"
#include "host/media/Sound.h"
#include "host/media/SoundChannel.h"

namespace game::soundControl {

class SoundControl {
public:
    static constexpr int LOOPS = 10000;
    static constexpr double VOLUME = 0.3;

    // Nothing plays; stopSound already works (on an idle channel).
    SoundControl();

    // Starts a new track from its beginning, LOOPS times at VOLUME. The caller has stopped the previous
    // one.
    void addSoundLink(std::string_view soundLink);
    // Stops the track and remembers where.
    void pauseSound();
    // Plays the current track again from where it was paused (from its beginning when it never was),
    // LOOPS times, every repetition restarting at that place. Nothing without a track.
    void playSound();
    // Stops the track; the paused place stays.
    void stopSound();

    // NaN until the first pause.
    double pausePosition() const { return mPausePosition; }

private:
    host::Ref<host::Sound> mSound;
    host::Ref<host::SoundChannel> mSoundChannel;
    double mPausePosition = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace game::soundControl
