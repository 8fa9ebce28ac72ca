#include "motion/core/MotionEngine.h"

#include <cmath>
#include <utility>

#include "host/core/Clock.h"
#include "host/core/FrameBroadcast.h"

namespace motion::core {

MotionEngine& MotionEngine::instance() {
    static MotionEngine engine;
    return engine;
}

void MotionEngine::attach(host::EventSource& frameSource) {
    mEnterFrame = frameSource.addEventListener(
        "enterFrame", [this](host::Event&) { updateAll(); }, ENTER_FRAME_PRIORITY);
}

void MotionEngine::detach() {
    mEnterFrame.disconnect();
}

MotionEngine::~MotionEngine() {
    reset();
}

void MotionEngine::reset() {
    detach();
    // Taken out before they are let go: the last hold on a completion's receiver may go with them, and
    // a receiver that reaches the engine as it goes (a screen's scope stops its tweens when it ends) must
    // find it whole and empty, not halfway through a clear.
    const TargetTable tweens = std::exchange(mMasterList, {});
    const host::Ref<MotionTimeline> seconds = std::exchange(mRootTimeline, nullptr);
    const host::Ref<MotionTimeline> frames = std::exchange(mRootFramesTimeline, nullptr);
    mSweepDue = false;
    mRootFrame = std::numeric_limits<double>::quiet_NaN();
    defaultEase = &easeOut;
    overwriteMode = 1;
}

void MotionEngine::start() {
    if (!mEnterFrame.connected()) attach(host::FrameBroadcast::source());
    mRootFrame = 0;
    mRootTimeline = host::make<MotionTimeline>(MotionTimeline::RootKey());
    mRootFramesTimeline = host::make<MotionTimeline>(MotionTimeline::RootKey());
    mRootTimeline->cachedStartTime = host::getTimer() * 0.001;
    mRootFramesTimeline->cachedStartTime = mRootFrame;
    mRootTimeline->autoRemoveChildren = true;
    mRootFramesTimeline->autoRemoveChildren = true;
}

void MotionEngine::updateAll() {
    if (!started()) return;
    // Held for the pass: a callback may reset the engine.
    const host::Ref<MotionTimeline> seconds = mRootTimeline;
    const host::Ref<MotionTimeline> frames = mRootFramesTimeline;
    seconds->renderTime((host::getTimer() * 0.001 - seconds->cachedStartTime) * seconds->cachedTimeScale);
    mRootFrame += 1;
    frames->renderTime((mRootFrame - frames->cachedStartTime) * frames->cachedTimeScale);
    if (mSweepDue && std::fmod(mRootFrame, SWEEP_INTERVAL) == 0) sweep();
}

void MotionEngine::sweep() {
    mSweepDue = false;
    for (auto it = mMasterList.begin(); it != mMasterList.end();) {
        TweenArray& tweens = *it->second;
        std::erase_if(tweens, [](const host::Ref<MotionCore>& tween) { return tween->gc; });
        it = tweens.empty() ? mMasterList.erase(it) : std::next(it);
    }
}

}  // namespace motion::core
