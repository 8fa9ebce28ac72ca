#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Callback.h"
#include "host/core/InlineVector.h"
#include "host/core/PropertyTable.h"
#include "host/core/Ref.h"
#include "prism/animation/AnimationCallback.h"
#include "prism/animation/IAnimatable.h"
#include "prism/animation/Transitions.h"
#include "prism/animation/TweenValue.h"
#include "prism/events/EventDispatcher.h"
#include "prism/events/Internal.h"

namespace prism::animation {

// Moves numeric properties of an object from their values at its first step to given end values over a
// cycle time, shaped by a transition. Optional: a start delay, repeated cycles with a pause between them
// and every second one reversed, rounding to whole numbers, callbacks at start, update, repeat and
// completion, and a successor that a juggler starts when this tween completes.
//
// A tween moves only when a juggler (or anyone) calls advanceTime. When it completes it dispatches
// Event::REMOVE_FROM_JUGGLER, so a juggler lets it go and adds its next tween.
//
// Properties are resolved by name once, in animate; an unknown name is an error there and then. The
// tween holds its target, its callbacks and their receivers until reset, toPool or its destruction.
class Tween : public events::EventDispatcher, public IAnimatable {
public:
    Tween(host::RefCounted* target, double time, std::string_view transition = Transitions::LINEAR);
    Tween(host::RefCounted* target, double time, TransitionFunc transition);

    // Back to the start state for a new target and time, with no callbacks; nextTween stays.
    Tween& reset(host::RefCounted* target, double time, std::string_view transition = Transitions::LINEAR);
    Tween& reset(host::RefCounted* target, double time, TransitionFunc transition);

    // Animates the property towards `targetValue`, starting from its value at the tween's first step.
    // Does nothing without a target; ArgumentError "Invalid property: " + name when the target lacks it.
    void animate(std::string_view property, double targetValue);
    void scaleTo(double factor);
    void moveTo(double x, double y);
    void fadeTo(double alpha);

    void advanceTime(double time) override;

    // Assigns the setting of that name (delay, transition, onComplete, nextTween, ...), as Juggler::tween
    // does with the names it is given. False when the tween has no member of that name; TypeError when
    // the member cannot be assigned or not with a value of that kind.
    bool assignSetting(std::string_view name, const TweenValue& value);

    bool isComplete() const noexcept { return mCurrentTime >= mTotalTime && mRepeatCount == 1; }
    host::RefCounted* target() const noexcept { return mTarget.get(); }
    double totalTime() const noexcept { return mTotalTime; }
    // Negative while the delay or a pause between cycles runs.
    double currentTime() const noexcept { return mCurrentTime; }

    // "custom" when the transition was given as a function.
    const std::string& transition() const noexcept { return mTransitionName; }
    // Looks the name up; ArgumentError when it is not registered (the name is kept, the function dropped).
    void setTransition(std::string_view name);
    const TransitionFunc& transitionFunc() const noexcept { return mTransitionFunc; }
    void setTransitionFunc(TransitionFunc function);

    double delay() const noexcept { return mDelay; }
    // Moves the current time by the change, so the tween waits the new delay from where it stands.
    void setDelay(double delay) noexcept;
    // Cycles still to run: 1 this one only, 0 for ever, more than 1 that many.
    int repeatCount() const noexcept { return mRepeatCount; }
    void setRepeatCount(int count) noexcept { mRepeatCount = count; }
    double repeatDelay() const noexcept { return mRepeatDelay; }
    void setRepeatDelay(double delay) noexcept { mRepeatDelay = delay; }
    // Every cycle with an odd index runs backwards.
    bool reverse() const noexcept { return mReverse; }
    void setReverse(bool reverse) noexcept { mReverse = reverse; }
    bool roundToInt() const noexcept { return mRoundToInt; }
    void setRoundToInt(bool roundToInt) noexcept { mRoundToInt = roundToInt; }

    const host::Callback& onStart() const noexcept { return mOnStart.function(); }
    void setOnStart(host::Callback function) noexcept { mOnStart.setFunction(std::move(function)); }
    const host::Callback& onUpdate() const noexcept { return mOnUpdate.function(); }
    void setOnUpdate(host::Callback function) noexcept { mOnUpdate.setFunction(std::move(function)); }
    const host::Callback& onRepeat() const noexcept { return mOnRepeat.function(); }
    void setOnRepeat(host::Callback function) noexcept { mOnRepeat.setFunction(std::move(function)); }
    const host::Callback& onComplete() const noexcept { return mOnComplete.function(); }
    void setOnComplete(host::Callback function) noexcept { mOnComplete.setFunction(std::move(function)); }
    const host::Arguments& onStartArgs() const noexcept { return mOnStart.arguments(); }
    void setOnStartArgs(host::Arguments args) { mOnStart.setArguments(std::move(args)); }
    const host::Arguments& onUpdateArgs() const noexcept { return mOnUpdate.arguments(); }
    void setOnUpdateArgs(host::Arguments args) { mOnUpdate.setArguments(std::move(args)); }
    const host::Arguments& onRepeatArgs() const noexcept { return mOnRepeat.arguments(); }
    void setOnRepeatArgs(host::Arguments args) { mOnRepeat.setArguments(std::move(args)); }
    const host::Arguments& onCompleteArgs() const noexcept { return mOnComplete.arguments(); }
    void setOnCompleteArgs(host::Arguments args) { mOnComplete.setArguments(std::move(args)); }

    const host::Ref<Tween>& nextTween() const noexcept { return mNextTween; }
    void setNextTween(host::Ref<Tween> tween) noexcept { mNextTween = std::move(tween); }

    // A spare tween reset to the arguments, with no next tween (a stale successor must never start), or
    // a new one when there is none.
    [[nodiscard]] static host::Ref<Tween> fromPool(internal::Key, host::RefCounted* target, double time,
                                                   std::string_view transition = Transitions::LINEAR);
    // Drops the tween's target, transition function, callbacks and listeners, and keeps it for reuse.
    static void toPool(internal::Key, host::Ref<Tween> tween);

private:
    struct AnimatedProperty {
        const host::PropertyTable::Property* property;
        double startValue;  // NaN until the first step reads it
        double endValue;
        double change;  // endValue - startValue, computed when the start value is read
    };

    void resetState(host::RefCounted* target, double time);
    // Keeps the function and, when it holds a plain function, that function's address.
    void storeTransition(TransitionFunc function);
    void clearCallbacks() noexcept;
    // One cycle's worth of `time`; returns what is left over past the end of the cycle.
    double step(double time);
    // The property writes and onUpdate of a step that has moved the current time.
    void render();
    void writeProperties(double ratio, bool reversed);

    // What every step reads comes first, on as few cache lines as possible: a frame of many tweens
    // walks them all. The property records are held inline (most tweens move one or two properties),
    // not in a heap block of their own.
    host::Ref<host::RefCounted> mTarget;
    // The plain function mTransitionFunc holds (every registered transition is one), called without
    // the std::function; null for other callables.
    double (*mTransitionPointer)(double) = nullptr;
    host::InlineVector<AnimatedProperty, 2> mProperties;
    double mTotalTime = 0;
    double mCurrentTime = 0;
    int mRepeatCount = 1;
    int mCurrentCycle = -1;
    // Counts resets, so a step can tell that a callback gave the tween a new life.
    std::uint32_t mLife = 0;
    bool mRoundToInt = false;
    bool mReverse = false;
    AnimationCallback mOnUpdate;

    TransitionFunc mTransitionFunc;
    std::string mTransitionName;
    AnimationCallback mOnStart;
    AnimationCallback mOnRepeat;
    AnimationCallback mOnComplete;
    double mDelay = 0;
    double mRepeatDelay = 0;
    host::Ref<Tween> mNextTween;

    // Never trimmed: it holds as many tweens as were ever given back while none was taken.
    static inline std::vector<host::Ref<Tween>> sTweenPool;
};

}  // namespace prism::animation
