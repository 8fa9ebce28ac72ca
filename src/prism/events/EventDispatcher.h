#pragma once
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/core/Ref.h"
#include "prism/events/Event.h"
#include "prism/events/Internal.h"
#include "prism/events/Listener.h"

namespace prism::events {

// The base of every object that raises events. Listeners are kept per event type in the order they
// were added, each at most once per type.
//
// Re-entrancy: a listener may add and remove listeners, dispatch further events and change the display
// tree while a dispatch runs. A dispatch calls exactly the listeners its object had for the type when it
// reached that object: listeners added meanwhile wait for the next dispatch, and listeners removed
// meanwhile are still called in this one.
class EventDispatcher : public host::RefCounted {
public:
    EventDispatcher() = default;

    void addEventListener(std::string_view type, const Listener& listener);
    void removeEventListener(std::string_view type, const Listener& listener);
    // With an empty type: forgets every listener of every type.
    void removeEventListeners(std::string_view type = {});
    [[nodiscard]] bool hasEventListener(std::string_view type) const;

    // Sets the event's target to this object and calls the listeners: those of this object, or for a
    // bubbling event on a display object, those of this object and then of each of its ancestors until a
    // listener stops the propagation. A target the event already had is restored afterwards.
    // A non-bubbling event nobody here has ever listened for is not touched at all.
    void dispatchEvent(Event& event);
    // Dispatches a pooled event, and makes none when nobody can hear it (not bubbling, no listener).
    void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});

    // Calls this object's listeners for the event; true when a listener stopped the propagation.
    bool invokeEvent(internal::Key, Event& event);
    // Calls invokeEvent along this object and its ancestors, as they were when the dispatch began.
    void bubbleEvent(internal::Key, Event& event);
    static std::size_t spareBubbleChains(internal::Key) noexcept { return sBubbleChains.size(); }

protected:
    // The seam through which the display tree joins in: only display objects bubble, along
    // bubbleParent().
    virtual bool isDisplayObject() const noexcept { return false; }
    virtual EventDispatcher* bubbleParent() const noexcept { return nullptr; }
    // Called when hasEventListener(type) turns true (heard) or false, so that a subclass can keep
    // counts that let a walk skip what hears nothing.
    virtual void onHeardChanged(std::string_view /*type*/, bool /*heard*/) {}

private:
    using ListenerList = std::vector<Listener>;
    struct TypeHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view type) const noexcept {
            return std::hash<std::string_view>{}(type);
        }
    };
    // The listeners of one type. The list is shared with the dispatches that iterate it: its use count
    // beyond the entry's own reference is the number of dispatches running over it. Such a list is never
    // shortened; removal stores an edited copy in the entry instead. Any other list is edited in place,
    // so that adding and removing listeners allocates nothing once a type has been heard.
    struct ListenerEntry {
        bool dispatching() const noexcept { return listeners.use_count() > 1; }

        std::shared_ptr<ListenerList> listeners;
        // False once the type is forgotten: the entry keeps its storage for the next listener, but to
        // dispatchEvent the type is unknown again.
        bool registered = true;
    };
    using ListenerMap = std::unordered_map<std::string, ListenerEntry, TypeHash, std::equal_to<>>;
    using BubbleChain = std::vector<host::Ref<EventDispatcher>>;
    class BorrowedChain;
    class DispatchedList;

    // Null when the type never had a listener here.
    const ListenerEntry* entryFor(std::string_view type) const;
    ListenerEntry* entryFor(std::string_view type);
    // Tells onHeardChanged when the entry's listeners went from some to none or back.
    void reportHeard(std::string_view type, bool heardBefore, const ListenerEntry& entry);
    static void forget(ListenerEntry& entry);
    static std::shared_ptr<ListenerList> takeSpareList();

    // Null until the first listener is added; entries stay once made, also when their type is forgotten.
    std::unique_ptr<ListenerMap> mEventListeners;
    // Spare chains for bubbling: as many as bubbling dispatches were ever nested at once.
    static inline std::vector<BubbleChain> sBubbleChains;
    // Emptied lists with their capacity, for entries whose list a dispatch still iterates: as many as
    // such lists were ever held at once.
    static inline std::vector<std::shared_ptr<ListenerList>> sSpareLists;
};

}  // namespace prism::events
