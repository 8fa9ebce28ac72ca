#pragma once
// The application-wide publish-and-subscribe channel: notifications that concern the whole application
// rather than one display object (the views ask the shell to show or hide the loading picture here).
//
// Delivery is synchronous: every listener has run when dispatchEvent returns. Listeners of a type run by
// priority (higher first), then in registration order, as they stood when the dispatch began: one
// removed meanwhile still hears this event, one added meanwhile waits for the next. Adding a listener
// that is already registered for the type and phase changes nothing (its priority stays). The bus has
// no display-list position, so it has no capture phase: capture listeners are kept, count for
// hasEventListener, and are never called.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "appbus/control/AppEvent.h"
#include "appbus/control/AppEventListener.h"
#include "host/core/Ref.h"

namespace appbus::control {

class AppEventDispatcher {
public:
    // The one bus of the process, created by the first call.
    static AppEventDispatcher& getInstance();

    AppEventDispatcher() = default;
    AppEventDispatcher(const AppEventDispatcher&) = delete;
    AppEventDispatcher& operator=(const AppEventDispatcher&) = delete;

    // With `useWeakReference` the bus does not keep a member listener's object alive; the listener
    // then stops when its object goes. Function listeners have no object, so the flag changes nothing.
    void addEventListener(std::string_view type, AppEventListener listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false);
    void removeEventListener(std::string_view type, const AppEventListener& listener, bool useCapture = false);
    // False only when a listener prevented a cancelable event. Exceptions of listeners reach the poster.
    bool dispatchEvent(AppEvent& event);
    [[nodiscard]] bool hasEventListener(std::string_view type) const;
    // The bus has no parents, so this is hasEventListener.
    [[nodiscard]] bool willTrigger(std::string_view type) const;
    // Listeners of every type and phase, not counting weak ones whose object has gone: a listener
    // nobody removes shows here as growth (the soak census).
    [[nodiscard]] std::size_t numListeners() const;

private:
    struct Slot {
        std::string type;
        AppEventListener listener;
        bool useCapture;
        int priority;
        host::Ref<host::RefCounted> keepAlive;  // the member listener's object, unless held weakly
    };
    void dropDeadListeners();

    std::vector<Slot> mSlots;  // priority descending; equal priorities in registration order
};

}  // namespace appbus::control
