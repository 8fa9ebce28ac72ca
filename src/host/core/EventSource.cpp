#include "host/core/EventSource.h"

#include <algorithm>

namespace host {

namespace detail {
struct ListenerSlot {
    std::string type;
    int priority;
    EventSource::Handler handler;
    bool connected = true;
};

struct EventSourceState {
    // Sorted by priority descending; equal priorities keep registration order.
    std::vector<std::shared_ptr<ListenerSlot>> slots;

    void remove(const ListenerSlot* slot) {
        std::erase_if(slots, [&](const auto& s) { return s.get() == slot; });
    }
};
}  // namespace detail

Connection::Connection(std::weak_ptr<detail::EventSourceState> source, std::shared_ptr<detail::ListenerSlot> slot)
    : mSource(std::move(source)), mSlot(std::move(slot)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        disconnect();
        mSource = std::move(other.mSource);
        mSlot = std::move(other.mSlot);
    }
    return *this;
}

void Connection::disconnect() {
    if (!mSlot) return;
    mSlot->connected = false;
    if (auto source = mSource.lock()) source->remove(mSlot.get());
    mSlot.reset();
    mSource.reset();
}

bool Connection::connected() const { return mSlot && mSlot->connected && !mSource.expired(); }

EventSource::EventSource() : mState(std::make_shared<detail::EventSourceState>()) {}
EventSource::~EventSource() = default;

Connection EventSource::addEventListener(std::string_view type, Handler handler, int priority) {
    auto slot = std::make_shared<detail::ListenerSlot>(
        detail::ListenerSlot{std::string(type), priority, std::move(handler)});
    auto& slots = mState->slots;
    auto pos = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s->priority < priority; });
    slots.insert(pos, slot);
    return Connection(mState, std::move(slot));
}

void EventSource::dispatchEvent(Event& event) {
    // Snapshot the matching slots so listeners may connect and disconnect freely; the state is kept
    // alive in case a listener destroys this source.
    auto state = mState;
    std::vector<std::shared_ptr<detail::ListenerSlot>> snapshot;
    for (const auto& slot : state->slots)
        if (slot->type == event.type()) snapshot.push_back(slot);
    for (const auto& slot : snapshot) {
        if (!slot->connected) continue;
        slot->handler(event);
        if (event.isImmediatePropagationStopped()) break;
    }
}

bool EventSource::hasEventListener(std::string_view type) const { return listenerCount(type) > 0; }

std::size_t EventSource::listenerCount(std::string_view type) const {
    return std::count_if(mState->slots.begin(), mState->slots.end(),
                         [&](const auto& s) { return s->type == type; });
}

}  // namespace host
