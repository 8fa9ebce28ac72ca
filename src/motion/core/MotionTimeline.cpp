#include "motion/core/MotionTimeline.h"

#include "motion/core/PropertyTween.h"

namespace motion::core {

MotionTimeline::MotionTimeline(Vars vars) : MotionCore(0, std::move(vars)) {}

MotionTimeline::MotionTimeline(RootKey) : MotionCore(0, Vars(), Detached{}) {}

MotionTimeline::~MotionTimeline() {
    // Children still linked become orphans; unlinking them one by one also keeps a long list from being
    // released recursively.
    host::Ref<MotionCore> child = std::move(_firstChild);
    _lastChild = nullptr;
    while (child) {
        host::Ref<MotionCore> next = std::move(child->nextNode);
        child->prevNode = nullptr;
        child->cachedOrphan = true;
        child = std::move(next);
    }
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

    if (_lastChild)
        _lastChild->nextNode = child;
    else
        _firstChild = child;
    tween.prevNode = _lastChild;
    _lastChild = &tween;
    tween.nextNode = nullptr;
    tween.cachedOrphan = false;
    return tween;
}

void MotionTimeline::remove(MotionCore& tween, bool skipDisable) {
    if (tween.cachedOrphan || tween.timeline.expired() || tween.timeline.address() != this) return;
    const host::Ref<MotionCore> keepAlive(&tween);  // the list may hold the only reference
    if (!skipDisable) tween.setEnabled(false, true);
    if (tween.nextNode)
        tween.nextNode->prevNode = tween.prevNode;
    else if (_lastChild == &tween)
        _lastChild = tween.prevNode;
    if (tween.prevNode)
        tween.prevNode->nextNode = tween.nextNode;
    else if (_firstChild == &tween)
        _firstChild = tween.nextNode;
    tween.cachedOrphan = true;
}

void MotionTimeline::renderTime(double time, bool suppressEvents, bool) {
    cachedTotalTime = cachedTime = time;
    // Children's callbacks may remove, add or re-insert children while the list is walked: the walk holds
    // the current and the next child and reads the next one before rendering the current one.
    host::Ref<MotionCore> child = _firstChild;
    while (child) {
        host::Ref<MotionCore> next = child->nextNode;
        if (child->active || (child->cachedStartTime <= time && !child->cachedPaused && !child->gc)) {
            const double local = (time - child->cachedStartTime) * child->cachedTimeScale;
            const double childTime = child->cachedReversed ? child->totalDuration() - local : local;
            if (!child->isPropertyTween() ||
                !static_cast<PropertyTween&>(*child).renderMidway(childTime, suppressEvents))
                child->renderTime(childTime, suppressEvents, false);
        }
        child = std::move(next);
    }
}

}  // namespace motion::core
