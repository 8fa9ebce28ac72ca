#pragma once
// The steps of a screen's sequence (the completions of its waits and slides, the listeners that start
// them) run through here, so that a step that throws never leaves the screen deaf: `settle` puts the
// screen in a phase whose buttons answer, and the error goes on to the loop, which reports it once (a
// headless run still ends with status 1). The screen's named phases and its timings stay as they are;
// only a failed step ends early.
#include "host/core/Callback.h"
#include "host/core/Ref.h"

namespace game::views::sub {

template <class Screen, class Step>
void runStep(Screen& screen, void (Screen::*settle)(), Step&& step) {
    try {
        step();
    } catch (...) {
        (screen.*settle)();
        throw;
    }
}

// `step` as a wait's completion; the callback keeps the screen alive until it has run, as a bound member
// callback does.
template <class Screen>
host::Callback stepOf(Screen& screen, void (Screen::*step)(), void (Screen::*settle)()) {
    return host::Callback([self = host::Ref<Screen>(&screen), step, settle] {
        runStep(*self, settle, [&] { ((*self).*step)(); });
    });
}

}  // namespace game::views::sub
