/*
 * Routes time reads through one process-wide pointer that ScopedClock swaps, falling back to a
 * steady clock while none is installed.
 */
#include "host/core/Clock.h"

#include <cmath>

namespace host {

namespace {
Clock* gClock = nullptr;

// Built on the first read that needs it, so its zero is that moment.
Clock& defaultClock() {
    static SteadyClock clock;
    return clock;
}
}  // namespace

double SteadyClock::nowMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mStart).count();
}

double SteadyClock::wallClockMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Clock& currentClock() { return gClock ? *gClock : defaultClock(); }

// Nested scopes must end in reverse order, since each puts back the pointer it found.
ScopedClock::ScopedClock(Clock& clock) : mPrevious(gClock) { gClock = &clock; }
ScopedClock::~ScopedClock() { gClock = mPrevious; }

std::int32_t getTimer() { return static_cast<std::int32_t>(std::floor(currentClock().nowMs())); }

double wallClockMs() { return currentClock().wallClockMs(); }

}  // namespace host
