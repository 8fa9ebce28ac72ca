#pragma once
// Property tweens: named number properties of a target move from their values at the tween's first
// render to the values in a parameter record, over a duration in seconds (or frames with "useFrames"),
// shaped by an ease, after an optional delay, with callbacks.
//
//     MotionTween::to(item, 0.5, Vars().set("x", 300).ease(Circ::easeOut).onComplete(next));
//
// The overwrite rule: by default a new tween of a target stops every running or waiting tween of that
// target at once, whatever properties they change, and their callbacks never run, even when the new tween
// changes nothing or still waits out its delay. The views build their sequences on this (a tween with only
// "onComplete" is a wait that the next tween of the same object cancels). "overwrite" 0 lets earlier
// tweens run on. The target's identity is the key of this rule.
#include <optional>

#include "host/core/Callback.h"
#include "host/core/LiveCount.h"
#include "host/core/Ref.h"
#include "motion/core/PropertyTween.h"
#include "motion/core/Value.h"
#include "motion/core/Vars.h"

namespace motion {

using core::Ease;
using core::ParamEase;
using core::Vars;

class MotionTween final : public core::PropertyTween {
    class Key {
        friend class MotionTween;
        Key() = default;
    };

public:
    // Builds and starts a tween of `target`. Raises Error "Cannot tween a null object." for a null target
    // and ArgumentError "Invalid property: " + key for a key that names no property of the target; in
    // both cases nothing is registered. A zero-length tween without delay completes inside this call.
    static host::Ref<MotionTween> to(host::Ref<host::RefCounted> target, double duration, Vars vars);
    // Sets the given values at once and tweens back to the current ones. Writes "runBackwards" (and
    // "immediateRender" unless present) into the caller's record.
    static host::Ref<MotionTween> from(host::Ref<host::RefCounted> target, double duration, Vars vars);
    // Calls `function` after `delay`; the function itself is the target, so killDelayedCallsTo finds it.
    static host::Ref<MotionTween> delayedCall(double delay, host::Callback function,
                                              host::Arguments arguments = {}, bool useFrames = false);
    // Stops every live tween of `target` (after rendering its end state and completion callback when
    // `complete`). With `vars`, only those properties are taken from the tweens, and a tween that is left
    // with none stops.
    static void killTweensOf(const host::RefCounted* target, bool complete = false,
                             const Vars* vars = nullptr);
    static void killDelayedCallsTo(const host::Callback& function, bool complete = false,
                                   const Vars* vars = nullptr);

    MotionTween(Key, host::Ref<host::RefCounted> target, double duration, Vars vars);

    // Takes the properties named by the keys of `properties` from this tween; `permanent` also keeps them
    // from being built by a later initialisation.
    void killVars(const Vars& properties, bool permanent = true);
    // The next render reads the start values again.
    void invalidate() override;
    // Enabling lists the tween under its target again.
    bool setEnabled(bool enabled, bool ignoreTimeline = false) override;

    const host::Ref<host::RefCounted> target;

private:
    // Reads the start values and resolves the properties: the only place that looks names up.
    void init() override;
    // Lists this tween under its target, applying the overwrite rule.
    void registerWithTarget();

    int _overwrite;
    std::optional<Vars> _overwrittenProps;
    // The soak census reads how many tweens live (running, waiting, or finished and still held).
    [[no_unique_address]] host::LiveCount<MotionTween> mLiveCount;
};

}  // namespace motion
