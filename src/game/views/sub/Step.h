#pragma once
// The steps of a screen's sequence (the completions of its waits and slides, the listeners that start
// them) run through here, so that a step that throws never leaves the screen deaf: `settle` puts the
// screen in a phase whose buttons answer, and the error goes on to the loop, which reports it once (a
// headless run still ends with status 1). The screen's named phases and its timings stay as they are;
// only a failed step ends early.
//
// The step's error is the one that goes on: a settle that fails as well is traced as a line of its own
// (SETTLE_FAILED), never in its place.
#include <exception>
#include <string>
#include <string_view>

#include "host/core/Callback.h"
#include "host/core/Error.h"
#include "host/core/Ref.h"
#include "host/core/Trace.h"

namespace game::views::sub {

// The start of the line traced for a settle that failed; the error's message follows.
inline constexpr std::string_view SETTLE_FAILED = "A screen could not settle after a failed step: ";

template <class Screen, class Step>
void runStep(Screen& screen, void (Screen::*settle)(), Step&& step) {
    try {
        step();
    } catch (...) {
        try {
            (screen.*settle)();
        } catch (...) {
            host::trace(std::string(SETTLE_FAILED) + host::messageOf(std::current_exception()));
        }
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
