#pragma once
// The timing skeleton shared by tweens and timelines: start time, play head, duration, scale, pause and
// direction, and the controls that move them (play, pause, reverse, restart, complete, enabling).
//
// Every time value is in the units of the parent timeline (seconds on the seconds root, frames on the
// frames root). The `cached` fields are the stored answers the per-frame walk reads directly; the
// accessors below keep them consistent.
//
// A timeline owns its children through its list, where a child knows its own slot (`childSlot`), and a
// child sees its parent weakly.
#include <cstddef>
#include <limits>

#include "host/core/PropertyTable.h"
#include "host/core/Ref.h"
#include "motion/core/Value.h"
#include "motion/core/Vars.h"

namespace motion::core {

class MotionTimeline;

class MotionCore : public host::RefCounted {
public:
    static constexpr double version = 1.0;

    // Starts the engine on first use, then appends itself to its timeline ("timeline" in vars, else the
    // frames root for "useFrames", else the seconds root) at that timeline's last render time plus the delay.
    explicit MotionCore(double duration = 0, Vars vars = Vars());

    void play();
    void pause();
    void resume();
    // Plays again from the start (from the start of the delay when includeDelay), forwards and unpaused.
    void restart(bool includeDelay = false, bool suppressEvents = true);
    // Always ends up reversed (never toggles back).
    void reverse(bool forceResume = true);
    // Renders the state at local `time`; nothing at this level.
    virtual void renderTime(double time, bool suppressEvents = false, bool force = false);
    // Without skipRender: renders the end state, whose render comes back here to finish. With it: leaves
    // the timeline (or just stops, on a timeline that keeps its children) and calls the completion callback.
    void complete(bool skipRender = false, bool suppressEvents = false);
    virtual void invalidate();
    // Disabling takes it out of its timeline; enabling puts an orphan back (unless ignoreTimeline).
    virtual bool setEnabled(bool enabled, bool ignoreTimeline = false);
    void kill();

    double delay() const { return _delay; }
    void setDelay(double delay);
    double duration() const { return cachedDuration; }
    // Keeps the progress fraction of a running tween.
    void setDuration(double duration);
    double totalDuration() const { return cachedTotalDuration; }
    void setTotalDuration(double duration) { setDuration(duration); }
    double currentTime() const { return cachedTime; }
    void setCurrentTime(double time) { setTotalTime(time, false); }
    double totalTime() const { return cachedTotalTime; }
    // Moves the start time so that the local time is `time` now, and renders it.
    void setTotalTime(double time, bool suppressEvents = false);
    double startTime() const { return cachedStartTime; }
    void setStartTime(double time);
    bool reversed() const { return cachedReversed; }
    void setReversed(bool reversed);
    bool paused() const { return cachedPaused; }
    // Resuming shifts the start time by the paused span, so the play head goes on where it stopped.
    void setPaused(bool paused);
    double timeScale() const { return cachedTimeScale; }
    void setTimeScale(double scale) { cachedTimeScale = scale; }
    // A core::PropertyTween.
    bool isPropertyTween() const { return _propertyTween; }

    // Tweens can animate other tweens and timelines: "timeScale", "currentTime", "duration".
    static const host::PropertyTable& properties();
    const host::PropertyTable& propertyTable() const override { return properties(); }

    // What a timeline's pass never reads comes first; the timing fields follow, and a property tween's
    // render state follows them, so that a pass over thousands of tweens reads as few cache lines of
    // each as it can.
    Vars vars;
    host::WeakRef<MotionTimeline> timeline;
    Value data;

protected:
    double _delay;
    double _rawPrevTime = -1;

public:
    bool active = false;   // rendered on every pass of its parent, whatever its start time
    bool gc = false;       // disabled: out of its timeline, free to be dropped from the target table
    bool initted = false;  // the tween's property records are built
    bool cachedReversed = false;
    bool cachedPaused = false;
    bool cachedOrphan = false;  // not (or no longer) in its timeline's list
    bool cacheIsDirty = false;

protected:
    // Set by PropertyTween, whose renders between its ends a timeline's pass makes inline.
    bool _propertyTween = false;

public:
    double cachedStartTime = std::numeric_limits<double>::quiet_NaN();
    double cachedTime = 0;
    double cachedTotalTime = 0;
    double cachedDuration;
    double cachedTotalDuration;
    double cachedTimeScale = 1;
    double cachedPauseTime = std::numeric_limits<double>::quiet_NaN();

protected:
    // Builds the timing fields only: no engine start, no parent (the root timelines).
    struct Detached {};
    MotionCore(double duration, Vars vars, Detached);

    void setDirtyCache(bool includeSelf = true);
    // Between its start and its end, unpaused: what `active` becomes when it is enabled or resumed.
    bool isMidway() const {
        return !cachedPaused && cachedTotalTime > 0 && cachedTotalTime < cachedTotalDuration;
    }

private:
    friend class MotionTimeline;
    // Its index in its timeline's list while it is in it.
    std::size_t childSlot = 0;
};

}  // namespace motion::core
