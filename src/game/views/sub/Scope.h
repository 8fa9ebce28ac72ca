#pragma once
// What one screen of the game has started, released together when the screen ends.
//
// A screen (a game page, the whole open game, the menu's home screen or a sub-menu) starts its
// listeners, tweens, waits, juggler entries, atlases and cached backgrounds through its scope instead of
// on the framework directly. Ending the scope releases them, newest first: listeners come off, tweens
// (and with them the waits) of every target the scope moved stop without their completions, clips leave
// the juggler, atlases are disposed and cached backgrounds dropped. So a screen's teardown is one call,
// and nothing it started can outlive it or call back into it.
//
// Waits keep the tween engine's overwrite rule: a wait is a tween of a target with only a completion,
// so a later tween of the same target stops it (the paged games rely on that: a page's slide ends the
// pacing of its items).
//
// A scope can be used again after it ended; ending an empty scope does nothing, and a scope ends when it
// is destroyed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Callback.h"
#include "host/core/Ref.h"
#include "motion/core/Vars.h"
#include "prism/events/Listener.h"

namespace prism::display {
class MovieClip;
}
namespace prism::events {
class EventDispatcher;
}

namespace game::views::sub {

class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { end(); }

    // `on` hears `type` with `what` until the scope ends (or until unlisten).
    void listen(prism::events::EventDispatcher& on, std::string_view type,
                const prism::events::Listener& what);
    // Stops one listener early (a listener that answers once); the scope forgets nothing by it.
    static void unlisten(prism::events::EventDispatcher& on, std::string_view type,
                         const prism::events::Listener& what);

    // A MotionTween of `target`; when the scope ends, every tween of the target stops.
    void tween(const host::Ref<host::RefCounted>& target, double seconds, motion::core::Vars vars);
    // Calls `step` after `seconds`, timed by a tween of `timer` with only a completion.
    void wait(const host::Ref<host::RefCounted>& timer, double seconds, host::Callback step);

    // Plays `clip` once through the current juggler: it leaves the juggler when it completes or when the
    // scope ends. A second call while it plays changes nothing.
    void playOnce(prism::display::MovieClip& clip);

    // The texture library's atlas `name` is disposed when the scope ends (and stops being the running
    // game's atlas if it was).
    void holdAtlas(std::string name);
    // The bitmap catalogue's entry `key` is dropped when the scope ends.
    void holdBackground(std::string key);

    // Releases everything, newest first.
    void end();
    bool empty() const noexcept { return mReleases.empty(); }

private:
    void onEnd(std::function<void()> release) { mReleases.push_back(std::move(release)); }
    // True the first time `object` (or `name`) is held in `held`: a target moved twice, a clip played
    // twice, a listener added twice or a picture held twice is released once, so a long-lived scope stays the
    // same size.
    static bool firstHold(std::vector<host::WeakRef<host::RefCounted>>& held, host::RefCounted& object);
    bool firstHold(const std::string& name);

    std::vector<std::function<void()>> mReleases;
    std::vector<host::WeakRef<host::RefCounted>> mTweened;
    std::vector<host::WeakRef<host::RefCounted>> mPlayed;
    std::vector<std::string> mNamed;
    struct Heard {
        host::WeakRef<prism::events::EventDispatcher> on;
        std::string type;
        prism::events::Listener what;
    };
    std::vector<Heard> mHeard;
};

}  // namespace game::views::sub
