#pragma once
// The ease of one tween: elapsed time and duration -> eased progress (normally 0..1).
//
// A render of many tweens calls this once per tween, so the eases this library ships (the engine's
// default and motion::easing) are recognised by address when set and computed inline; any other ease is
// called through its pointer. An ease that takes parameters gets the tween's "easeParams" after the
// usual four arguments; a plain ease ignores them.
#include <cstdint>
#include <vector>

#include "motion/core/MotionEngine.h"
#include "motion/core/Value.h"
#include "motion/easing/Circ.h"

namespace motion::core {

class TweenEase {
public:
    explicit TweenEase(Ease ease) { setPlain(ease); }

    // Replaces the ease (and any ease with parameters).
    void setPlain(Ease ease);
    // Takes over from the plain ease, which stays for proxied() to report when this one is cleared.
    void setShaped(ParamEase ease);
    void setParams(std::vector<double> params) { mParams = std::move(params); }
    // The function the parameters go to: the shaped ease if there is one, else the plain one.
    Value proxied() const { return mShaped ? Value(mShaped) : Value(mPlain); }

    double operator()(double time, double duration) const {
        switch (mShape) {
            case Shape::DefaultOut:
                return MotionEngine::easeOut(time, 0, 1, duration);
            case Shape::CircIn:
                return easing::Circ::easeIn(time, 0, 1, duration);
            case Shape::CircOut:
                return easing::Circ::easeOut(time, 0, 1, duration);
            case Shape::CircInOut:
                return easing::Circ::easeInOut(time, 0, 1, duration);
            case Shape::Shaped:
                return mShaped(time, 0, 1, duration, mParams);
            case Shape::Plain:
                break;
        }
        return mPlain(time, 0, 1, duration);
    }

private:
    // How operator() computes: one of the known eases inline, or a call through a pointer.
    enum class Shape : std::uint8_t { Plain, Shaped, DefaultOut, CircIn, CircOut, CircInOut };

    Shape mShape = Shape::Plain;
    Ease mPlain = nullptr;
    ParamEase mShaped = nullptr;
    std::vector<double> mParams;
};

}  // namespace motion::core
