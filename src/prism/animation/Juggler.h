#pragma once
#include <cstddef>
#include <initializer_list>
#include <memory_resource>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/core/Callback.h"
#include "host/core/Ref.h"
#include "prism/animation/DelayedCall.h"
#include "prism/animation/IAnimatable.h"
#include "prism/animation/Tween.h"
#include "prism/animation/TweenValue.h"
#include "prism/events/Event.h"
#include "prism/events/EventDispatcher.h"
#include "prism/events/Listener.h"

namespace prism::animation {

// Moves a list of animatable objects on by the same time, once per frame, in the order they were added.
//
// The list may change while it is being advanced: removal only empties a slot, and the pass closes the
// gaps as it goes. So an object may remove itself or others, add new ones or purge the juggler from
// inside its own advanceTime. Objects added during a pass wait for the next one; objects removed before
// their turn are not advanced.
//
// Tweens made by tween() come from their pool and go back to it when they finish; nobody outside holds
// them. Delayed calls made by delayCall() are new each time, since the caller may keep them.
//
// Slots hold their objects strongly (an object also stays alive for the whole of its own step), but a
// juggler never disposes what it holds.
class Juggler : public host::RefCounted, public IAnimatable {
public:
    Juggler();

    // Appends the object unless it is null or already held; listens for its removal request.
    void add(IAnimatable* object);
    // Lets the object go (its slot is closed up by the next pass); null or unknown objects are ignored.
    void remove(IAnimatable* object);
    [[nodiscard]] bool contains(const IAnimatable* object) const noexcept;
    // The number of objects held.
    [[nodiscard]] std::size_t numObjects() const noexcept { return mMembers.size(); }
    // Lets go every tween of that target.
    void removeTweens(const host::RefCounted* target);
    // Lets every object go at once; nothing is advanced, disposed or pooled.
    void purge();

    // Calls `call` with `args` once, `delay` seconds of this juggler's time from now; null for a null
    // call. The result is the caller's handle to cancel it (remove); kept past its last call it stays
    // inert, and never reaches a later call.
    host::Ref<DelayedCall> delayCall(host::Callback call, double delay, host::Arguments args = {});

    // Tweens the target over `time` seconds with a pooled tween, given by name:
    //   juggler->tween(sprite, 0.5, {{"x", 100}, {"alpha", 0}, {"transition", Transitions::EASE_OUT}});
    // Names of the tween's settings (delay, transition, repeatCount, onComplete, nextTween, ...) are
    // assigned to it; other names are target properties animated to the value (0 when it is not a
    // number). An unknown name raises ArgumentError "Invalid property: " + name and adds nothing.
    using Properties = std::initializer_list<std::pair<std::string_view, TweenValue>>;
    void tween(host::RefCounted* target, double time, Properties properties);

    void advanceTime(double time) override;
    // Total seconds passed to advanceTime since construction.
    double elapsedTime() const noexcept { return mElapsedTime; }

private:
    struct Slot {
        host::Ref<host::RefCounted> holder;  // null for an object that is not reference-counted
        IAnimatable* object = nullptr;       // null for a freed slot
        events::EventDispatcher* dispatcher = nullptr;  // the object, when it can ask to be removed
    };

    void letGo(Slot& slot);
    void onRemove(events::Event& event);
    void onPooledTweenComplete(events::Event& event);

    std::vector<Slot> mObjects;
    // The objects held, so that add and contains need no walk over a long list. Its nodes are recycled
    // by the pool resource, so objects coming and going cost no allocation once it is warm.
    std::pmr::unsynchronized_pool_resource mMemberNodes;
    std::pmr::unordered_set<const IAnimatable*> mMembers{&mMemberNodes};
    double mElapsedTime = 0;
    const events::Listener mOnRemove;
    const events::Listener mOnPooledTweenComplete;
};

}  // namespace prism::animation
