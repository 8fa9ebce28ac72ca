#pragma once
#include <cstdint>
#include <vector>

#include "host/core/Callback.h"
#include "host/core/Ref.h"
#include "prism/animation/AnimationCallback.h"
#include "prism/animation/IAnimatable.h"
#include "prism/events/EventDispatcher.h"
#include "prism/events/Internal.h"

namespace prism::animation {

// Calls a function with fixed arguments once a delay of juggler time has passed, once or repeatedly.
// After its last call it dispatches Event::REMOVE_FROM_JUGGLER and lets the function (and its
// receiver) go.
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

    // A spare delayed call reset to the arguments, or a new one when there is none.
    [[nodiscard]] static host::Ref<DelayedCall> fromPool(internal::Key, host::Callback call, double delay,
                                                         host::Arguments args = {});
    // Drops the function, its arguments and the listeners, and keeps the delayed call for reuse.
    static void toPool(internal::Key, host::Ref<DelayedCall> call);

private:
    double mCurrentTime = 0;
    double mTotalTime = 0;
    AnimationCallback mCall;
    int mRepeatCount = 1;
    // Counts resets, so a step can tell that the call gave this object a new life.
    std::uint32_t mLife = 0;

    // Never trimmed: it holds as many calls as were ever given back while none was taken.
    static inline std::vector<host::Ref<DelayedCall>> sCallPool;
};

}  // namespace prism::animation
