/*
 * Keeps an object's place on its parent's clock. Playing forwards, local time is the parent's time
 * minus the start time, multiplied by the scale, so the controls move the play head by moving the
 * start time. Seeking, restarting and reversing meet in setTotalTime(), which works out the new
 * start and renders if the local time changed. setEnabled() handles joining and leaving the
 * parent, which is held weakly and locked for each use.
 */
#include "motion/core/MotionCore.h"

#include <cmath>

#include "motion/core/MotionEngine.h"
#include "motion/core/MotionTimeline.h"

namespace motion::core {

MotionCore::MotionCore(double duration, Vars vars, Detached)
    : vars(vars.unwrapped()), cachedDuration(duration), cachedTotalDuration(duration) {
    const Value& delay = this->vars["delay"];
    _delay = delay.isTruthy() ? delay.toNumber() : 0;
    const Value& timeScale = this->vars["timeScale"];
    // A value that is not truthy becomes 1, because setTotalTime() divides by the scale.
    cachedTimeScale = timeScale.isTruthy() ? timeScale.toNumber() : 1;
    active = duration == 0 && _delay == 0 && !this->vars["immediateRender"].looselyEqualsFalse();
    data = this->vars["data"];
}

MotionCore::MotionCore(double duration, Vars vars) : MotionCore(duration, std::move(vars), Detached{}) {
    MotionEngine& engine = MotionEngine::instance();
    if (!engine.started()) engine.start();
    auto* parent = dynamic_cast<MotionTimeline*>(this->vars["timeline"].object());
    if (parent) {
        // The timeline owns this child through its list; a record that owned the timeline back would make
        // a cycle that outlives every outside reference.
        this->vars.set("timeline", Value::weak(parent));
    } else {
        parent = this->vars["useFrames"].isTruthy() ? &engine.rootFramesTimeline() : &engine.rootTimeline();
    }
    parent->insert(*this, parent->cachedTotalTime);
    // Set directly, since setReversed() would also move the start time.
    if (this->vars["reversed"].isTruthy()) cachedReversed = true;
    // Has to follow insert(): without a parent, setPaused(true) does nothing.
    if (this->vars["paused"].isTruthy()) setPaused(true);
}

void MotionCore::play() {
    setReversed(false);
    setPaused(false);
}

void MotionCore::pause() {
    setPaused(true);
}

void MotionCore::resume() {
    setPaused(false);
}

void MotionCore::restart(bool includeDelay, bool suppressEvents) {
    setReversed(false);
    setPaused(false);
    // Minus the delay puts the start ahead of now: with the parent at 10, a delay of 2 and scale
    // 1, the start becomes 12.
    setTotalTime(includeDelay ? -_delay : 0, suppressEvents);
}

void MotionCore::reverse(bool forceResume) {
    setReversed(true);
    // setPaused(false) also enables a disabled object; the other branch does that while leaving a
    // pause in place.
    if (forceResume)
        setPaused(false);
    else if (gc)
        setEnabled(true, false);
}

void MotionCore::renderTime(double, bool, bool) {}

void MotionCore::complete(bool skipRender, bool suppressEvents) {
    if (!skipRender) {
        renderTime(totalDuration(), suppressEvents, false);
        return;
    }
    const host::Ref<MotionTimeline> parent = timeline.lock();
    if (parent && parent->autoRemoveChildren)
        setEnabled(false, false);
    else
        active = false;
    if (suppressEvents) return;
    // The render must have stored cachedTotalTime before it comes here, as position and direction
    // pick the callback. An object stopped partway gets neither.
    if (vars["onComplete"].isTruthy() && cachedTotalTime >= cachedTotalDuration && !cachedReversed)
        vars.call("onComplete", "onCompleteParams");
    else if (cachedReversed && cachedTotalTime == 0 && vars["onReverseComplete"].isTruthy())
        vars.call("onReverseComplete", "onReverseCompleteParams");
}

void MotionCore::invalidate() {}

bool MotionCore::setEnabled(bool enabled, bool ignoreTimeline) {
    gc = !enabled;
    if (enabled) {
        active = isMidway();
        if (!ignoreTimeline && cachedOrphan)
            if (const host::Ref<MotionTimeline> parent = timeline.lock())
                parent->insert(*this, cachedStartTime - _delay);
    } else {
        active = false;
        MotionEngine::instance().noteDisabled();
        if (!ignoreTimeline && !cachedOrphan)
            if (const host::Ref<MotionTimeline> parent = timeline.lock()) parent->remove(*this, true);
    }
    return false;
}

void MotionCore::kill() {
    setEnabled(false, false);
}

void MotionCore::setDirtyCache(bool includeSelf) {
    host::Ref<MotionCore> node = includeSelf ? host::Ref<MotionCore>(this) : timeline.lock();
    while (node) {
        node->cacheIsDirty = true;
        node = node->timeline.lock();
    }
}

void MotionCore::setTotalTime(double time, bool suppressEvents) {
    const host::Ref<MotionTimeline> parent = timeline.lock();
    // Without a parent there is no clock to place the start on, so nothing moves or renders.
    if (!parent) return;
    const double parentTime = cachedPaused ? cachedPauseTime : parent->cachedTotalTime;
    // With the parent at 10, scale 2, total 4 and time 3, the start is 10 - 3/2 = 8.5 forwards, or
    // 10 - (4 - 3)/2 = 9.5 in reverse.
    cachedStartTime = cachedReversed ? parentTime - (totalDuration() - time) / cachedTimeScale
                                     : parentTime - time / cachedTimeScale;
    // setDirtyCache() marks the whole chain of ancestors, so a parent that is already dirty needs
    // no second walk.
    if (!parent->cacheIsDirty) setDirtyCache(false);
    if (cachedTotalTime != time) renderTime(time, suppressEvents, false);
}

void MotionCore::setDelay(double delay) {
    // Runs while _delay is still the old value, because setStartTime() subtracts it for insert(),
    // which adds it back.
    setStartTime(cachedStartTime + delay - _delay);
    _delay = delay;
}

void MotionCore::setDuration(double duration) {
    // With an old duration of 0 there is no progress fraction to keep: re-timing would make NaN times.
    const double ratio = duration / cachedDuration;
    cachedDuration = cachedTotalDuration = duration;
    setDirtyCache(true);
    // Going from duration 2 to 4 at time 1 gives ratio 2 and time 2, still halfway.
    if (active && !cachedPaused && duration != 0 && std::isfinite(ratio))
        setTotalTime(cachedTotalTime * ratio, true);
}

void MotionCore::setStartTime(double time) {
    const host::Ref<MotionTimeline> parent = timeline.lock();
    // insert() adds the delay itself, so a start time of 5 with a delay of 2 is passed as 3.
    if (parent && (time != cachedStartTime || gc))
        parent->insert(*this, time - _delay);
    else
        cachedStartTime = time;
}

void MotionCore::setReversed(bool reversed) {
    if (reversed == cachedReversed) return;
    cachedReversed = reversed;
    // The time is unchanged, so this only moves the start to suit the new direction and renders
    // nothing.
    setTotalTime(cachedTotalTime, true);
}

void MotionCore::setPaused(bool paused) {
    const host::Ref<MotionTimeline> parent = timeline.lock();
    if (paused != cachedPaused && parent) {
        if (paused) {
            cachedPauseTime = parent->rawTime();
        } else {
            // Paused at 4 and resumed at 10, a start of 1 becomes 7: local time is 3 parent units
            // from the start both times.
            cachedStartTime += parent->rawTime() - cachedPauseTime;
            cachedPauseTime = std::numeric_limits<double>::quiet_NaN();
            setDirtyCache(false);
        }
        cachedPaused = paused;
        // Needs the new cachedPaused, which isMidway() reads.
        active = isMidway();
    }
    // Outside the test above, so play() also revives a disabled object that was not paused.
    if (!paused && gc) setEnabled(true, false);
}

const host::PropertyTable& MotionCore::properties() {
    using host::PropertyTable;
    // Writes go through the setters, so a tween of "currentTime" re-times and renders its target
    // as it runs.
    static const PropertyTable table(
        nullptr,
        {PropertyTable::entry<MotionCore, &MotionCore::timeScale, &MotionCore::setTimeScale>("timeScale"),
         PropertyTable::entry<MotionCore, &MotionCore::currentTime, &MotionCore::setCurrentTime>(
             "currentTime"),
         PropertyTable::entry<MotionCore, &MotionCore::duration, &MotionCore::setDuration>("duration")});
    return table;
}

}  // namespace motion::core
