/*
 * Carries a borrowed list of touches, filters it by target and phase, and delivers itself along a
 * touch's chain. The list of visited dispatchers persists across dispatch calls, so chains that
 * share ancestors do not notify them twice. Reset empties that list and takes the timestamp anew
 * before the event serves another pass.
 */
#include "prism/events/TouchEvent.h"

#include <algorithm>

#include "prism/display/DisplayObject.h"

namespace prism::events {

TouchEvent::TouchEvent(std::string_view type, const Touches& touches, bool shiftKey, bool ctrlKey, bool bubbles)
    : Event(type, bubbles, &touches), mTouches(&touches), mShiftKey(shiftKey), mCtrlKey(ctrlKey) {
    takeTimestamp();
}

void TouchEvent::takeTimestamp() noexcept {
    // Timestamps of 1.5, NaN and 2.0 give 2.0, since a comparison with NaN is false.
    mTimestamp = -1.0;
    for (const host::Ref<Touch>& touch : *mTouches)
        if (mTimestamp < touch->timestamp()) mTimestamp = touch->timestamp();
}

TouchEvent::Touches& TouchEvent::getTouches(const display::DisplayObject* target, std::optional<TouchPhase> phase,
                                            Touches& result) const {
    for (const host::Ref<Touch>& touch : *mTouches)
        if (touch->isTouching(target) && (!phase || touch->phase() == *phase)) result.push_back(touch);
    return result;
}

TouchEvent::Touches TouchEvent::getTouches(const display::DisplayObject* target,
                                           std::optional<TouchPhase> phase) const {
    Touches result;
    return getTouches(target, phase, result);
}

Touch* TouchEvent::getTouch(const display::DisplayObject* target, std::optional<TouchPhase> phase) const {
    for (const host::Ref<Touch>& touch : *mTouches)
        if (touch->isTouching(target) && (!phase || touch->phase() == *phase)) return touch.get();
    return nullptr;
}

// Unlike getTouch, which accepts one wanted phase, this rules out a single phase, so one
// unfinished touch among several is enough.
bool TouchEvent::interactsWith(const display::DisplayObject* target) const {
    return std::any_of(mTouches->begin(), mTouches->end(), [&](const host::Ref<Touch>& touch) {
        return touch->isTouching(target) && touch->phase() != TouchPhase::ENDED;
    });
}

void TouchEvent::dispatch(internal::Key key, const Touch::BubbleChain& chain) {
    if (chain.empty()) return;
    const std::size_t count = bubbles() ? chain.size() : 1;
    EventDispatcher* const previousTarget = target();
    // The target is the chain's first element for the whole walk, even while its ancestors are
    // being called.
    setTarget(key, chain.front().get());
    // By index, re-checked each time: the chain belongs to a touch, and each receiver is held for its
    // own call whatever happens to the chain meanwhile.
    for (std::size_t i = 0; i < count && i < chain.size(); ++i) {
        const host::Ref<EventDispatcher> element = chain[i];
        // After a chain of button, panel, stage, a second chain of icon, panel, stage calls only
        // icon, unless a listener stopped the first walk early.
        if (std::find(mVisitedObjects.begin(), mVisitedObjects.end(), element) != mVisitedObjects.end()) continue;
        const bool stopped = element->invokeEvent(key, *this);
        mVisitedObjects.push_back(element);
        if (stopped) break;
    }
    setTarget(key, previousTarget);
}

void TouchEvent::reset(internal::Key key, bool shiftKey, bool ctrlKey) {
    // Type and bubbling are fixed here, whatever the constructor was given; the data again points
    // to the same list.
    Event::reset(key, TOUCH, true, mTouches);
    mShiftKey = shiftKey;
    mCtrlKey = ctrlKey;
    // Dispatchers left in this list would be skipped in the next pass.
    mVisitedObjects.clear();
    takeTimestamp();
}

}  // namespace prism::events
