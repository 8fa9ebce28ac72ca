#include "prism/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "prism/animation/Messages.h"
#include "prism/events/Event.h"

namespace prism::animation {

namespace {

// A cycle never takes less, so a ratio is always defined.
constexpr double kMinimumTime = 0.0001;

std::string withName(std::string_view message, std::string_view name) {
    return std::string(message).append(name);
}

// Assigns a setting through its setter, with the value as the setting takes it.
template <class Value, auto Setter>
void assignAs(Tween& tween, const TweenValue& value, std::string_view name) {
    (tween.*Setter)(value.as<Value>(name));
}

}  // namespace

Tween::Tween(host::RefCounted* target, double time, std::string_view transition) {
    reset(target, time, transition);
}

Tween::Tween(host::RefCounted* target, double time, TransitionFunc transition) {
    reset(target, time, std::move(transition));
}

void Tween::resetState(host::RefCounted* target, double time) {
    ++mLife;
    mTarget = target;
    mCurrentTime = 0;
    mTotalTime = std::max(kMinimumTime, time);
    mDelay = mRepeatDelay = 0;
    clearCallbacks();
    mRoundToInt = false;
    mRepeatCount = 1;
    mReverse = false;
    mCurrentCycle = -1;
}

Tween& Tween::reset(host::RefCounted* target, double time, std::string_view transition) {
    resetState(target, time);
    setTransition(transition);
    mProperties.clear();
    return *this;
}

Tween& Tween::reset(host::RefCounted* target, double time, TransitionFunc transition) {
    resetState(target, time);
    if (!transition) throw host::ArgumentError(std::string(messages::TRANSITION_KIND));
    setTransitionFunc(std::move(transition));
    mProperties.clear();
    return *this;
}

void Tween::clearCallbacks() noexcept {
    mOnStart.clear();
    mOnUpdate.clear();
    mOnRepeat.clear();
    mOnComplete.clear();
}

void Tween::setTransition(std::string_view name) {
    mTransitionName = name;
    storeTransition(Transitions::getTransition(name));
    if (!mTransitionFunc) throw host::ArgumentError(withName(messages::INVALID_TRANSITION, name));
}

void Tween::setTransitionFunc(TransitionFunc function) {
    mTransitionName = "custom";
    storeTransition(std::move(function));
}

void Tween::storeTransition(TransitionFunc function) {
    mTransitionFunc = std::move(function);
    double (*const* pointer)(double) = mTransitionFunc.target<double (*)(double)>();
    mTransitionPointer = pointer ? *pointer : nullptr;
}

void Tween::setDelay(double delay) noexcept {
    mCurrentTime = mCurrentTime + mDelay - delay;
    mDelay = delay;
}

void Tween::animate(std::string_view property, double targetValue) {
    if (!mTarget) return;
    const host::PropertyTable::Property& resolved = mTarget->propertyTable().require(property);
    const double unread = std::numeric_limits<double>::quiet_NaN();
    mProperties.push_back({&resolved, unread, targetValue, unread});
}

void Tween::scaleTo(double factor) {
    animate("scaleX", factor);
    animate("scaleY", factor);
}

void Tween::moveTo(double x, double y) {
    animate("x", x);
    animate("y", y);
}

void Tween::fadeTo(double alpha) {
    animate("alpha", alpha);
}

void Tween::advanceTime(double time) {
    // Most steps stay inside a running cycle: nothing to start, repeat, complete or carry over.
    const double nextTime = mCurrentTime + time;
    if (time > 0 && mCurrentTime > 0 && time <= mTotalTime - mCurrentTime && nextTime < mTotalTime) {
        mCurrentTime = nextTime;
        render();
        return;
    }
    // Time left over past a cycle's end goes on to the next cycle. A loop, not recursion: a tiny
    // repeating tween after a long pause crosses very many boundaries in one step. A callback that
    // resets or recycles the tween ends the step: the old life's time is not the new one's.
    const std::uint32_t life = mLife;
    do time = step(time);
    while (time != 0 && !std::isnan(time) && mLife == life);
}

double Tween::step(double time) {
    if (time == 0 || (mRepeatCount == 1 && mCurrentTime == mTotalTime)) return 0;

    const double previousTime = mCurrentTime;
    const double restTime = mTotalTime - previousTime;
    const double carryOverTime = time > restTime ? time - restTime : 0.0;
    mCurrentTime = std::min(previousTime + time, mTotalTime);
    if (mCurrentTime <= 0) return 0;  // still inside the delay or a pause between cycles

    if (mCurrentCycle < 0 && previousTime <= 0 && mCurrentTime > 0) {
        ++mCurrentCycle;
        mOnStart();
    }

    render();

    if (previousTime < mTotalTime && mCurrentTime >= mTotalTime) {
        if (mRepeatCount == 0 || mRepeatCount > 1) {
            mCurrentTime = -mRepeatDelay;
            ++mCurrentCycle;
            if (mRepeatCount > 1) --mRepeatCount;
            mOnRepeat();
        } else {
            // Taken before the dispatch: a listener that resets or pools the tween does not change which
            // callback runs, nor with what.
            const AnimationCallback onComplete = mOnComplete;
            dispatchEventWith(events::Event::REMOVE_FROM_JUGGLER);
            onComplete();
        }
    }
    return carryOverTime;
}

void Tween::render() {
    writeProperties(mCurrentTime / mTotalTime, mReverse && mCurrentCycle % 2 == 1);
    mOnUpdate();
}

void Tween::writeProperties(double ratio, bool reversed) {
    // A pooled tween has given up its target and moves nothing.
    if (!mTarget || mProperties.empty()) return;
    if (!mTransitionPointer && !mTransitionFunc)
        throw host::IllegalOperationError(std::string(messages::MISSING_TRANSITION));
    const double linear = reversed ? 1.0 - ratio : ratio;
    // The linear transition is the ratio itself.
    const double progress = mTransitionPointer == &Transitions::linear ? linear
                            : mTransitionPointer                       ? mTransitionPointer(linear)
                                                                       : mTransitionFunc(linear);
    // Setters are the target's own code: held and walked so that one that changes this tween (adds a
    // property, gives it a new target) cannot pull the ground from under the walk.
    const host::Ref<host::RefCounted> target = mTarget;
    const std::uint32_t life = mLife;
    for (std::size_t i = 0; i < mProperties.size() && mLife == life; ++i) {
        AnimatedProperty& animated = mProperties[i];
        if (std::isnan(animated.startValue)) {
            animated.startValue = animated.property->get(*target);
            animated.change = animated.endValue - animated.startValue;
        }
        double value = animated.startValue + progress * animated.change;
        if (mRoundToInt) value = std::floor(value + 0.5);  // halves go up: -2.5 becomes -2
        animated.property->set(*target, value);
    }
}

bool Tween::assignSetting(std::string_view name, const TweenValue& value) {
    struct Setting {
        std::string_view name;
        void (*assign)(Tween&, const TweenValue&, std::string_view);
    };
    static constexpr Setting settings[] = {
        {"delay", &assignAs<double, &Tween::setDelay>},
        {"repeatCount",
         [](Tween& t, const TweenValue& v, std::string_view n) { t.setRepeatCount(host::toInt32(v.as<double>(n))); }},
        {"repeatDelay", &assignAs<double, &Tween::setRepeatDelay>},
        {"reverse", &assignAs<bool, &Tween::setReverse>},
        {"roundToInt", &assignAs<bool, &Tween::setRoundToInt>},
        {"transition", &assignAs<std::string, &Tween::setTransition>},
        {"transitionFunc", &assignAs<TransitionFunc, &Tween::setTransitionFunc>},
        {"onStart", &assignAs<host::Callback, &Tween::setOnStart>},
        {"onUpdate", &assignAs<host::Callback, &Tween::setOnUpdate>},
        {"onRepeat", &assignAs<host::Callback, &Tween::setOnRepeat>},
        {"onComplete", &assignAs<host::Callback, &Tween::setOnComplete>},
        {"onStartArgs", &assignAs<host::Arguments, &Tween::setOnStartArgs>},
        {"onUpdateArgs", &assignAs<host::Arguments, &Tween::setOnUpdateArgs>},
        {"onRepeatArgs", &assignAs<host::Arguments, &Tween::setOnRepeatArgs>},
        {"onCompleteArgs", &assignAs<host::Arguments, &Tween::setOnCompleteArgs>},
        {"nextTween", &assignAs<host::Ref<Tween>, &Tween::setNextTween>},
    };
    // Members that exist but take no value: operations and read-only accessors.
    static constexpr std::string_view fixedMembers[] = {"reset",      "animate",     "scaleTo",   "moveTo",
                                                        "fadeTo",     "advanceTime", "isComplete", "target",
                                                        "totalTime",  "currentTime"};

    for (const Setting& setting : settings) {
        if (setting.name != name) continue;
        setting.assign(*this, value, name);
        return true;
    }
    if (std::find(std::begin(fixedMembers), std::end(fixedMembers), name) != std::end(fixedMembers))
        throw host::TypeError(withName(messages::UNASSIGNABLE_SETTING, name));
    return false;
}

host::Ref<Tween> Tween::fromPool(internal::Key, host::RefCounted* target, double time,
                                 std::string_view transition) {
    if (sTweenPool.empty()) return host::make<Tween>(target, time, transition);
    host::Ref<Tween> tween = std::move(sTweenPool.back());
    sTweenPool.pop_back();
    tween->mNextTween = nullptr;
    tween->reset(target, time, transition);
    return tween;
}

void Tween::toPool(internal::Key, host::Ref<Tween> tween) {
    tween->clearCallbacks();
    tween->mTarget = nullptr;
    tween->storeTransition(nullptr);
    tween->removeEventListeners();
    sTweenPool.push_back(std::move(tween));
}

}  // namespace prism::animation
