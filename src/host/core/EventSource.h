#pragma once
// Native (platform) events: the stage's "enterFrame", input, "activate"/"deactivate", device events.
// Listeners are ordered by priority (higher first), then by registration. A registration is a
// move-only Connection that disconnects when destroyed, so an owner that dies is never called.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/SharedFunction.h"

namespace host {

class Event {
public:
    explicit Event(std::string type) : mType(std::move(type)) {}
    virtual ~Event() = default;

    const std::string& type() const { return mType; }
    void stopImmediatePropagation() { mStopped = true; }
    bool isImmediatePropagationStopped() const { return mStopped; }

private:
    std::string mType;
    bool mStopped = false;
};

namespace detail {
struct ListenerSlot;
struct EventSourceState;
}  // namespace detail

class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventSourceState> source, std::shared_ptr<detail::ListenerSlot> slot);
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect();
    bool connected() const;

private:
    std::weak_ptr<detail::EventSourceState> mSource;
    std::shared_ptr<detail::ListenerSlot> mSlot;
};

class EventSource {
public:
    using Handler = SharedFunction<Event&>;

    EventSource();
    virtual ~EventSource();
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    [[nodiscard]] Connection addEventListener(std::string_view type, Handler handler, int priority = 0);
    // Calls the listeners of the event's type registered before this call, in order. A listener
    // disconnected before its turn is skipped; one added meanwhile waits for the next dispatch.
    void dispatchEvent(Event& event);
    [[nodiscard]] bool hasEventListener(std::string_view type) const;
    std::size_t listenerCount(std::string_view type) const;

private:
    std::shared_ptr<detail::EventSourceState> mState;
};

}  // namespace host
