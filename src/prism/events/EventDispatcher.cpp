#include "prism/events/EventDispatcher.h"

#include <algorithm>

#include "prism/events/PooledEvent.h"

namespace prism::events {

// A chain taken from the spare chains for one bubbling dispatch and given back emptied when it ends,
// also when a listener throws. Emptying drops the chain's strong references, so objects that a listener
// removed from the tree live exactly until the dispatch is over.
class EventDispatcher::BorrowedChain {
public:
    BorrowedChain() {
        if (!sBubbleChains.empty()) {
            mChain = std::move(sBubbleChains.back());
            sBubbleChains.pop_back();
        }
    }
    ~BorrowedChain() {
        mChain.clear();
        sBubbleChains.push_back(std::move(mChain));
    }
    BorrowedChain(const BorrowedChain&) = delete;
    BorrowedChain& operator=(const BorrowedChain&) = delete;

    BubbleChain& operator*() noexcept { return mChain; }

private:
    BubbleChain mChain;
};

void EventDispatcher::addEventListener(std::string_view type, const Listener& listener) {
    if (!mEventListeners) mEventListeners = std::make_unique<ListenerMap>();
    const auto entry = mEventListeners->find(type);
    if (entry == mEventListeners->end()) {
        mEventListeners->emplace(type, std::make_shared<ListenerList>(1, listener));
        return;
    }
    ListenerList& listeners = *entry->second;
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener) {
    if (!mEventListeners) return;
    const auto entry = mEventListeners->find(type);
    if (entry == mEventListeners->end()) return;
    auto remaining = std::make_shared<ListenerList>();
    remaining->reserve(entry->second->size());
    std::copy_if(entry->second->begin(), entry->second->end(), std::back_inserter(*remaining),
                 [&](const Listener& each) { return !(each == listener); });
    // The entry stays, even when empty: a non-bubbling dispatch of the type still reaches this object.
    entry->second = std::move(remaining);
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    if (type.empty()) {
        mEventListeners.reset();
    } else if (mEventListeners) {
        const auto entry = mEventListeners->find(type);
        if (entry != mEventListeners->end()) mEventListeners->erase(entry);
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    if (!mEventListeners) return false;
    const auto entry = mEventListeners->find(type);
    return entry != mEventListeners->end() && !entry->second->empty();
}

void EventDispatcher::dispatchEvent(Event& event) {
    if (!event.bubbles() && (!mEventListeners || !mEventListeners->contains(std::string_view(event.type()))))
        return;
    const internal::Key key = internal::key();
    EventDispatcher* const previousTarget = event.target();
    event.setTarget(key, this);
    if (event.bubbles() && isDisplayObject())
        bubbleEvent(key, event);
    else
        invokeEvent(key, event);
    if (previousTarget) event.setTarget(key, previousTarget);
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    if (!bubbles && !hasEventListener(type)) return;
    const PooledEvent event(internal::key(), type, bubbles, std::move(data));
    dispatchEvent(*event);
}

bool EventDispatcher::invokeEvent(internal::Key key, Event& event) {
    if (!mEventListeners) return false;
    const auto entry = mEventListeners->find(std::string_view(event.type()));
    if (entry == mEventListeners->end()) return false;
    const std::shared_ptr<const ListenerList> listeners = entry->second;
    const std::size_t count = listeners->size();
    if (count == 0) return false;

    event.setCurrentTarget(key, this);
    for (std::size_t i = 0; i < count; ++i) {
        // A copy: a listener added during the call may move the list's elements.
        const Listener listener = (*listeners)[i];
        listener(event);
        if (event.stopsImmediatePropagation(key)) return true;
    }
    return event.stopsPropagation(key);
}

void EventDispatcher::bubbleEvent(internal::Key key, Event& event) {
    BorrowedChain chain;
    for (EventDispatcher* element = this; element; element = element->bubbleParent())
        (*chain).emplace_back(element);
    for (const auto& element : *chain) {
        if (element->invokeEvent(key, event)) break;
    }
}

}  // namespace prism::events
