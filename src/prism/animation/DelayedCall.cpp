#include "prism/animation/DelayedCall.h"

#include <algorithm>

#include "prism/events/Event.h"

namespace prism::animation {

namespace {
// A wait never takes less, so a zero delay still needs a step to pass.
constexpr double kMinimumTime = 0.0001;
}  // namespace

DelayedCall::DelayedCall(host::Callback call, double delay, host::Arguments args) {
    reset(std::move(call), delay, std::move(args));
}

DelayedCall& DelayedCall::reset(host::Callback call, double delay, host::Arguments args) {
    ++mLife;
    mCurrentTime = 0;
    mTotalTime = std::max(delay, kMinimumTime);
    mCall.setFunction(std::move(call));
    mCall.setArguments(std::move(args));
    mRepeatCount = 1;
    return *this;
}

void DelayedCall::advanceTime(double time) {
    // Each wait that ends in the step makes one call. A loop, not recursion: a tiny repeating delay
    // after a long pause ends very many waits in one step. A call that resets or recycles this object
    // ends the step: the old life's time is not the new one's.
    const std::uint32_t life = mLife;
    for (;;) {
        const double previousTime = mCurrentTime;
        mCurrentTime = std::min(previousTime + time, mTotalTime);
        if (!(previousTime < mTotalTime && mCurrentTime >= mTotalTime)) return;

        mCall();
        if (mLife != life) return;
        if (mRepeatCount != 0 && mRepeatCount <= 1) break;
        if (mRepeatCount > 0) --mRepeatCount;
        mCurrentTime = 0;
        time = (previousTime + time) - mTotalTime;
    }
    // That was the last call: nothing will make another, so the function's receiver is let go.
    mCall.clear();
    dispatchEventWith(events::Event::REMOVE_FROM_JUGGLER);
}

}  // namespace prism::animation
