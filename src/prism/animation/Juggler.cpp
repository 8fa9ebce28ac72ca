#include "prism/animation/Juggler.h"

#include <algorithm>
#include <utility>

namespace prism::animation {

using events::Event;

Juggler::Juggler()
    : mOnRemove(events::listener(this, &Juggler::onRemove)),
      mOnPooledTweenComplete(events::listener(this, &Juggler::onPooledTweenComplete)) {}

bool Juggler::contains(const IAnimatable* object) const noexcept {
    return mMembers.contains(object);
}

void Juggler::add(IAnimatable* object) {
    if (!object || !mMembers.insert(object).second) return;
    // Whatever else the object is, a reference count or a dispatcher is reached through its dynamic type.
    auto* counted = dynamic_cast<host::RefCounted*>(object);
    auto* dispatcher = dynamic_cast<events::EventDispatcher*>(object);
    mObjects.push_back(Slot{host::Ref<host::RefCounted>(counted), object, dispatcher});
    if (dispatcher) dispatcher->addEventListener(Event::REMOVE_FROM_JUGGLER, mOnRemove);
}

void Juggler::remove(IAnimatable* object) {
    if (!object) return;
    if (auto* dispatcher = dynamic_cast<events::EventDispatcher*>(object))
        dispatcher->removeEventListener(Event::REMOVE_FROM_JUGGLER, mOnRemove);
    if (!mMembers.erase(object)) return;
    *std::find_if(mObjects.begin(), mObjects.end(), [object](const Slot& slot) { return slot.object == object; }) =
        Slot{};
}

void Juggler::letGo(Slot& slot) {
    mMembers.erase(slot.object);
    if (slot.dispatcher) slot.dispatcher->removeEventListener(Event::REMOVE_FROM_JUGGLER, mOnRemove);
    slot = Slot{};
}

void Juggler::removeTweens(const host::RefCounted* target) {
    if (!target) return;
    for (auto slot = mObjects.rbegin(); slot != mObjects.rend(); ++slot) {
        const auto* tween = dynamic_cast<const Tween*>(slot->object);
        if (tween && tween->target() == target) letGo(*slot);
    }
}

void Juggler::purge() {
    for (auto slot = mObjects.rbegin(); slot != mObjects.rend(); ++slot) letGo(*slot);
}

void Juggler::advanceTime(double time) {
    const std::size_t entryLength = mObjects.size();
    mElapsedTime += time;
    if (entryLength == 0) return;

    std::size_t cursor = 0;
    std::size_t i = 0;
    // The bound is read again each turn only so that a pass nested inside an object's step (which
    // compacts the list under this one) cannot walk past the end.
    for (; i < entryLength && i < mObjects.size(); ++i) {
        if (!mObjects[i].object) continue;
        // Shifted before the step, so an object that removes itself or another finds the list as it is.
        if (cursor != i) mObjects[cursor] = std::exchange(mObjects[i], Slot{});
        const host::Ref<host::RefCounted> holder = mObjects[cursor].holder;
        mObjects[cursor].object->advanceTime(time);
        ++cursor;
    }
    if (cursor == i) return;

    // Objects appended during the pass close up behind the survivors, keeping their order.
    for (std::size_t j = entryLength; j < mObjects.size(); ++j)
        mObjects[cursor++] = std::exchange(mObjects[j], Slot{});
    mObjects.resize(cursor);
}

host::Ref<DelayedCall> Juggler::delayCall(host::Callback call, double delay, host::Arguments args) {
    if (!call) return nullptr;
    auto delayedCall = host::make<DelayedCall>(std::move(call), delay, std::move(args));
    add(delayedCall.get());
    return delayedCall;
}

void Juggler::tween(host::RefCounted* target, double time, Properties properties) {
    const host::Ref<Tween> tween = Tween::fromPool(internal::key(), target, time);
    for (const auto& [name, value] : properties) {
        if (tween->assignSetting(name, value)) continue;
        // Without a target no name is a property: this raises the unknown-property error.
        if (!target) host::PropertyTable::empty().require(name);
        tween->animate(name, value.numberOrZero());
    }
    // Registered before add's listener, so a finished tween is pooled first and then let go.
    tween->addEventListener(Event::REMOVE_FROM_JUGGLER, mOnPooledTweenComplete);
    add(tween.get());
}

void Juggler::onPooledTweenComplete(Event& event) {
    Tween::toPool(internal::key(), host::Ref<Tween>(dynamic_cast<Tween*>(event.target())));
}

void Juggler::onRemove(Event& event) {
    // Removal may drop the last hold on the target before this listener is done with it.
    const host::Ref<host::RefCounted> target(event.target());
    auto* object = dynamic_cast<IAnimatable*>(event.target());
    remove(object);
    // A finished tween hands over to its successor in this juggler.
    if (const auto* tween = dynamic_cast<const Tween*>(object); tween && tween->isComplete())
        add(tween->nextTween().get());
}

}  // namespace prism::animation
