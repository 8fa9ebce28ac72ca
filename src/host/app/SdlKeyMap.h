#pragma once
// SDL's keys in the platform's numbering (Keyboard.h). Keys the platform has no code for map to 0.
#include <SDL.h>

#include <cstdint>

namespace host {

struct SdlKeyMap {
    SdlKeyMap() = delete;

    struct Key {
        std::uint32_t keyCode = 0;
        std::uint32_t keyLocation = 0;
    };
    static Key map(SDL_Keycode key);
};

}  // namespace host
