#pragma once
#include <cstdint>

#include "host/core/Callback.h"
#include "host/core/Ref.h"
#include "prism/animation/AnimationCallback.h"
#include "prism/animation/IAnimatable.h"
#include "prism/events/EventDispatcher.h"

namespace prism::animation {

// Calls a function with fixed arguments once a delay of juggler time has passed, once or repeatedly.
// After its last call it dispatches Event::REMOVE_FROM_JUGGLER and lets the function (and its
// receiver) go.
//
// Delayed calls are never pooled: whoever made one may keep it as a handle to cancel it, and a
// recycled object would let such a handle, kept past the call's end, reach a later, unrelated call.
class DelayedCall : public events::EventDispatcher, public IAnimatable {
public:
    DelayedCall(host::Callback call, double delay, host::Arguments args = {});

    // Waits the full delay again, for one call.
    DelayedCall& reset(host::Callback call, double delay, host::Arguments args = {});

    // A step longer than the delay makes as many calls as waits end in it.
    void advanceTime(double time) override;

    bool isComplete() const noexcept { return mRepeatCount == 1 && mCurrentTime >= mTotalTime; }
    double totalTime() const noexcept { return mTotalTime; }
    double currentTime() const noexcept { return mCurrentTime; }
    // Calls still to make: 1 one more, 0 for ever, more than 1 that many. A change counts from the end
    // of the current wait.
    int repeatCount() const noexcept { return mRepeatCount; }
    void setRepeatCount(int count) noexcept { mRepeatCount = count; }

private:
    double mCurrentTime = 0;
    double mTotalTime = 0;
    AnimationCallback mCall;
    int mRepeatCount = 1;
    // Counts resets, so a step can tell that the call gave this object a new life.
    std::uint32_t mLife = 0;
};

}  // namespace prism::animation
