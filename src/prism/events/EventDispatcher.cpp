#include "prism/events/EventDispatcher.h"

#include <algorithm>
#include <iterator>
#include <utility>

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

// The list one dispatch iterates, held until the dispatch ends, also when a listener throws. The last
// holder of a list that its entry has left behind (for an edited copy, or because the type was
// forgotten) gives it back as a spare.
class EventDispatcher::DispatchedList {
public:
    explicit DispatchedList(std::shared_ptr<ListenerList> list) : mList(std::move(list)) {}
    ~DispatchedList() {
        if (mList.use_count() > 1) return;
        // Emptied now, so that the listeners' callables and whatever they hold go with the dispatch.
        mList->clear();
        sSpareLists.push_back(std::move(mList));
    }
    DispatchedList(const DispatchedList&) = delete;
    DispatchedList& operator=(const DispatchedList&) = delete;

    const ListenerList& operator*() const noexcept { return *mList; }

private:
    std::shared_ptr<ListenerList> mList;
};

std::shared_ptr<EventDispatcher::ListenerList> EventDispatcher::takeSpareList() {
    if (sSpareLists.empty()) return std::make_shared<ListenerList>();
    std::shared_ptr<ListenerList> list = std::move(sSpareLists.back());
    sSpareLists.pop_back();
    return list;
}

const EventDispatcher::ListenerEntry* EventDispatcher::entryFor(std::string_view type) const {
    if (!mEventListeners) return nullptr;
    const auto entry = mEventListeners->find(type);
    return entry == mEventListeners->end() ? nullptr : &entry->second;
}

EventDispatcher::ListenerEntry* EventDispatcher::entryFor(std::string_view type) {
    return const_cast<ListenerEntry*>(std::as_const(*this).entryFor(type));
}

void EventDispatcher::addEventListener(std::string_view type, const Listener& listener) {
    ListenerEntry* entry = entryFor(type);
    if (!entry) {
        if (!mEventListeners) mEventListeners = std::make_unique<ListenerMap>();
        entry = &mEventListeners->emplace(type, ListenerEntry{takeSpareList()}).first->second;
    }
    entry->registered = true;
    // Appending is safe also on a list a dispatch holds: it calls only as many as the list had when it
    // began, and reads them by index.
    ListenerList& listeners = *entry->listeners;
    if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) return;
    const bool heardBefore = !listeners.empty();
    listeners.push_back(listener);
    reportHeard(type, heardBefore, *entry);
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener) {
    ListenerEntry* const entry = entryFor(type);
    if (!entry) return;
    // An entry emptied this way stays registered: a non-bubbling dispatch of the type still reaches
    // this object.
    std::shared_ptr<ListenerList>& listeners = entry->listeners;
    const auto position = std::find(listeners->begin(), listeners->end(), listener);
    if (position == listeners->end()) return;
    if (!entry->dispatching()) {
        listeners->erase(position);
    } else {
        // The running dispatch still calls the removed listener: the entry moves on to a copy without
        // it, and the dispatch gives the old list back when it ends.
        std::shared_ptr<ListenerList> remaining = takeSpareList();
        remaining->insert(remaining->end(), listeners->begin(), position);
        remaining->insert(remaining->end(), std::next(position), listeners->end());
        listeners = std::move(remaining);
    }
    reportHeard(type, true, *entry);
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    if (!type.empty()) {
        if (ListenerEntry* const entry = entryFor(type)) {
            const bool heardBefore = !entry->listeners->empty();
            forget(*entry);
            reportHeard(type, heardBefore, *entry);
        }
    } else if (mEventListeners) {
        for (auto& [name, entry] : *mEventListeners) {
            const bool heardBefore = !entry.listeners->empty();
            forget(entry);
            reportHeard(name, heardBefore, entry);
        }
    }
}

void EventDispatcher::reportHeard(std::string_view type, bool heardBefore, const ListenerEntry& entry) {
    const bool heard = !entry.listeners->empty();
    if (heard != heardBefore) onHeardChanged(type, heard);
}

void EventDispatcher::forget(ListenerEntry& entry) {
    entry.registered = false;
    if (entry.dispatching())
        entry.listeners = takeSpareList();
    else
        entry.listeners->clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const ListenerEntry* const entry = entryFor(type);
    return entry && !entry->listeners->empty();
}

void EventDispatcher::dispatchEvent(Event& event) {
    if (!event.bubbles()) {
        const ListenerEntry* const entry = entryFor(event.type());
        if (!entry || !entry->registered) return;
    }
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
    const ListenerEntry* const entry = entryFor(event.type());
    if (!entry || entry->listeners->empty()) return false;
    // Holding the list also keeps it whole should a listener let go of this object.
    const DispatchedList listeners(entry->listeners);
    const std::size_t count = (*listeners).size();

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
