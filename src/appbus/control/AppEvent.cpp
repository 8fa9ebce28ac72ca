/*
 * Posting hands the event itself to the process-wide bus, whose result turns false once
 * preventDefault has taken effect on a cancelable event.
 */
#include "appbus/control/AppEvent.h"

#include "appbus/control/AppEventDispatcher.h"

namespace appbus::control {

AppEvent::AppEvent(std::string type, bool bubbles, bool cancelable)
    : host::Event(std::move(type)), mBubbles(bubbles), mCancelable(cancelable) {}

void AppEvent::preventDefault() {
    if (mCancelable) mDefaultPrevented = true;
}

bool AppEvent::dispatch() { return AppEventDispatcher::getInstance().dispatchEvent(*this); }

}  // namespace appbus::control
