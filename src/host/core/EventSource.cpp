/*
 * Keeps listeners in one priority-ordered list and calls those whose type matches an event. A slot
 * is shared by the list, its Connection and any running dispatch, while the Connection holds the
 * list only weakly, so source and Connection may go in either order. A dispatch works from a
 * snapshot taken at its start, and the slot's connected flag carries a later disconnect into it.
 */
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
    using Snapshot = std::vector<std::shared_ptr<ListenerSlot>>;
    // Sorted by priority descending; equal priorities keep registration order.
    Snapshot slots;
    // One reusable snapshot per nesting level of dispatch, so a steady dispatch allocates nothing.
    std::vector<Snapshot> snapshots;
    std::size_t depth = 0;

    void remove(const ListenerSlot* slot) {
        std::erase_if(slots, [&](const auto& s) { return s.get() == slot; });
    }
};
}  // namespace detail

Connection::Connection(std::weak_ptr<detail::EventSourceState> source, std::shared_ptr<detail::ListenerSlot> slot)
    : mSource(std::move(source)), mSlot(std::move(slot)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Ends the registration held so far; merely overwriting the pointers would leave its
        // listener in the list with nothing to remove it.
        disconnect();
        mSource = std::move(other.mSource);
        mSlot = std::move(other.mSlot);
    }
    return *this;
}

void Connection::disconnect() {
    if (!mSlot) return;
    // Snapshots already taken still hold the slot after it leaves the list, and this flag makes
    // them skip it.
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
    // Stops at the first strictly lower priority: a new 5 joining 10, 5, 0 goes between 5 and 0,
    // behind its equal.
    auto pos = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s->priority < priority; });
    slots.insert(pos, slot);
    return Connection(mState, std::move(slot));
}

void EventSource::dispatchEvent(Event& event) {
    // Snapshot the matching slots so listeners may connect and disconnect freely; the state is kept
    // alive in case a listener destroys this source.
    auto state = mState;
    // An outer dispatch uses snapshots[0]; one started by its handler finds depth 1 and uses
    // snapshots[1].
    if (state->snapshots.size() <= state->depth) state->snapshots.emplace_back();
    // Index, not reference: a nested dispatch may grow `snapshots`.
    const std::size_t level = state->depth++;
    // Also runs when a handler throws, so the depth stays right; clear() drops the slots but keeps
    // the capacity for reuse.
    struct Release {
        detail::EventSourceState& state;
        std::size_t level;
        ~Release() {
            state.snapshots[level].clear();
            --state.depth;
        }
    } release{*state, level};

    for (const auto& slot : state->slots)
        if (slot->type == event.type()) state->snapshots[level].push_back(slot);
    for (std::size_t i = 0; i < state->snapshots[level].size(); ++i) {
        // The snapshot's share keeps this slot, and the handler being run, alive even if the
        // handler disconnects itself.
        detail::ListenerSlot& slot = *state->snapshots[level][i];
        if (!slot.connected) continue;
        slot.handler(event);
        if (event.isImmediatePropagationStopped()) break;
    }
}

bool EventSource::hasEventListener(std::string_view type) const { return listenerCount(type) > 0; }

std::size_t EventSource::listenerCount(std::string_view type) const {
    return std::count_if(mState->slots.begin(), mState->slots.end(),
                         [&](const auto& s) { return s->type == type; });
}

}  // namespace host
