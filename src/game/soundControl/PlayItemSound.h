#pragma once
// One-shot item sounds (an item's name, an animal's call, praise, a retry sound): at most one sounds at
// a time, a new one cuts the previous one off.
#include <string_view>

#include "host/core/Ref.h"
#include "host/media/Sound.h"
#include "host/media/SoundChannel.h"

namespace game::soundControl {

struct PlayItemSound {
    PlayItemSound() = delete;

    // Loads the new sound, stops the previous one and plays the new one once from its start at full
    // volume. An empty URL only stops the previous sound.
    static void playSound(std::string_view itemSoundURL);
    // Stops the sounding item sound, if any.
    static void stopSound();

    // The item sound last started; null until the first.
    static host::Sound* sound() { return sSound.get(); }

private:
    static inline host::Ref<host::Sound> sSound;
    static inline host::Ref<host::SoundChannel> sSoundChannel = host::make<host::SoundChannel>();
};

}  // namespace game::soundControl
