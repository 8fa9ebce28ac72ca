#include "host/media/DeviceSoundSink.h"

#include <SDL.h>

#include <string>

#include "host/core/Error.h"
#include "host/core/QuietStderr.h"

namespace host {

namespace {
// About 23 ms at 44.1 kHz: small enough that a new sound starts promptly, large enough for a slow machine.
constexpr Uint16 kBufferFrames = 1024;

void SDLCALL fill(void* userdata, Uint8* stream, int length) {
    static_cast<SoundMixer*>(userdata)->render(
        reinterpret_cast<std::int16_t*>(stream),
        static_cast<std::size_t>(length) / (PcmBuffer::kChannels * sizeof(std::int16_t)));
}
}  // namespace

DeviceSoundSink::DeviceSoundSink() {
    // Without a sound device the sound library prints lines of its configuration troubles; the caller
    // says in one line that the game plays silently.
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw PlatformError(std::string("Audio output unavailable: ") + SDL_GetError());
    SDL_AudioSpec wanted{};
    wanted.freq = PcmBuffer::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = PcmBuffer::kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = fill;
    wanted.userdata = &mixer();
    // No changes allowed: SDL converts to whatever the device takes, so the callback always gets our format.
    mDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (mDevice == 0) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw PlatformError("Audio output unavailable: " + reason);
    }
    SDL_PauseAudioDevice(mDevice, 0);
}

DeviceSoundSink::~DeviceSoundSink() {
    // Closing waits for a callback in progress, so the mixer is no longer touched afterwards.
    SDL_CloseAudioDevice(mDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace host
