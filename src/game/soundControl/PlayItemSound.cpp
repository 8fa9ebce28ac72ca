/*
 * Keeps one sound and one channel shared by every caller; starting a sound replaces both.
 */
#include "game/soundControl/PlayItemSound.h"

#include "game/soundControl/SoundTags.h"

namespace game::soundControl {

void PlayItemSound::playSound(std::string_view itemSoundURL) {
    if (itemSoundURL.empty()) {
        stopSound();
        return;
    }
    sSound = host::make<host::Sound>();
    sSound->setTag(SoundTags::ITEM);
    sSound->load(itemSoundURL);
    // Stopped before the member is reassigned, while the old channel can still be reached.
    sSoundChannel->stop();
    sSoundChannel = sSound->play();
}

void PlayItemSound::stopSound() { sSoundChannel->stop(); }

}  // namespace game::soundControl
