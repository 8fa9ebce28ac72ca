#pragma once
// A timeline renders its children, in order of insertion, each at its own local time
// (parent time - child start) × child scale, or measured from the end when the child is reversed.
//
// The children are an array of slots walked by index, not a linked list: a pass over thousands of
// tweens then reads the next child's address without waiting on the one before, and the processor has
// several children's loads in flight at once. A removed child leaves an empty slot; the array is closed
// up when no walk is on it and at least half of it is empty, so removal stays O(1) amortised.
#include <cstddef>
#include <vector>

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
    // Children's callbacks may remove, add or re-insert children during the walk: a child removed before
    // the walk reaches it is not rendered, and one added (or moved to the end) is rendered in this pass.
    void renderTime(double time, bool suppressEvents = false, bool force = false) override;
    // The time of the last render.
    double rawTime() const { return cachedTotalTime; }

    // Children leave the timeline when they complete (true on both roots).
    bool autoRemoveChildren = false;

private:
    class Walk;

    void closeUp();

    // Empty where a child was removed.
    std::vector<host::Ref<MotionCore>> _children;
    std::size_t _emptySlots = 0;
    // Walks in progress (a callback may render this timeline again inside its own walk). While there are
    // any, slots keep their indices and removed children are held in `_removedDuringWalk`, so the walk
    // reads raw pointers without keeping each child alive itself.
    int _walks = 0;
    std::vector<host::Ref<MotionCore>> _removedDuringWalk;
};

}  // namespace motion::core
