#pragma once
#include <cstdint>
#include <vector>

#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "prism/events/Touch.h"
#include "prism/events/TouchEvent.h"
#include "prism/events/TouchPhase.h"

namespace prism::display {
class DisplayObject;
class Stage;
class TouchMarker;
}  // namespace prism::display

namespace prism::events {

class KeyboardEvent;

// Turns raw input into touch events on the display tree. Native input handlers only queue entries
// (enqueue); once per frame advanceTime works through them oldest first, keeping one Touch per id,
// hit-testing the stage when a touch begins or hovers, counting taps and noticing when a hovering
// pointer leaves an object.
//
// Entries are taken in passes: a pass takes consecutive entries up to the first whose touch id it has
// already seen, then sends one TouchEvent, holding every current touch, along the chains of the touches
// that had input (and of objects a hovering pointer left). Each object receives that event once.
//
// When the application is deactivated, every touch still down ends. Platforms without a native
// application object simply get no such interruption.
//
// Simulated multitouch: while switched on and the ctrl (or command) key is held, every mouse entry
// brings a second touch, id 1, at the mouse position reflected through a centre, and two markers on
// the stage show both fingers. Shift moves the centre with the mouse (a two-finger drag); without it
// the centre stays at the stage centre (a pinch or rotation). The key flags reach every TouchEvent
// whether the simulation is on or not.
class TouchProcessor : public host::RefCounted {
public:
    // Seconds, and stage points, within which a new touch continues a tap series.
    static constexpr double MULTITAP_TIME = 0.3;
    static constexpr double MULTITAP_DISTANCE = 25.0;

    explicit TouchProcessor(display::Stage* stage);
    ~TouchProcessor() override;

    // Stops listening to the stage's keys and to the application's deactivation, and disposes the
    // multitouch marker (leaving it on the stage).
    void dispose();

    void advanceTime(double passedTime);
    // Positions in stage coordinates. Mouse input is touch 0.
    void enqueue(std::int32_t touchID, TouchPhase phase, double globalX, double globalY, double pressure = 1.0,
                 double width = 1.0, double height = 1.0);
    // A hovering mouse that leaves the native stage: it moves one point past the nearest edge, so that
    // the object it was over hears that it left.
    void enqueueMouseLeftStage();

    bool simulateMultitouch() const noexcept { return mTouchMarker != nullptr; }
    // Switching on adds the (hidden) marker as the stage's top child and needs a GPU context for its
    // texture. Switching off removes and disposes it, and ends the simulated finger if it is down.
    void setSimulateMultitouch(bool value);

private:
    struct Entry {
        std::int32_t touchID;
        TouchPhase phase;
        double globalX, globalY, pressure, width, height;
    };
    // A hovering touch as it was before its entry of the pass.
    struct HoverRecord {
        host::Ref<Touch> touch;
        host::Ref<display::DisplayObject> target;
        Touch::BubbleChain bubbleChain;
    };

    void runPass();
    void processTouch(const Entry& entry);
    void processTap(Touch& touch);
    void addCurrentTouch(const host::Ref<Touch>& touch);
    Touch* getCurrentTouch(std::int32_t touchID) const noexcept;
    // The pass's event: the one kept from the last pass unless a listener still holds that one.
    host::Ref<TouchEvent> passEvent();
    void monitorInterruptions(bool enable);
    void onInterruption();
    void onKey(KeyboardEvent& event);
    void onCtrlKey(bool down);
    // Touch 1, the simulated finger.
    void enqueueSimulatedTouch(TouchPhase phase, double globalX, double globalY);
    void forgetHoverRecords() noexcept;

    host::Ref<display::Stage> mStage;
    // The processor's clock: the sum of the times given to advanceTime.
    double mElapsedTime = 0.0;
    // In the order the touches first appeared; every event of a pass carries this very list.
    TouchEvent::Touches mCurrentTouches;
    // Oldest first.
    std::vector<Entry> mQueue;
    // Clones of recently began touches, each with its tap count.
    std::vector<host::Ref<Touch>> mLastTaps;
    bool mShiftDown = false;
    bool mCtrlDown = false;
    host::Ref<display::TouchMarker> mTouchMarker;

    // Scratch of one pass, kept for its capacity.
    std::vector<std::int32_t> mProcessedTouchIDs;
    std::vector<HoverRecord> mHoverRecords;
    std::size_t mHoverCount = 0;
    host::Ref<TouchEvent> mTouchEvent;

    host::Connection mDeactivateConnection;
};

}  // namespace prism::events
