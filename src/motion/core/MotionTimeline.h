#pragma once
// A timeline renders its children, in order of insertion, each at its own local time
// (parent time - child start) × child scale, or measured from the end when the child is reversed.
#include "motion/core/MotionCore.h"

namespace motion::core {

class MotionEngine;

class MotionTimeline : public MotionCore {
public:
    // Only the engine builds the root timelines, which have no parent.
    class RootKey {
        friend class MotionEngine;
        RootKey() = default;
    };

    explicit MotionTimeline(Vars vars = Vars());
    explicit MotionTimeline(RootKey);
    ~MotionTimeline() override;

    // Appends `tween` (taking it out of any timeline first) with its start at `time` plus its delay.
    MotionCore& insert(MotionCore& tween, double time = 0);
    // Does nothing for a tween that is not in this timeline's list.
    void remove(MotionCore& tween, bool skipDisable = false);
    void renderTime(double time, bool suppressEvents = false, bool force = false) override;
    // The time of the last render.
    double rawTime() const { return cachedTotalTime; }

    // Children leave the timeline when they complete (true on both roots).
    bool autoRemoveChildren = false;

protected:
    host::Ref<MotionCore> _firstChild;
    MotionCore* _lastChild = nullptr;
};

}  // namespace motion::core
