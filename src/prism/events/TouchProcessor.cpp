/*
 * Queues raw pointer input and, on each advanceTime call, turns it into phase changes on a shared
 * list of current touches and into dispatched events. enqueue and its relatives only append
 * entries; runPass takes a batch, lets processTouch update the touches, then dispatches and drops
 * the ended ones. The key handlers keep the ctrl and shift flags and steer the marker that
 * supplies the second finger's position. onInterruption bypasses the queue and ends touches
 * directly. Listeners run inside a pass and can reach this object again, so touches and events are
 * held by reference while they are dispatched.
 */
#include "prism/events/TouchProcessor.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "host/input/NativeApplication.h"
#include "prism/display/Stage.h"
#include "prism/display/TouchMarker.h"
#include "prism/events/KeyboardEvent.h"
#include "prism/events/Listener.h"

namespace prism::events {

namespace {

// Key codes of the control, command and shift keys.
constexpr std::uint32_t kControlKey = 17;
constexpr std::uint32_t kCommandKey = 15;
constexpr std::uint32_t kShiftKey = 16;

// HOVER and ENDED do not count as down, so an interruption leaves the phase of such touches alone.
bool isDown(TouchPhase phase) noexcept {
    return phase == TouchPhase::BEGAN || phase == TouchPhase::MOVED || phase == TouchPhase::STATIONARY;
}

}  // namespace

// Both key events go to the one handler, which tells press from release by the event's type.
TouchProcessor::TouchProcessor(display::Stage* stage) : mStage(stage) {
    mStage->addEventListener(KeyboardEvent::KEY_DOWN, listener(this, &TouchProcessor::onKey));
    mStage->addEventListener(KeyboardEvent::KEY_UP, listener(this, &TouchProcessor::onKey));
    monitorInterruptions(true);
}

TouchProcessor::~TouchProcessor() = default;

// Removes the key handlers with the same object and method pairs that the constructor registered.
// Current touches and queued entries are left as they are.
void TouchProcessor::dispose() {
    monitorInterruptions(false);
    mStage->removeEventListener(KeyboardEvent::KEY_DOWN, listener(this, &TouchProcessor::onKey));
    mStage->removeEventListener(KeyboardEvent::KEY_UP, listener(this, &TouchProcessor::onKey));
    // The member is emptied before the marker is disposed, so simulateMultitouch() already answers
    // false while dispose() runs.
    if (mTouchMarker) std::exchange(mTouchMarker, nullptr)->dispose();
}

void TouchProcessor::enqueue(std::int32_t touchID, TouchPhase phase, double globalX, double globalY,
                             double pressure, double width, double height) {
    mQueue.push_back({touchID, phase, globalX, globalY, pressure, width, height});
    // The marker has to move before mockX() and mockY() are read, or the second finger would lag
    // one entry behind the mouse. As the two entries have different ids and stand next to each
    // other, they can share a pass.
    if (mCtrlDown && mTouchMarker && touchID == 0) {
        // The simulated finger follows the mouse in the same phase and is processed right after it.
        mTouchMarker->moveMarker(globalX, globalY, mShiftDown);
        enqueueSimulatedTouch(phase, mTouchMarker->mockX(), mTouchMarker->mockY());
    }
}

void TouchProcessor::enqueueSimulatedTouch(TouchPhase phase, double globalX, double globalY) {
    mQueue.push_back({1, phase, globalX, globalY, 1.0, 1.0, 1.0});
}

// Setting the value already in force returns early, so a second marker is never added and the
// exchange at the end never meets a null marker.
void TouchProcessor::setSimulateMultitouch(bool value) {
    if (value == simulateMultitouch()) return;
    if (value) {
        mTouchMarker = host::make<display::TouchMarker>();
        mTouchMarker->setVisible(false);
        mStage->addChild(mTouchMarker);
        return;
    }
    // A simulated finger still down would otherwise stay down until an interruption.
    if (const Touch* mock = getCurrentTouch(1); mCtrlDown && mock && mock->phase() != TouchPhase::ENDED)
        enqueueSimulatedTouch(TouchPhase::ENDED, mock->globalX(), mock->globalY());
    // The ENDED entry queued above carries its own coordinates, so the marker can go at once; the
    // touch itself ends in the next advanceTime.
    std::exchange(mTouchMarker, nullptr)->removeFromParent(true);
}

// A mouse with its button down is left alone, so a drag past the edge goes on. On an 800 by 600
// stage a mouse hovering at (790, 300) has distances 790, 10, 300 and 300; the right edge is
// nearest and the queued position is (801, 300).
void TouchProcessor::enqueueMouseLeftStage() {
    const Touch* mouse = getCurrentTouch(0);
    if (!mouse || mouse->phase() != TouchPhase::HOVER) return;
    const double stageWidth = mStage->stageWidth();
    const double stageHeight = mStage->stageHeight();
    const double left = mouse->globalX();
    const double right = stageWidth - mouse->globalX();
    const double top = mouse->globalY();
    const double bottom = stageHeight - mouse->globalY();
    const double nearest = std::min({left, right, top, bottom});

    double exitX = mouse->globalX();
    double exitY = mouse->globalY();
    // Comparing doubles for equality is sound here because std::min returns one of these very
    // values unchanged. On a tie the first match in the order left, right, top, bottom wins.
    if (nearest == left)
        exitX = -1;
    else if (nearest == right)
        exitX = stageWidth + 1;
    else if (nearest == top)
        exitY = -1;
    else
        exitY = stageHeight + 1;
    // Going through enqueue rather than straight to the queue lets a simulated second finger
    // follow the mouse out.
    enqueue(0, TouchPhase::HOVER, exitX, exitY);
}

// The clock moves first, so touches handled in this call carry the new time and old taps are
// dropped before a new touch could continue them. A tap made at 1.0 still counts at 1.2 and is
// gone at 1.4. Entries that listeners queue during a pass are worked through in the same call.
void TouchProcessor::advanceTime(double passedTime) {
    mElapsedTime += passedTime;
    if (!mLastTaps.empty()) {
        std::erase_if(mLastTaps,
                      [&](const host::Ref<Touch>& tap) { return mElapsedTime - tap->timestamp() > MULTITAP_TIME; });
    }
    while (!mQueue.empty()) runPass();
}

// Runs in a fixed order: settle the old phases, apply the entries, tell the objects that were
// left, tell the current targets, drop ended touches. It takes at least one entry from a non-empty
// queue, since the list of seen ids starts empty; the loop in advanceTime relies on that.
void TouchProcessor::runPass() {
    const internal::Key key = internal::key();
    // Normally there is nothing to clear, but a pass that an exception cut short never reached its
    // own clean-up.
    forgetHoverRecords();
    mProcessedTouchIDs.clear();
    // Began and moved describe one pass only. A finger that gets no entry in this pass must read
    // as stationary, or listeners would see its last movement again.
    for (const host::Ref<Touch>& touch : mCurrentTouches)
        if (touch->phase() == TouchPhase::BEGAN || touch->phase() == TouchPhase::MOVED)
            touch->setPhase(key, TouchPhase::STATIONARY);

    // Stopping at a repeated id keeps each phase visible. With 0 MOVED, 1 MOVED, 0 ENDED queued,
    // the first pass takes two entries and the second takes the last; merged into one pass, the
    // move of touch 0 would be lost.
    while (!mQueue.empty() &&
           std::find(mProcessedTouchIDs.begin(), mProcessedTouchIDs.end(), mQueue.front().touchID) ==
               mProcessedTouchIDs.end()) {
        // Copied because the erase on the next line invalidates a reference to the front.
        const Entry entry = mQueue.front();
        mQueue.erase(mQueue.begin());
        // The record must be taken before processTouch, which hit-tests again and may replace both
        // target and chain.
        if (Touch* touch = getCurrentTouch(entry.touchID); touch && touch->phase() == TouchPhase::HOVER && touch->target()) {
            // Slots are reused across passes; the vector grows only when every existing slot is in
            // use.
            if (mHoverCount == mHoverRecords.size()) mHoverRecords.emplace_back();
            HoverRecord& record = mHoverRecords[mHoverCount++];
            record.touch = touch;
            record.target = touch->target();
            record.bubbleChain.assign(touch->bubbleChain(key).begin(), touch->bubbleChain(key).end());
        }
        processTouch(entry);
        mProcessedTouchIDs.push_back(entry.touchID);
    }

    // Held for the pass, so that the event outlives it even if a listener makes the next one early.
    const host::Ref<TouchEvent> event = passEvent();
    // Objects a hovering pointer left hear it first, through the chain the pointer had.
    for (std::size_t i = 0; i < mHoverCount; ++i) {
        const HoverRecord& record = mHoverRecords[i];
        // An unchanged target is skipped here, as it hears the event through the touch's own
        // dispatch below.
        if (record.touch->target() != record.target.get()) event->dispatch(key, record.bubbleChain);
    }
    // Looked up again by id because a listener may have caused the touch to be dropped, for
    // instance through an interruption; one that is gone is skipped.
    for (const std::int32_t touchID : mProcessedTouchIDs)
        if (const host::Ref<Touch> touch = getCurrentTouch(touchID)) touch->dispatchEvent(key, *event);

    // Ended touches leave the list only after the dispatch, so listeners still find them there
    // with the phase ENDED.
    std::erase_if(mCurrentTouches, [](const host::Ref<Touch>& touch) { return touch->phase() == TouchPhase::ENDED; });
    forgetHoverRecords();
}

// Applies one entry to the touch with its id, creating that touch at first sight. Position and
// timestamp must be set before processTap, which compares the one and stores both in its clone.
void TouchProcessor::processTouch(const Entry& entry) {
    const internal::Key key = internal::key();
    host::Ref<Touch> touch = getCurrentTouch(entry.touchID);
    if (!touch) {
        // Also for an id first seen as "moved" or "ended": such a touch has no target and reaches nobody.
        touch = host::make<Touch>(entry.touchID, entry.globalX, entry.globalY, entry.phase, nullptr);
        addCurrentTouch(touch);
    }
    touch->setPosition(key, entry.globalX, entry.globalY);
    touch->setPhase(key, entry.phase);
    touch->setTimestamp(key, mElapsedTime);
    touch->setPressure(key, entry.pressure);
    touch->setSize(key, entry.width, entry.height);
    // Other phases keep the target, so a finger that began on an object goes on reporting to it
    // after sliding off.
    if (entry.phase == TouchPhase::HOVER || entry.phase == TouchPhase::BEGAN)
        touch->setTarget(key, mStage->hitTest({entry.globalX, entry.globalY}, true));
    if (entry.phase == TouchPhase::BEGAN) processTap(*touch);
}

// Distances are compared squared, which spares a root: a tap at (100, 100) and a new touch at
// (110, 120) give 100 + 400 = 500, within 625, so a count of 1 becomes 2. The matched tap is
// replaced by the new one, so the time limit runs anew from each tap of a series.
void TouchProcessor::processTap(Touch& touch) {
    constexpr double maxSquaredDistance = MULTITAP_DISTANCE * MULTITAP_DISTANCE;
    const auto nearTap = std::find_if(mLastTaps.begin(), mLastTaps.end(), [&](const host::Ref<Touch>& tap) {
        const double dx = tap->globalX() - touch.globalX();
        const double dy = tap->globalY() - touch.globalY();
        return dx * dx + dy * dy <= maxSquaredDistance;
    });
    if (nearTap != mLastTaps.end()) {
        touch.setTapCount(internal::key(), (*nearTap)->tapCount() + 1);
        mLastTaps.erase(nearTap);
    } else {
        touch.setTapCount(internal::key(), 1);
    }
    // A clone, because the live touch goes on changing position and timestamp while the record
    // must stay at the moment of the tap.
    mLastTaps.push_back(touch.clone());
}

// Removing an entry with the same id first keeps ids unique, which getCurrentTouch depends on when
// it returns the first match.
void TouchProcessor::addCurrentTouch(const host::Ref<Touch>& touch) {
    std::erase_if(mCurrentTouches, [&](const host::Ref<Touch>& each) { return each->id() == touch->id(); });
    mCurrentTouches.push_back(touch);
}

// Returns a borrowed pointer, null for an unknown id. Code that calls listeners while using the
// touch must hold a reference of its own.
Touch* TouchProcessor::getCurrentTouch(std::int32_t touchID) const noexcept {
    const auto it = std::find_if(mCurrentTouches.begin(), mCurrentTouches.end(),
                                 [&](const host::Ref<Touch>& touch) { return touch->id() == touchID; });
    return it == mCurrentTouches.end() ? nullptr : it->get();
}

host::Ref<TouchEvent> TouchProcessor::passEvent() {
    // A count of one means that only this member holds the event. During a pass the caller's
    // reference raises it, so a nested pass gets a new event instead of resetting the one being
    // dispatched.
    if (mTouchEvent && mTouchEvent->refCount() == 1)
        mTouchEvent->reset(internal::key(), mShiftDown, mCtrlDown);
    else
        mTouchEvent = host::make<TouchEvent>(TouchEvent::TOUCH, mCurrentTouches, mShiftDown, mCtrlDown, true);
    return mTouchEvent;
}

// Releasing touch and target matters as well: a kept reference would hold a removed display object
// alive between passes. Only the first mHoverCount slots are in use.
void TouchProcessor::forgetHoverRecords() noexcept {
    // Emptied, not erased: the records keep their chains' capacity for the next pass.
    for (std::size_t i = 0; i < mHoverCount; ++i) {
        mHoverRecords[i].touch.reset();
        mHoverRecords[i].target.reset();
        mHoverRecords[i].bubbleChain.clear();
    }
    mHoverCount = 0;
}

void TouchProcessor::monitorInterruptions(bool enable) {
    if (!enable) {
        mDeactivateConnection.disconnect();
        return;
    }
    if (host::NativeApplication* application = host::NativeApplication::nativeApplication()) {
        // The connection is a member: it ends with the processor, which therefore is never called late.
        mDeactivateConnection = application->addEventListener(host::NativeApplication::DEACTIVATE,
                                                              [this](host::Event&) { onInterruption(); });
    }
}

// All phases change before the first dispatch, so no listener sees some fingers ended and others
// still down. Hovering touches keep their phase but are also dispatched and then forgotten.
void TouchProcessor::onInterruption() {
    const internal::Key key = internal::key();
    for (const host::Ref<Touch>& touch : mCurrentTouches)
        if (isDown(touch->phase())) touch->setPhase(key, TouchPhase::ENDED);
    const host::Ref<TouchEvent> event = passEvent();
    // Each touch is held for its own call, whatever listeners do meanwhile.
    for (std::size_t i = 0; i < mCurrentTouches.size(); ++i) {
        const host::Ref<Touch> touch = mCurrentTouches[i];
        touch->dispatchEvent(key, *event);
    }
    mCurrentTouches.clear();
}

// The flags change as the key event arrives, not in queue order, so a pass reports the key state
// at the time its event is made.
void TouchProcessor::onKey(KeyboardEvent& event) {
    const bool down = event.type() == KeyboardEvent::KEY_DOWN;
    switch (event.keyCode()) {
        case kControlKey:
        case kCommandKey: onCtrlKey(down); break;
        case kShiftKey: mShiftDown = down; break;
        default: break;
    }
}

void TouchProcessor::onCtrlKey(bool down) {
    // The flag is updated even without a marker, since touch events report it regardless of the
    // simulation.
    const bool wasDown = std::exchange(mCtrlDown, down);
    // Repeated "keyDown"s of a held key change nothing.
    if (!mTouchMarker || wasDown == down) return;
    mTouchMarker->setVisible(down);
    // Each change of the key puts the centre back in the middle of the stage, undoing any shift
    // drag. It comes before moveMarker because the second finger's position depends on the centre:
    // with centre (400, 300) and the mouse at (300, 200) it is (500, 400).
    mTouchMarker->moveCenter(mStage->stageWidth() / 2.0, mStage->stageHeight() / 2.0);
    const Touch* mouse = getCurrentTouch(0);
    const Touch* mock = getCurrentTouch(1);
    if (mouse) mTouchMarker->moveMarker(mouse->globalX(), mouse->globalY());

    // On release the second finger lifts where it last was. This needs no mouse touch, unlike the
    // press below, which has nothing to mirror without one.
    if (wasDown && mock && mock->phase() != TouchPhase::ENDED) {
        enqueueSimulatedTouch(TouchPhase::ENDED, mock->globalX(), mock->globalY());
    } else if (down && mouse) {
        // With the button down the second finger goes down at once.
        const TouchPhase phase =
            mouse->phase() == TouchPhase::HOVER || mouse->phase() == TouchPhase::ENDED ? TouchPhase::HOVER
                                                                                       : TouchPhase::BEGAN;
        enqueueSimulatedTouch(phase, mTouchMarker->mockX(), mTouchMarker->mockY());
    }
}

}  // namespace prism::events
