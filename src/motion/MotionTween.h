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
#include <vector>

#include "host/core/Callback.h"
#include "host/core/LiveCount.h"
#include "host/core/Ref.h"
#include "motion/core/MotionCore.h"
#include "motion/core/MotionProp.h"
#include "motion/core/Value.h"
#include "motion/core/Vars.h"

namespace motion {

using core::Ease;
using core::ParamEase;
using core::Vars;

class MotionTween : public core::MotionCore {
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

    // Callbacks of one render, in order: "onInit" (first render only), "onStart", the property writes,
    // "onUpdate", "onComplete". The last render writes exactly start + change, whatever the ease gives.
    void renderTime(double time, bool suppressEvents = false, bool force = false) override;
    // Takes the properties named by the keys of `properties` from this tween; `permanent` also keeps them
    // from being built by a later initialisation.
    void killVars(const Vars& properties, bool permanent = true);
    // The next render reads the start values again.
    void invalidate() override;
    // Enabling lists the tween under its target again.
    bool setEnabled(bool enabled, bool ignoreTimeline = false) override;

    const host::Ref<host::RefCounted> target;
    // Eased progress of the last render, normally 0..1.
    double ratio = 0;

protected:
    // Reads the start values and resolves the properties: the only place that looks names up.
    void init();

    // Next to ratio, up to _props: what a render reads.
    Ease _ease;
    // Set instead of _ease by an "ease" that takes parameters; _easeParams are its "easeParams".
    core::ParamEase _paramEase = nullptr;
    // Rendered from the back: the last record built is written first.
    std::vector<core::MotionProp> _props;
    std::vector<double> _easeParams;
    int _overwrite;
    std::optional<Vars> _overwrittenProps;

private:
    double eased(double time) const {
        return _paramEase ? _paramEase(time, 0, 1, cachedDuration, _easeParams) : _ease(time, 0, 1, cachedDuration);
    }
    // Lists this tween under its target, applying the overwrite rule.
    void registerWithTarget();

    core::Value _onUpdate;
    core::Value _onUpdateParams;
    // The soak census reads how many tweens live (running, waiting, or finished and still held).
    [[no_unique_address]] host::LiveCount<MotionTween> mLiveCount;
};

}  // namespace motion
