/*
 * Runs an endless loop of tweens in which the completion of each step starts the next, the third
 * leading back to the first. Everything goes through one Scope, so ending that scope breaks the
 * chain wherever it stands: the running tween stops without its completion, and no further step is
 * called.
 */
#include "game/views/sub/LadybugFlight.h"

#include "motion/core/Vars.h"
#include "prism/utils/deg2rad.h"

namespace game::views::sub {

using motion::core::Vars;
using prism::utils::deg2rad;

namespace {

constexpr double kTakeOffDelay = 0.5;
constexpr double kTakeOffWait = 2;

}  // namespace

LadybugFlight::LadybugFlight(host::Ref<itemObject::Item_iPad1_2> ladybug, double stageWidth)
    : mLadybug(std::move(ladybug)), mStageWidth(stageWidth) {
    mLadybug->setX(-mLadybug->width());
    mFlight.juggle(*mLadybug->item);
    // The wait is a tween of the flight itself, so that stopping it touches nothing else.
    mFlight.tween(host::Ref<host::RefCounted>(this), kTakeOffWait,
                  Vars().delay(kTakeOffDelay).onComplete(host::Callback(this, &LadybugFlight::startMove)));
}

void LadybugFlight::stop() {
    mFlight.end();
}

void LadybugFlight::land() {
    // The tweens stop before the ladybug is disposed, so no later step moves it.
    stop();
    mLadybug->removeFromParent(true);
}

void LadybugFlight::startMove() {
    mLadybug->setY(300);
    mLadybug->setRotation(deg2rad(65));
    mFlight.tween(mLadybug, 5,
                  Vars()
                      .set("x", 300)
                      .set("y", -mLadybug->height())
                      .onComplete(host::Callback(this, &LadybugFlight::move2)));
}

void LadybugFlight::move2() {
    mLadybug->setRotation(deg2rad(165));
    mLadybug->setX(600);
    // The tween leaves x and y alone during its delay, so the ladybug waits 1 s at (600, -height),
    // the y being where startMove's tween ended.
    mFlight.tween(mLadybug, 7,
                  Vars()
                      .set("x", mStageWidth + mLadybug->width())
                      .set("y", 300)
                      .delay(1)
                      .onComplete(host::Callback(this, &LadybugFlight::move3)));
}

void LadybugFlight::move3() {
    mLadybug->setRotation(deg2rad(-45));
    mLadybug->setX(mStageWidth + mLadybug->width());
    mLadybug->setY(590);
    // Without a y here the pass stays level at 590. It closes the lap: 5 + (1 + 7) + (1 + 16) = 30
    // s.
    mFlight.tween(mLadybug, 16,
                  Vars()
                      .set("x", -100 - mLadybug->width())
                      .delay(1)
                      .onComplete(host::Callback(this, &LadybugFlight::startMove)));
}

}  // namespace game::views::sub
