/*
 * Creates, initialises and stops property tweens, and lists them in the engine's master list, a
 * table from each target to a shared array of its tweens. Creation runs through to(), which checks
 * the keys, builds the tween, lists it and only then may render it; from() and delayedCall() just
 * prepare a record for it. init() turns the record into property entries of start and change,
 * while killVars() takes entries out and can remember their names for a later init(). A stopped
 * tween may stay in its array with gc set, so walks over the array skip such entries.
 */
#include "motion/MotionTween.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "host/core/Error.h"
#include "host/core/Numbers.h"
#include "motion/core/MotionEngine.h"

namespace motion {

using core::MotionEngine;

namespace {

// Keys that steer a tween and are never tweened as properties.
constexpr std::array<std::string_view, 35> kReservedProps = {"ease",
                                                             "delay",
                                                             "overwrite",
                                                             "onComplete",
                                                             "onCompleteParams",
                                                             "useFrames",
                                                             "runBackwards",
                                                             "startAt",
                                                             "onUpdate",
                                                             "onUpdateParams",
                                                             "onStart",
                                                             "onStartParams",
                                                             "onInit",
                                                             "onInitParams",
                                                             "onReverseComplete",
                                                             "onReverseCompleteParams",
                                                             "onRepeat",
                                                             "onRepeatParams",
                                                             "proxiedEase",
                                                             "easeParams",
                                                             "yoyo",
                                                             "onCompleteListener",
                                                             "onUpdateListener",
                                                             "onStartListener",
                                                             "onReverseCompleteListener",
                                                             "onRepeatListener",
                                                             "orientToBezier",
                                                             "timeScale",
                                                             "immediateRender",
                                                             "repeat",
                                                             "repeatDelay",
                                                             "timeline",
                                                             "data",
                                                             "paused",
                                                             "reversed"};

// "timeScale" steers the tween itself unless the target is a tween or timeline, whose own scale it then is.
bool isTweenedProperty(const host::RefCounted& target, std::string_view key) {
    // Decided before the list is searched, since "timeScale" is in it too and would come out as
    // reserved for every target.
    if (key == "timeScale") return dynamic_cast<const core::MotionCore*>(&target) != nullptr;
    return std::find(kReservedProps.begin(), kReservedProps.end(), key) == kReservedProps.end();
}

MotionTween& asTween(const host::Ref<core::MotionCore>& entry) {
    // Only tweens list themselves under their targets.
    return static_cast<MotionTween&>(*entry);
}

}  // namespace

host::Ref<MotionTween> MotionTween::to(host::Ref<host::RefCounted> target, double duration, Vars vars) {
    if (!target) throw host::Error("Cannot tween a null object.");
    vars = vars.unwrapped();
    // The keys are checked before construction because the base constructor already inserts the
    // tween into its timeline; an unknown key must raise its error while there is nothing to undo.
    for (const auto& [key, value] : vars)
        if (isTweenedProperty(*target, key)) target->propertyTable().require(key);
    // The private Key keeps construction inside this class although host::make needs a public
    // constructor.
    auto tween = host::make<MotionTween>(Key(), std::move(target), duration, std::move(vars));
    // Registration and the first render run user code, so they wait until the tween is fully built.
    tween->registerWithTarget();
    // MotionCore sets active for a tween with no duration and no delay, unless "immediateRender"
    // is given as false. That is why a delayedCall with delay 0 does not run its function inside
    // this call.
    if (tween->active || tween->vars["immediateRender"].isTruthy()) tween->renderTime(0, false, true);
    return tween;
}

host::Ref<MotionTween> MotionTween::from(host::Ref<host::RefCounted> target, double duration, Vars vars) {
    vars = vars.unwrapped();
    vars.set("runBackwards", true);
    // init() swaps the two ends, so without a render now the target would keep showing its present
    // values until the tween's first timed render. A value the caller gave, even false, is kept.
    if (!vars.has("immediateRender")) vars.set("immediateRender", true);
    return to(std::move(target), duration, std::move(vars));
}

host::Ref<MotionTween> MotionTween::delayedCall(double delay, host::Callback function,
                                                host::Arguments arguments, bool useFrames) {
    // Read before `function` is moved into the record below.
    host::Ref<host::RefCounted> target(function.identity());
    Vars vars;
    // Duration 0 makes the call due as soon as the delay is over. Overwrite 0 lets several calls
    // of one function wait side by side, where mode 1 would have each new call cancel the earlier
    // ones.
    vars.set("delay", delay)
        .set("onComplete", std::move(function))
        .set("onCompleteParams", std::move(arguments))
        .set("immediateRender", false)
        .set("useFrames", useFrames)
        .set("overwrite", 0);
    return to(std::move(target), 0, std::move(vars));
}

void MotionTween::killTweensOf(const host::RefCounted* target, bool complete, const Vars* vars) {
    auto& table = MotionEngine::instance().masterList();
    const auto found = table.find(target);
    if (found == table.end()) return;
    // Callbacks may append to this array or point the target at a new one; the walk stays on this one.
    const std::shared_ptr<MotionEngine::TweenArray> walked = found->second;
    // Counting down from the size at the start means that tweens appended by a callback are not
    // visited, and the remaining indices stay valid.
    for (std::size_t i = walked->size(); i-- > 0;) {
        // Held by a reference of its own, since an append during a callback can move the array's
        // slots and stopping the tween can drop its timeline's hold on it.
        const host::Ref<MotionTween> tween(&asTween((*walked)[i]));
        if (tween->gc) continue;
        if (complete) tween->complete(false, false);
        if (vars) tween->killVars(*vars);
        // An empty _props means "nothing left" only after init(). A waiting tween of x and y that
        // loses x has no entries yet; it must stay enabled so that init() can build both, drop x
        // and run y.
        if (!vars || (tween->_props.empty() && tween->initted)) tween->setEnabled(false, false);
    }
    // With `vars`, some tweens may live on, so the array has to stay in the table.
    if (vars) return;
    // A completion callback that tweened the target again left a new array: that tween stays listed.
    const auto current = table.find(target);
    if (current != table.end() && current->second == walked) table.erase(current);
}

void MotionTween::killDelayedCallsTo(const host::Callback& function, bool complete, const Vars* vars) {
    killTweensOf(function.identity(), complete, vars);
}

MotionTween::MotionTween(Key, host::Ref<host::RefCounted> target, double duration, Vars vars)
    : PropertyTween(duration, std::move(vars), MotionEngine::instance().defaultEase),
      target(std::move(target)) {
    // For such a target "timeScale" is the value to tween towards, so the tween drops the scale
    // MotionCore took from the record and runs at normal speed.
    if (dynamic_cast<core::MotionCore*>(this->target.get()) && this->vars["timeScale"].isTruthy())
        cachedTimeScale = 1;
    const double overwrite = this->vars["overwrite"].toNumber();
    // Written as a negated comparison so that NaN also falls back to the engine's mode. For
    // example, 0 and 1 are kept, while 2 and -1 give overwriteMode.
    _overwrite = !(overwrite > -1) || overwrite > 1 ? MotionEngine::instance().overwriteMode
                                                    : host::toInt32(overwrite);
}

void MotionTween::registerWithTarget() {
    auto& table = MotionEngine::instance().masterList();
    auto& tweens = table[target.get()];
    if (tweens && _overwrite == 1) {
        const std::shared_ptr<MotionEngine::TweenArray> overwritten = std::move(tweens);
        for (const auto& tween : *overwritten)
            if (!tween->gc) tween->setEnabled(false, false);
        // A new array, not the old one emptied: killTweensOf may be walking the old one further up
        // the call stack, and it compares the pointers to see that the target was tweened again.
        table[target.get()] =
            std::make_shared<MotionEngine::TweenArray>(1, host::Ref<core::MotionCore>(this));
    } else if (tweens) {
        // Any mode other than 1 only appends here and stops nothing.
        tweens->emplace_back(this);
    } else {
        tweens = std::make_shared<MotionEngine::TweenArray>(1, host::Ref<core::MotionCore>(this));
    }
}

bool MotionTween::setEnabled(bool enabled, bool ignoreTimeline) {
    if (enabled) {
        // Applies no overwrite rule, unlike registerWithTarget(): a tween that is enabled again
        // leaves the target's other tweens running. The search keeps it from being listed twice.
        auto& tweens = MotionEngine::instance().masterList()[target.get()];
        if (!tweens)
            tweens = std::make_shared<MotionEngine::TweenArray>(1, host::Ref<core::MotionCore>(this));
        else if (std::find(tweens->begin(), tweens->end(), this) == tweens->end())
            tweens->emplace_back(this);
    }
    return MotionCore::setEnabled(enabled, ignoreTimeline);
}

void MotionTween::init() {
    // Runs before the ease and the start values are read, so changes the callback makes to the
    // target count.
    vars.call("onInit", "onInitParams");
    const core::Value& ease = vars["ease"];
    // An ease value of neither kind leaves _ease as it was, at first the engine's default passed
    // in by the constructor.
    if (const Ease plain = ease.ease())
        _ease.setPlain(plain);
    else if (const core::ParamEase shaped = ease.paramEase())
        _ease.setShaped(shaped);
    // The parameters follow the usual four arguments of every ease call; an ease of four ignores them.
    if (const core::Value& params = vars["easeParams"]; params.isTruthy()) {
        _ease.setParams(params.toNumbers());
        vars.set("proxiedEase", _ease.proxied());
    } else {
        _ease.setParams({});
    }
    _props.clear();
    for (const auto& [key, value] : vars) {
        if (!isTweenedProperty(*target, key)) continue;
        const auto& property = target->propertyTable().require(key);
        const double start = property.get(*target);
        // A number is the end value; anything else is read as a change (the text "-50" moves 50 back).
        const double change = value.isNumber() ? value.toNumber() - start : value.toNumber();
        _props.emplace_back(*target, property, start, change);
    }
    // Swaps the ends. With x at 100 and a given value of 300, start 100 and change 200 become
    // start 300 and change -200, so the tween ends at 100.
    if (vars["runBackwards"].isTruthy())
        for (core::MotionProp& prop : _props) {
            prop.start += prop.change;
            prop.change = -prop.change;
        }
    // Cached so that the per-frame render looks nothing up.
    _onUpdate = vars["onUpdate"];
    _onUpdateParams = vars["onUpdateParams"];
    _hasUpdate = !_onUpdate.isNullish();
    // Names killed before this point had no entries to remove yet, so they are taken out now that
    // the entries exist.
    if (_overwrittenProps) {
        killVars(*_overwrittenProps);
        if (_props.empty()) setEnabled(false, false);
    }
    // Set even if the tween was just stopped; killTweensOf reads it to tell "no entries left" from
    // "none built yet".
    initted = true;
}

void MotionTween::killVars(const Vars& properties, bool permanent) {
    if (!_overwrittenProps) _overwrittenProps = Vars();
    // init() passes the stored record itself. The comparison then turns recording off, so the
    // record is not written to while the loop walks it.
    const bool recordKills = permanent && properties != *_overwrittenProps;
    for (const auto& entry : properties) {
        const std::string_view key = entry.first;
        _props.eraseIf([&](const core::MotionProp& prop) { return prop.name() == key; });
        if (recordKills) _overwrittenProps->set(key, 1);
    }
}

void MotionTween::invalidate() {
    _props.clear();
    // The killed names are forgotten as well, so the next init() builds those properties again.
    _overwrittenProps.reset();
    _hasUpdate = initted = active = false;
}

}  // namespace motion
