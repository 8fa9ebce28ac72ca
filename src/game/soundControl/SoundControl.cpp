#include "game/soundControl/SoundControl.h"

#include <cmath>

#include "game/soundControl/SoundTags.h"

namespace game::soundControl {

SoundControl::SoundControl() : mSoundChannel(host::make<host::SoundChannel>()) {}

void SoundControl::addSoundLink(std::string_view soundLink) {
    mSound = host::make<host::Sound>();
    mSound->setTag(SoundTags::BACKGROUND);
    mSound->load(soundLink);
    mSoundChannel = mSound->play(0, LOOPS, host::SoundTransform{VOLUME});
}

void SoundControl::pauseSound() {
    mPausePosition = mSoundChannel->position();
    mSoundChannel->stop();
}

void SoundControl::playSound() {
    if (!mSound) return;
    // The views ask to resume only after they asked to pause, so the old channel is silent already;
    // stopping it anyway keeps two copies of the track from ever sounding together.
    mSoundChannel->stop();
    const double start = std::isnan(mPausePosition) ? 0 : mPausePosition;
    mSoundChannel = mSound->play(start, LOOPS, host::SoundTransform{VOLUME});
}

void SoundControl::stopSound() { mSoundChannel->stop(); }

}  // namespace game::soundControl
