#pragma once
// Puts an event on SDL's queue addressed to `window`, as the window system would deliver it; `fill` sets
// the fields of the event's kind. The window tests drive the windowed driver with it.
#include <gtest/gtest.h>

#include <SDL.h>

namespace app_test {

template <class Fill>
void pushSdlEvent(SDL_Window* window, Uint32 type, Fill fill) {
    SDL_Event event{};
    event.type = type;
    event.window.windowID = SDL_GetWindowID(window);
    fill(event);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

}  // namespace app_test
