#pragma once
#include <any>
#include <string_view>

#include "host/core/Ref.h"
#include "prism/events/Event.h"

namespace prism::events {

// An event taken from the pool for one dispatch and given back when the scope ends, also when a
// listener throws, so that no dispatch leaves the pool short.
class PooledEvent {
public:
    PooledEvent(internal::Key key, std::string_view type, bool bubbles = false, std::any data = {})
        : mEvent(Event::fromPool(key, type, bubbles, std::move(data))) {}
    ~PooledEvent() { Event::toPool(internal::key(), std::move(mEvent)); }
    PooledEvent(const PooledEvent&) = delete;
    PooledEvent& operator=(const PooledEvent&) = delete;

    Event& operator*() const noexcept { return *mEvent; }
    Event* operator->() const noexcept { return mEvent.get(); }

private:
    host::Ref<Event> mEvent;
};

}  // namespace prism::events
