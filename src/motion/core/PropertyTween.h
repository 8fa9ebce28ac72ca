#pragma once
// The rendering half of a property tween: from a local time to the eased ratio, the property writes
// and the callbacks of one render. Building the property records (by name, from a target) is the
// subclass's init(); motion::MotionTween is the one there is.
//
// A timeline renders a tween that moves on between its ends through renderMidway, inline and without a
// virtual call: a pass over many tweens is mostly that.
#include "host/core/InlineVector.h"
#include "motion/core/MotionCore.h"
#include "motion/core/MotionProp.h"
#include "motion/core/TweenEase.h"
#include "motion/core/Value.h"
#include "motion/core/Vars.h"

namespace motion::core {

class PropertyTween : public MotionCore {
public:
    // Callbacks of one render, in order: "onInit" (first render only), "onStart", the property writes,
    // "onUpdate", "onComplete". The last render writes exactly start + change, whatever the ease gives.
    void renderTime(double time, bool suppressEvents = false, bool force = false) override {
        if (!renderMidway(time, suppressEvents)) renderEdge(time, suppressEvents, force);
    }
    // Renders a started tween moving forwards between its ends, where nothing calls back before the
    // property writes; false, having done nothing, for any other render.
    bool renderMidway(double time, bool suppressEvents) {
        if (!(time > cachedTime && cachedTime > 0 && time < cachedDuration && initted && active))
            return false;
        cachedTotalTime = cachedTime = time;
        ratio = _ease(time, cachedDuration);
        renderProps(suppressEvents);
        return true;
    }

    // Eased progress of the last render, normally 0..1.
    double ratio = 0;

protected:
    PropertyTween(double duration, Vars vars, Ease ease);

    // Builds the property records and reads the ease: called by the first render.
    virtual void init() = 0;

    // Next to ratio and the timing fields: what a render reads. Held inline: most tweens move one or
    // two properties, and a pass over thousands of tweens would otherwise wait on a heap block each.
    // Rendered from the back: the last record built is written first.
    host::InlineVector<MotionProp, 2> _props;
    bool _hasUpdate = false;
    TweenEase _ease;
    Value _onUpdate;
    Value _onUpdateParams;

private:
    // Every render that renderMidway leaves: the start, the end, outside them, the first one, backwards.
    void renderEdge(double time, bool suppressEvents, bool force);
    void renderProps(bool suppressEvents) {
        // Indexed, re-checked walk: a property setter may invalidate this tween.
        for (std::size_t i = _props.size(); i-- > 0;)
            if (i < _props.size()) _props[i].render(ratio);
        if (_hasUpdate && !suppressEvents) _onUpdate.call(_onUpdateParams);
    }
};

}  // namespace motion::core
