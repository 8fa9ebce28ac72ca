/*
 * Chooses, by comparing function addresses, whether a tween's ease is computed inline or called
 * through its pointer.
 */
#include "motion/core/TweenEase.h"

namespace motion::core {

void TweenEase::setPlain(Ease ease) {
    mPlain = ease;
    // Otherwise proxied() would go on reporting the shaped ease that was replaced.
    mShaped = nullptr;
    if (ease == &MotionEngine::easeOut)
        mShape = Shape::DefaultOut;
    else if (ease == &easing::Circ::easeIn)
        mShape = Shape::CircIn;
    else if (ease == &easing::Circ::easeOut)
        mShape = Shape::CircOut;
    else if (ease == &easing::Circ::easeInOut)
        mShape = Shape::CircInOut;
    else
        mShape = Shape::Plain;
}

void TweenEase::setShaped(ParamEase ease) {
    mShaped = ease;
    mShape = Shape::Shaped;
}

}  // namespace motion::core
