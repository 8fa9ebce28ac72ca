/*
 * Holds an event's state and recycles spare events through one static pool. fromPool reuses the
 * last event given back or makes a new one, and toPool takes it in again once its dispatch is
 * over.
 */
#include "prism/events/Event.h"

#include <typeinfo>

#include "prism/utils/formatString.h"
#include "prism/utils/getClassName.h"

namespace prism::events {

Event::Event(std::string_view type, bool bubbles, std::any data)
    : mType(type), mBubbles(bubbles), mData(std::move(data)) {}

std::string Event::toString() const {
    return utils::formatString(R"([{0} type="{1}" bubbles={2}])", utils::getClassName(typeid(*this)), mType,
                               mBubbles);
}

Event& Event::reset(internal::Key, std::string_view type, bool bubbles, std::any data) {
    mType.assign(type);  // keeps the string's capacity, so a pooled event stops allocating
    mBubbles = bubbles;
    mData = std::move(data);
    mTarget = mCurrentTarget = nullptr;
    mStopsPropagation = mStopsImmediatePropagation = false;
    return *this;
}

host::Ref<Event> Event::fromPool(internal::Key key, std::string_view type, bool bubbles, std::any data) {
    if (sEventPool.empty()) return host::make<Event>(type, bubbles, std::move(data));
    host::Ref<Event> event = std::move(sEventPool.back());
    sEventPool.pop_back();
    // Also clears the stop flags, which toPool leaves as they were.
    event->reset(key, type, bubbles, std::move(data));
    return event;
}

void Event::toPool(internal::Key, host::Ref<Event> event) {
    event->mTarget = event->mCurrentTarget = nullptr;
    // Dropped now, so a waiting event does not keep its old data alive. The caller must be done
    // with the event, as a later fromPool may hand it out again.
    event->mData.reset();
    sEventPool.push_back(std::move(event));
}

}  // namespace prism::events
