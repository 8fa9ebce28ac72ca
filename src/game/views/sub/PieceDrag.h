#pragma once

#include "host/core/Ref.h"
#include "host/geom/Point.h"
#include "motion/MotionTween.h"
#include "prism/display/DisplayObject.h"

namespace prism::events {
class Touch;
class TouchEvent;
}  // namespace prism::events

namespace game::views::sub {

// The drag-and-drop of a page's loose pieces, the same in every game: a piece is picked up, follows the
// finger and is dropped, and the game's rule says what the drop means. One drag belongs to one page and
// holds one piece at a time (the game takes one pointer).
//
// Only a touch on the piece itself counts, and not one hovering over it: a pointer that passed over a
// piece with the button up hears of its next press elsewhere too, and must neither pick the piece up nor
// count as a drag. The finger is given in the coordinates of the layer the pieces lie in, so a piece
// stays under the finger while that layer is moved.
//
// A pick-up first lands the piece where its tweens were taking it (its slide onto the page, or its
// flight back): its pick-up point is then its place on the page, never a point of the way there, and a
// rule that looks at where the piece lies sees where it was going.
//
// A piece never leaves the stage: the pointer is captured while the button is down and can go past the
// window's edge, and a piece out of sight could not be picked up again. A piece follows the finger, and
// is pushed back by a cancel, only as far as it stays whole inside the stage; a return flight goes to
// where the piece was picked up, inside already.
//
// A return flight has no completion: a drag that lasts for the flight ends when the flight is over or
// when another pick-up starts a new drag, so a flight never ends the drag of a piece picked up meanwhile.
class PieceDrag {
public:
    // What becomes of a dropped piece.
    enum class Landing {
        stays,        // where it is; the drag is over
        returns,      // flies back to its pick-up point; the drag is over at once
        returnsHeld,  // flies back to its pick-up point; the drag lasts until it has landed
    };

    // The game's part of a drag. The piece is the one whose "touch" listener runs; the finger is in the
    // layer's coordinates.
    class Rule {
    public:
        // Phase "began": the piece has landed and is held, its pick-up point kept.
        virtual void pickedUp(prism::display::DisplayObject& piece, const host::geom::Point& finger) = 0;
        // Phase "moved" of the piece held (usually `follow`).
        virtual void moved(prism::display::DisplayObject& piece, const prism::events::Touch& touch,
                           const host::geom::Point& finger) = 0;
        // Phase "ended" of the piece held.
        virtual Landing dropped(prism::display::DisplayObject& piece) = 0;

    protected:
        ~Rule() = default;
    };

    // How long a piece takes to fly back to its pick-up point.
    static constexpr double returnTime = 0.3;

    // `layer`: where the pieces lie. Both must outlive the drag.
    PieceDrag(Rule& rule, const prism::display::DisplayObject& layer);

    // The work of every piece's "touch" listener.
    void onTouch(prism::events::TouchEvent& event);

    // Puts the piece's centre under the finger, given in the coordinates of the piece's parent, as far as
    // the piece stays inside the stage.
    static void follow(prism::display::DisplayObject& piece, const host::geom::Point& finger);
    // Ends the drag of the piece held before its drop: the piece moves to `to` (kept inside the stage) in
    // `seconds`, and until it is there the drag lasts and the piece takes no touch (the rest of the
    // cancelled one included).
    void cancel(prism::display::DisplayObject& piece, const host::geom::Point& to, double seconds);

    // A piece is held, or flies back or is moved with the drag still lasting.
    bool underWay() const noexcept;

private:
    void pickUp(prism::display::DisplayObject& piece, const host::geom::Point& finger);
    void drop(prism::display::DisplayObject& piece);
    // The drag lasts while `piece` moves to `to`; a piece that is not `catchable` takes no touch meanwhile.
    void lastWhileFlying(prism::display::DisplayObject& piece, const host::geom::Point& to, double seconds,
                         bool catchable);
    bool flying() const noexcept;
    // `at` (the piece's top left in its parent) moved as little as it takes for the whole piece to lie
    // inside the stage; as it is for a piece off the stage.
    static host::geom::Point insideStage(const prism::display::DisplayObject& piece,
                                         const host::geom::Point& at);
    static host::Ref<motion::MotionTween> fly(prism::display::DisplayObject& piece,
                                              const host::geom::Point& to, double seconds);

    Rule& mRule;
    const prism::display::DisplayObject& mLayer;
    bool mHeld = false;
    host::geom::Point mPickUpPoint;
    // The flight the drag lasts for, its piece, and whether that piece may be caught on the way.
    host::Ref<motion::MotionTween> mFlight;
    const prism::display::DisplayObject* mFlyingPiece = nullptr;
    bool mFlyingPieceCatchable = true;
};

}  // namespace game::views::sub
