/*
 * Turns the touch phases of a piece into a drag: onTouch() routes them, pickUp() and drop() change
 * the state and call the Rule, and the Landing it returns decides whether the piece flies back.
 * After a drop or a cancel the drag lasts on only if lastWhileFlying() has stored the flight in
 * mFlight, which underWay() reads.
 */
#include "game/views/sub/PieceDrag.h"

#include <algorithm>

#include "prism/display/Stage.h"
#include "prism/events/Touch.h"
#include "prism/events/TouchEvent.h"

namespace game::views::sub {

using host::geom::Point;
using motion::MotionTween;
using prism::display::DisplayObject;
using prism::events::TouchPhase;

PieceDrag::PieceDrag(Rule& rule, const DisplayObject& layer) : mRule(rule), mLayer(layer) {}

void PieceDrag::onTouch(prism::events::TouchEvent& event) {
    auto* piece = dynamic_cast<DisplayObject*>(event.currentTarget());
    if (!piece) return;
    const prism::events::Touch* touch = event.getTouch(piece);
    if (!touch) return;
    if (piece == mFlyingPiece && !mFlyingPieceCatchable && flying()) return;
    switch (touch->phase()) {
        case TouchPhase::BEGAN:
            pickUp(*piece, touch->getLocation(mLayer));
            break;
        case TouchPhase::MOVED:
            // A cancel clears mHeld, so what is left of that touch stays without effect even after
            // the flight has ended; only a new BEGAN sets it again.
            if (mHeld) mRule.moved(*piece, *touch, touch->getLocation(mLayer));
            break;
        case TouchPhase::ENDED:
            if (mHeld) drop(*piece);
            break;
        default:
            break;
    }
}

void PieceDrag::pickUp(DisplayObject& piece, const Point& finger) {
    // This must come before the position is read: `true` completes the tweens, so x and y below
    // are their end values.
    MotionTween::killTweensOf(&piece, true);
    mFlight = nullptr;
    mFlyingPiece = nullptr;
    mPickUpPoint = {piece.x(), piece.y()};
    mHeld = true;
    mRule.pickedUp(piece, finger);
}

void PieceDrag::drop(DisplayObject& piece) {
    // Cleared before the rule runs, and pickUp() has already dropped any older flight, so
    // underWay() is false when dropped() is entered.
    mHeld = false;
    switch (mRule.dropped(piece)) {
        case Landing::stays:
            break;
        case Landing::returns:
            // This flight is not stored in mFlight, so the drag counts as over while the piece is
            // still moving.
            fly(piece, mPickUpPoint, returnTime);
            break;
        case Landing::returnsHeld:
            lastWhileFlying(piece, mPickUpPoint, returnTime, true);
            break;
    }
}

void PieceDrag::cancel(DisplayObject& piece, const Point& to, double seconds) {
    mHeld = false;
    lastWhileFlying(piece, insideStage(piece, to), seconds, false);
}

void PieceDrag::follow(DisplayObject& piece, const Point& finger) {
    // Half the size turns the finger into a top left: an 80 x 60 piece with the finger at (200,
    // 150) goes to (160, 120), before the stage limits apply.
    const Point at = insideStage(piece, {finger.x - piece.width() / 2, finger.y - piece.height() / 2});
    piece.setX(at.x);
    piece.setY(at.y);
}

Point PieceDrag::insideStage(const DisplayObject& piece, const Point& at) {
    const DisplayObject* parent = piece.parent();
    const prism::display::Stage* stage = piece.stage();
    if (!parent || !stage) return at;
    // The stage's corners are converted into the parent's coordinates, so the limits hold for a
    // shifted parent too. With an unshifted parent and a stage 1024 wide, a piece 100 wide may go
    // to x 924 at most. A piece larger than the stage is pinned to the top left by the max.
    const Point topLeft = parent->globalToLocal({0, 0});
    const Point bottomRight = parent->globalToLocal(
        {static_cast<double>(stage->stageWidth()), static_cast<double>(stage->stageHeight())});
    return {std::clamp(at.x, topLeft.x, std::max(topLeft.x, bottomRight.x - piece.width())),
            std::clamp(at.y, topLeft.y, std::max(topLeft.y, bottomRight.y - piece.height()))};
}

bool PieceDrag::underWay() const noexcept {
    return mHeld || flying();
}

void PieceDrag::lastWhileFlying(DisplayObject& piece, const Point& to, double seconds, bool catchable) {
    mFlight = fly(piece, to, seconds);
    // Kept only to compare addresses in onTouch(); it is not dereferenced and does not own the
    // piece.
    mFlyingPiece = &piece;
    mFlyingPieceCatchable = catchable;
}

// A flight that has ended, or was killed with its piece, is marked for collection by the engine.
bool PieceDrag::flying() const noexcept {
    return mFlight && !mFlight->gc;
}

host::Ref<MotionTween> PieceDrag::fly(DisplayObject& piece, const Point& to, double seconds) {
    return MotionTween::to(host::Ref<DisplayObject>(&piece), seconds,
                           motion::Vars().set("x", to.x).set("y", to.y));
}

}  // namespace game::views::sub
