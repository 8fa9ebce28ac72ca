#pragma once
#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"
#include "prism/events/Internal.h"

namespace prism::events {

class EventDispatcher;

// The record handed to listeners. Events raised often come from a pool (fromPool/toPool) instead of
// being made anew; the application's own event classes derive from this one.
class Event : public host::RefCounted {
public:
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view FLATTEN = "flatten";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view GPU_CONTEXT_CREATE = "gpuContextCreate";
    static constexpr std::string_view ROOT_CREATED = "rootCreated";
    static constexpr std::string_view REMOVE_FROM_JUGGLER = "removeFromJuggler";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view CANCEL = "cancel";
    static constexpr std::string_view SCROLL = "scroll";
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view SELECT = "select";

    explicit Event(std::string_view type, bool bubbles = false, std::any data = {});

    // Lets the current object's remaining listeners run, then ends the bubbling.
    void stopPropagation() noexcept { mStopsPropagation = true; }
    // Ends the dispatch after the running listener.
    void stopImmediatePropagation() noexcept { mStopsPropagation = mStopsImmediatePropagation = true; }

    // [Event type="added" bubbles=false], with the class name of the actual event.
    virtual std::string toString() const;

    bool bubbles() const noexcept { return mBubbles; }
    EventDispatcher* target() const noexcept { return mTarget; }
    EventDispatcher* currentTarget() const noexcept { return mCurrentTarget; }
    const std::string& type() const noexcept { return mType; }
    // Empty means null.
    const std::any& data() const noexcept { return mData; }

    void setTarget(internal::Key, EventDispatcher* target) noexcept { mTarget = target; }
    void setCurrentTarget(internal::Key, EventDispatcher* currentTarget) noexcept {
        mCurrentTarget = currentTarget;
    }
    void setData(internal::Key, std::any data) noexcept { mData = std::move(data); }
    bool stopsPropagation(internal::Key) const noexcept { return mStopsPropagation; }
    bool stopsImmediatePropagation(internal::Key) const noexcept { return mStopsImmediatePropagation; }

    // Makes the event as new: type, bubbles and data as given, no targets, no stop flags.
    Event& reset(internal::Key, std::string_view type, bool bubbles = false, std::any data = {});

    // A spare event reset to the arguments, or a new one when the pool is empty.
    [[nodiscard]] static host::Ref<Event> fromPool(internal::Key, std::string_view type, bool bubbles = false,
                                                   std::any data = {});
    // Clears the targets and the data (the stop flags wait for the next reset) and keeps the event for reuse.
    static void toPool(internal::Key, host::Ref<Event> event);
    static std::size_t poolSize(internal::Key) noexcept { return sEventPool.size(); }

private:
    EventDispatcher* mTarget = nullptr;
    EventDispatcher* mCurrentTarget = nullptr;
    std::string mType;
    bool mBubbles;
    bool mStopsPropagation = false;
    bool mStopsImmediatePropagation = false;
    std::any mData;

    // Never trimmed: it holds as many events as were ever given back while none was taken.
    static inline std::vector<host::Ref<Event>> sEventPool;
};

}  // namespace prism::events
