#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"
#include "prism/events/Event.h"
#include "prism/events/Internal.h"
#include "prism/events/Touch.h"
#include "prism/events/TouchPhase.h"

namespace prism::display {
class DisplayObject;
}

namespace prism::events {

// The one event of touch input, "touch": it carries all touches of one processing pass to the touched
// objects and their ancestors. A listener asks it for the touch that concerns it:
//
//   void View::onTouch(TouchEvent& event) {
//       if (const Touch* touch = event.getTouch(this, TouchPhase::ENDED)) ...
//   }
//
// The event's data is a pointer to the list it was made with (the processor's live list of touches,
// not a copy). Each dispatcher receives one event object at most once, however many touch chains lead
// to it.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";
    using Touches = std::vector<host::Ref<Touch>>;

    // `touches` must outlive the event's use. The timestamp is the latest of the touches' (-1 when none
    // is later; a NaN timestamp never wins).
    TouchEvent(std::string_view type, const Touches& touches, bool shiftKey = false, bool ctrlKey = false,
               bool bubbles = true);

    // Appends to result (without clearing it), in list order, the touches whose chain holds target,
    // of the given phase when one is given.
    Touches& getTouches(const display::DisplayObject* target, std::optional<TouchPhase> phase,
                        Touches& result) const;
    Touches getTouches(const display::DisplayObject* target, std::optional<TouchPhase> phase = {}) const;
    // The first of those touches, or null.
    Touch* getTouch(const display::DisplayObject* target, std::optional<TouchPhase> phase = {}) const;
    // True while a touch that has not ended reaches target; a hovering mouse counts.
    bool interactsWith(const display::DisplayObject* target) const;

    double timestamp() const noexcept { return mTimestamp; }
    // A copy of the list the event carries.
    Touches touches() const { return *mTouches; }
    bool shiftKey() const noexcept { return mShiftKey; }
    bool ctrlKey() const noexcept { return mCtrlKey; }

    // Calls the "touch" listeners along the chain (only its first element for a non-bubbling event),
    // skipping objects this event has already reached, until a listener stops the propagation.
    void dispatch(internal::Key, const Touch::BubbleChain& chain);
    // Makes the event as new for another pass over the same list: key flags, timestamp, no objects
    // reached, no targets, no stop flags.
    void reset(internal::Key, bool shiftKey, bool ctrlKey);

private:
    void takeTimestamp() noexcept;

    const Touches* mTouches;
    bool mShiftKey;
    bool mCtrlKey;
    double mTimestamp = -1.0;
    // Every dispatcher that has received the event.
    std::vector<host::Ref<EventDispatcher>> mVisitedObjects;
};

}  // namespace prism::events
