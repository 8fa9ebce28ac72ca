#pragma once
// The tween engine's process-wide state: the two root timelines (one counted in seconds, one in frames),
// the frame counter, the table of tweens per target, the default ease and overwrite mode, and the
// enter-frame listener that drives it all.
//
// The engine starts when the first tween or timeline is built and then drives itself: it listens for the
// platform's frame broadcast (host::FrameBroadcast), which the loop dispatches before the framework's
// frame, so values written by tweens are drawn in the same loop turn and an application never has to
// hook the engine up. It reads time only from host::getTimer(), so it keeps running while the framework
// is stopped.
#include <cstddef>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "motion/core/MotionTimeline.h"
#include "motion/core/Value.h"

namespace motion::core {

class MotionEngine {
public:
    static constexpr int ENTER_FRAME_PRIORITY = 1000;
    // Disabled tweens are dropped from the target table on every pass whose number is a multiple of this
    // (if any tween has been disabled since the last sweep: otherwise there is nothing to drop).
    static constexpr int SWEEP_INTERVAL = 60;

    // A target's tweens. Shared, so that a walk over one target's array survives the table pointing the
    // target at a new array meanwhile (an overwrite by a callback).
    using TweenArray = std::vector<host::Ref<MotionCore>>;
    // Keys are target identities; the arrays' tweens hold their targets, which keeps the keys valid.
    using TargetTable = std::unordered_map<const host::RefCounted*, std::shared_ptr<TweenArray>>;

    static MotionEngine& instance();

    MotionEngine() = default;
    // Lets go as reset() does. A run's end has emptied the process's engine before static destruction
    // (docs/motion.md, "The end of a run"); what is left then is let go safely for the engine itself.
    ~MotionEngine();
    MotionEngine(const MotionEngine&) = delete;
    MotionEngine& operator=(const MotionEngine&) = delete;

    // Runs a pass on every "enterFrame" of `frameSource` until detached, instead of on the frame
    // broadcast (tests drive the engine from a source of their own this way).
    void attach(host::EventSource& frameSource);
    void detach();
    // Back to a never-started engine with the default settings and no listener, dropping every tween
    // and timeline without calling their callbacks (the end of a run, and tests). A callback's receiver
    // released here may use the engine meanwhile: it finds it already reset.
    void reset();

    bool started() const { return mRootTimeline != nullptr; }
    // Builds the root timelines and, unless attached already, listens to the frame broadcast.
    void start();
    // One pass: renders the seconds root at getTimer() seconds since the start, counts a frame, renders
    // the frames root at that count and, every SWEEP_INTERVAL passes, sweeps the target table.
    void updateAll();

    // Valid once started.
    MotionTimeline& rootTimeline() { return *mRootTimeline; }
    MotionTimeline& rootFramesTimeline() { return *mRootFramesTimeline; }
    // NaN until started, then the number of passes run.
    double rootFrame() const { return mRootFrame; }
    TargetTable& masterList() { return mMasterList; }
    // A tween or timeline was disabled: the next sweep has something to drop.
    void noteDisabled() { mSweepDue = true; }

    // 1 - (1 - t/d)², ignoring b and c. Inline, as the eases of motion::easing are, so that a tween's
    // render computes it without a call.
    static double easeOut(double t, double, double, double d) {
        const double remaining = 1 - t / d;
        return 1 - remaining * remaining;
    }

    // The ease of tweens without an "ease" function.
    Ease defaultEase = &easeOut;
    // The overwrite mode of tweens without a valid "overwrite": 1 stops every other tween of the target,
    // 0 lets them run.
    int overwriteMode = 1;

private:
    void sweep();

    host::Ref<MotionTimeline> mRootTimeline;
    host::Ref<MotionTimeline> mRootFramesTimeline;
    double mRootFrame = std::numeric_limits<double>::quiet_NaN();
    TargetTable mMasterList;
    bool mSweepDue = false;
    host::Connection mEnterFrame;
};

}  // namespace motion::core
