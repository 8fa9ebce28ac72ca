/*
 * Keeps all listeners in one vector sorted by descending priority: adding finds the sorted place,
 * so dispatching just filters by type and calls in order. Slots whose object has gone are erased
 * lazily, at the next add or dispatch, so the const queries have to skip them themselves.
 */
#include "appbus/control/AppEventDispatcher.h"

#include <algorithm>

namespace appbus::control {

AppEventDispatcher& AppEventDispatcher::getInstance() {
    static AppEventDispatcher instance;
    return instance;
}

void AppEventDispatcher::addEventListener(std::string_view type, AppEventListener listener, bool useCapture,
                                          int priority, bool useWeakReference) {
    if (!listener) return;
    dropDeadListeners();
    const bool registered = std::any_of(mSlots.begin(), mSlots.end(), [&](const Slot& slot) {
        return slot.type == type && slot.useCapture == useCapture && slot.listener == listener;
    });
    if (registered) return;
    // Stops at the first strictly lower priority, so equals keep registration order: with 5, 0, 0
    // held, a new 0 goes last and a new 3 lands second.
    auto pos = std::find_if(mSlots.begin(), mSlots.end(), [&](const Slot& slot) { return slot.priority < priority; });
    // Read before the listener is moved into the slot, since a moved-from listener cannot be
    // relied on to name its object.
    host::Ref<host::RefCounted> keepAlive = useWeakReference ? nullptr : listener.receiver();
    mSlots.insert(pos, Slot{std::string(type), std::move(listener), useCapture, priority, std::move(keepAlive)});
}

void AppEventDispatcher::removeEventListener(std::string_view type, const AppEventListener& listener,
                                             bool useCapture) {
    std::erase_if(mSlots, [&](const Slot& slot) {
        return slot.type == type && slot.useCapture == useCapture && slot.listener == listener;
    });
}

bool AppEventDispatcher::dispatchEvent(AppEvent& event) {
    dropDeadListeners();
    // Copies let a listener add or remove listeners, or dispatch again, without invalidating the
    // loop below; they hold a member listener's object only weakly.
    std::vector<AppEventListener> snapshot;
    for (const Slot& slot : mSlots)
        if (!slot.useCapture && slot.type == event.type()) snapshot.push_back(slot.listener);
    for (const AppEventListener& listener : snapshot) {
        listener(event);
        if (event.isImmediatePropagationStopped()) break;
    }
    return !event.isDefaultPrevented();
}

bool AppEventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(mSlots.begin(), mSlots.end(),
                       [&](const Slot& slot) { return slot.type == type && slot.listener.alive(); });
}

std::size_t AppEventDispatcher::numListeners() const {
    return static_cast<std::size_t>(
        std::count_if(mSlots.begin(), mSlots.end(), [](const Slot& slot) { return slot.listener.alive(); }));
}

bool AppEventDispatcher::willTrigger(std::string_view type) const { return hasEventListener(type); }

void AppEventDispatcher::dropDeadListeners() {
    std::erase_if(mSlots, [](const Slot& slot) { return !slot.listener.alive(); });
}

}  // namespace appbus::control
