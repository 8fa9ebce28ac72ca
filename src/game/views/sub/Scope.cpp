/*
 * Pairs what is started on the framework with a release function pushed through onEnd(), and end()
 * runs those functions. The methods for tweens, clips, listeners and names first check whether the
 * same thing is already held, so repeated calls do not pile up releases. Dispatchers, tween
 * targets, clips and children are held by weak reference: the scope does not keep them alive, and
 * a release whose object is gone does nothing.
 */
#include "game/views/sub/Scope.h"

#include <algorithm>

#include "game/Assets_iPad.h"
#include "game/gameControl/ClearUnUsed.h"
#include "motion/MotionTween.h"
#include "prism/core/Prism.h"
#include "prism/display/DisplayObjectContainer.h"
#include "prism/display/MovieClip.h"
#include "prism/events/Event.h"
#include "prism/events/EventDispatcher.h"
#include "prism/extensions/tavro/AssetsLibrary.h"

namespace game::views::sub {

using prism::events::Event;
using prism::events::EventDispatcher;
using prism::events::Listener;

namespace {

// Looked up afresh at each use; it can be null, so both users test it.
prism::animation::Juggler* juggler() {
    return prism::core::Prism::currentJuggler();
}

// A clip the scope plays leaves the juggler; a completion listener on it can only be playOnce's.
void leaveJuggler(prism::display::MovieClip& clip) {
    clip.removeEventListeners(Event::COMPLETE);
    if (auto* running = juggler()) running->remove(&clip);
}

}  // namespace

void Scope::listen(EventDispatcher& on, std::string_view type, const Listener& what) {
    on.addEventListener(type, what);
    // The address alone does not identify a dispatcher, since a new object can reuse the memory of
    // a destroyed one; an expired entry therefore never matches.
    if (std::any_of(mHeard.begin(), mHeard.end(), [&](const Heard& heard) {
            return heard.on.address() == &on && !heard.on.expired() && heard.type == type &&
                   heard.what == what;
        }))
        return;
    mHeard.push_back({host::WeakRef<EventDispatcher>(&on), std::string(type), what});
    onEnd([heard = mHeard.back()] {
        if (const host::Ref<EventDispatcher> dispatcher = heard.on.lock())
            dispatcher->removeEventListener(heard.type, heard.what);
    });
}

void Scope::unlisten(EventDispatcher& on, std::string_view type, const Listener& what) {
    // The record in mHeard and its release stay, so listening again with the same three arguments
    // adds no second release.
    on.removeEventListener(type, what);
}

// Expired entries remain in the list until end() clears it; they are merely skipped in the
// comparison, so a new object at an old address is held anew.
bool Scope::firstHold(std::vector<host::WeakRef<host::RefCounted>>& held, host::RefCounted& object) {
    if (std::any_of(held.begin(), held.end(),
                    [&](const auto& one) { return one.address() == &object && !one.expired(); }))
        return false;
    held.emplace_back(&object);
    return true;
}

bool Scope::firstHold(const std::string& name) {
    if (std::find(mNamed.begin(), mNamed.end(), name) != mNamed.end()) return false;
    mNamed.push_back(name);
    return true;
}

void Scope::tween(const host::Ref<host::RefCounted>& target, double seconds, motion::core::Vars vars) {
    // The release works by target, so one is enough for all later tweens and waits on the same
    // object. It also stops tweens of that object that were started outside this scope.
    if (firstHold(mTweened, *target)) {
        onEnd([held = mTweened.back()] {
            if (const host::Ref<host::RefCounted> object = held.lock())
                motion::MotionTween::killTweensOf(object.get());
        });
    }
    motion::MotionTween::to(target, seconds, std::move(vars));
}

void Scope::wait(const host::Ref<host::RefCounted>& timer, double seconds, host::Callback step) {
    tween(timer, seconds, motion::core::Vars().onComplete(std::move(step)));
}

void Scope::playOnce(prism::display::MovieClip& clip) {
    // Stopping here when the clip is already in the juggler prevents a second completion listener.
    if (!joinJuggler(clip)) return;
    clip.addEventListener(Event::COMPLETE, prism::events::listener([](Event& event) {
                              if (auto* done = dynamic_cast<prism::display::MovieClip*>(event.target()))
                                  leaveJuggler(*done);
                          }));
}

void Scope::juggle(prism::display::MovieClip& clip) {
    joinJuggler(clip);
}

bool Scope::joinJuggler(prism::display::MovieClip& clip) {
    auto* running = juggler();
    if (!running || running->contains(&clip)) return false;
    running->add(&clip);
    // A clip that has completed can be played again and rejoins the juggler, but its first release
    // is still queued and serves for the replay too.
    if (firstHold(mPlayed, clip))
        onEnd([held = host::WeakRef<prism::display::MovieClip>(&clip)] {
            if (const auto clip = held.lock()) leaveJuggler(*clip);
        });
    return true;
}

void Scope::adopt(prism::display::DisplayObjectContainer& parent,
                  host::Ref<prism::display::DisplayObject> child) {
    // Registered before addChild(), so whatever the child starts in this scope while being added
    // is released before the child is removed.
    onEnd([held = host::WeakRef<prism::display::DisplayObject>(child.get())] {
        if (const auto object = held.lock()) object->removeFromParent();
    });
    parent.addChild(child);
}

void Scope::holdAtlas(std::string name) {
    if (!firstHold(name)) return;
    // Moving the name is possible here because firstHold() has stored its own copy.
    onEnd([name = std::move(name)] {
        // The running game's atlas must not name a disposed one.
        if (Assets_iPad::gameTextureAtlas &&
            Assets_iPad::gameTextureAtlas == prism::extensions::tavro::AssetsLibrary::getTexture(name))
            Assets_iPad::gameTextureAtlas = nullptr;
        gameControl::ClearUnUsed::disposeTexture(name);
    });
}

void Scope::holdBackground(std::string key) {
    if (!firstHold(key)) return;
    onEnd([key = std::move(key)] { gameControl::ClearUnUsed::removeFromDictionary(key); });
}

void Scope::end() {
    // Emptied before the releases run: a release that reaches this scope again (ending it, or starting
    // something in it) finds it consistent, and what it starts waits for the next end.
    std::vector<std::function<void()>> releases = std::move(mReleases);
    mReleases.clear();
    // The held lists must be emptied together with the releases: otherwise a reused scope would
    // take an object for already held and never register its release.
    mTweened.clear();
    mPlayed.clear();
    mNamed.clear();
    mHeard.clear();
    for (auto release = releases.rbegin(); release != releases.rend(); ++release) (*release)();
}

}  // namespace game::views::sub
