/*
 * Renders the cases renderMidway turns down: the ends, the first render and backward moves. The
 * time given is clamped to the duration and turned into a ratio, then the tween is initialised if
 * needed, its properties are written and completion is reported.
 */
#include "motion/core/PropertyTween.h"

namespace motion::core {

PropertyTween::PropertyTween(double duration, Vars vars, Ease ease)
    : MotionCore(duration, std::move(vars)), _ease(ease) {
    _propertyTween = true;
}

void PropertyTween::renderEdge(double time, bool suppressEvents, bool force) {
    const double prevTime = cachedTime;
    bool isComplete = false;
    if (time >= cachedDuration) {
        cachedTotalTime = cachedTime = cachedDuration;
        ratio = 1;
        isComplete = !cachedReversed;
        if (cachedDuration == 0) {
            // A zero-length tween has no play head to compare: the last time given tells the direction.
            if ((time == 0 || _rawPrevTime < 0) && _rawPrevTime != time) force = true;
            _rawPrevTime = time;
        }
    } else if (time <= 0) {
        cachedTotalTime = cachedTime = ratio = 0;
        if (time < 0) {
            active = false;
            if (cachedDuration == 0) {
                if (_rawPrevTime >= 0) {
                    force = true;
                    isComplete = _rawPrevTime > 0;
                }
                _rawPrevTime = time;
            }
        }
        // Played in reverse, a tween finishes at its start, and only if it had left it.
        if (cachedReversed && prevTime != 0) isComplete = true;
    } else {
        cachedTotalTime = cachedTime = time;
        ratio = _ease(time, cachedDuration);
    }

    if (cachedTime == prevTime && !force) return;
    if (!initted) {
        init();
        // init() reads the ease, so a ratio computed above came from the constructor's; a
        // completing render keeps its exact 1 or 0.
        if (!isComplete && cachedTime != 0) ratio = _ease(cachedTime, cachedDuration);
    }
    if (!active && !cachedPaused) active = true;
    if (prevTime == 0 && !suppressEvents && (cachedTime != 0 || cachedDuration == 0))
        vars.call("onStart", "onStartParams");
    renderProps(suppressEvents);
    // A callback or setter above may have disabled the tween, which then must not complete.
    if (isComplete && !gc) complete(true, suppressEvents);
}

}  // namespace motion::core
