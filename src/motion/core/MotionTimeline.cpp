#include "motion/core/MotionTimeline.h"

#include <utility>

#include "motion/core/PropertyTween.h"

namespace motion::core {

// Counts a walk for its whole length, exceptions from callbacks included, and settles the list when the
// outermost one ends.
class MotionTimeline::Walk {
public:
    explicit Walk(MotionTimeline& timeline) : mTimeline(timeline) { ++mTimeline._walks; }
    ~Walk() {
        if (--mTimeline._walks > 0) return;
        // Released after the count is down: a released child's destructor may reach this timeline again.
        const std::vector<host::Ref<MotionCore>> released = std::exchange(mTimeline._removedDuringWalk, {});
        mTimeline.closeUp();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

private:
    MotionTimeline& mTimeline;
};

MotionTimeline::MotionTimeline(Vars vars) : MotionCore(0, std::move(vars)) {}

MotionTimeline::MotionTimeline(RootKey) : MotionCore(0, Vars(), Detached{}) {}

MotionTimeline::~MotionTimeline() {
    // Children that outlive the timeline become orphans.
    for (const host::Ref<MotionCore>& child : _children)
        if (child) child->cachedOrphan = true;
}

MotionCore& MotionTimeline::insert(MotionCore& tween, double time) {
    const host::Ref<MotionCore> child(&tween);
    const host::Ref<MotionTimeline> previous = tween.timeline.lock();
    if (!tween.cachedOrphan && previous) previous->remove(tween, true);
    tween.timeline = host::WeakRef<MotionTimeline>(this);
    tween.cachedStartTime = time + tween.delay();
    if (tween.gc) tween.setEnabled(true, true);
    if (tween.cachedPaused && previous.get() != this)
        tween.cachedPauseTime =
            tween.cachedStartTime + (rawTime() - tween.cachedStartTime) / tween.cachedTimeScale;

    tween.childSlot = _children.size();
    _children.push_back(child);
    tween.cachedOrphan = false;
    return tween;
}

void MotionTimeline::remove(MotionCore& tween, bool skipDisable) {
    if (tween.cachedOrphan || tween.timeline.expired() || tween.timeline.address() != this) return;
    const host::Ref<MotionCore> keepAlive(&tween);  // the list may hold the only reference
    if (!skipDisable) tween.setEnabled(false, true);
    // Disabling may have taken it out already (through a subclass's setEnabled).
    if (tween.cachedOrphan) return;
    host::Ref<MotionCore> removed = std::move(_children[tween.childSlot]);
    ++_emptySlots;
    tween.cachedOrphan = true;
    if (_walks > 0)
        _removedDuringWalk.push_back(std::move(removed));
    else
        closeUp();
}

void MotionTimeline::closeUp() {
    if (_walks > 0 || _emptySlots * 2 < _children.size()) return;
    std::erase(_children, nullptr);
    for (std::size_t slot = 0; slot < _children.size(); ++slot) _children[slot]->childSlot = slot;
    _emptySlots = 0;
}

namespace {

// Children are asked for this many slots ahead of the one rendered: enough for their lines to arrive
// from the last-level cache in time, few enough that they are still there when the walk comes to them.
constexpr std::size_t kPrefetchDistance = 8;

// Asks for the lines a render of `child` reads and writes: its flags and timing fields and, on a
// property tween, the render state that follows them (three lines from the flags hold it all). The
// children lie apart in the heap, where the processor's own prefetcher sees no pattern to follow.
void prefetch(const MotionCore* child) {
    if (!child) return;
    const char* const hot = reinterpret_cast<const char*>(&child->active);
    for (int line = 0; line < 3; ++line) __builtin_prefetch(hot + 64 * line, 1);
}

}  // namespace

void MotionTimeline::renderTime(double time, bool suppressEvents, bool) {
    cachedTotalTime = cachedTime = time;
    const Walk walk(*this);
    // The size is read again on every step: children appended by callbacks are rendered too.
    for (std::size_t slot = 0; slot < _children.size(); ++slot) {
        if (slot + kPrefetchDistance < _children.size()) prefetch(_children[slot + kPrefetchDistance].get());
        MotionCore* const child = _children[slot].get();
        if (!child) continue;
        if (child->active || (child->cachedStartTime <= time && !child->cachedPaused && !child->gc)) {
            const double local = (time - child->cachedStartTime) * child->cachedTimeScale;
            const double childTime = child->cachedReversed ? child->totalDuration() - local : local;
            if (!child->isPropertyTween() ||
                !static_cast<PropertyTween&>(*child).renderMidway(childTime, suppressEvents))
                child->renderTime(childTime, suppressEvents, false);
        }
    }
}

}  // namespace motion::core
