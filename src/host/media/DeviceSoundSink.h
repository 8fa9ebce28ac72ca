#pragma once
// The windowed driver's sink: the default audio output device, opened through SDL with a callback.
// The device thread renders the mixer; the main thread only exchanges commands and positions with it,
// so nothing here waits for the device. Works under SDL's "dummy" audio driver, which consumes audio at
// the real rate without a sound card.
#include <cstdint>

#include "host/media/SoundSink.h"

namespace host {

class DeviceSoundSink final : public SoundSink {
public:
    // Raises PlatformError naming SDL's reason when no output device can be opened; the driver then
    // carries on with a recording sink, silent.
    DeviceSoundSink();
    ~DeviceSoundSink() override;

private:
    std::uint32_t mDevice = 0;  // SDL_AudioDeviceID
};

}  // namespace host
