#pragma once
// A notification of the application bus ("addPreloader", "screenReady", ...).
//
// The payload is untyped and tells "no value at all" from null: a new event holds no value
// (`data()` is disengaged), and `setData(std::any{})` stores null (an engaged but empty any).
#include <any>
#include <optional>
#include <string>

#include "host/core/EventSource.h"

namespace appbus::control {

class AppEvent : public host::Event {
public:
    explicit AppEvent(std::string type, bool bubbles = false, bool cancelable = false);

    bool bubbles() const { return mBubbles; }
    bool cancelable() const { return mCancelable; }
    // Only a cancelable event can be prevented; the dispatch then reports false to the poster.
    void preventDefault();
    bool isDefaultPrevented() const { return mDefaultPrevented; }

    // Posts this event on the process-wide bus; the result is the bus's dispatchEvent result.
    bool dispatch();

    const std::optional<std::any>& data() const { return mData; }
    void setData(std::any value) { mData = std::move(value); }

private:
    std::optional<std::any> mData;
    bool mBubbles;
    bool mCancelable;
    bool mDefaultPrevented = false;
};

}  // namespace appbus::control
