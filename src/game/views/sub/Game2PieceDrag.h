#pragma once

#include <vector>

#include "host/core/Ref.h"
#include "host/geom/Point.h"
#include "motion/MotionTween.h"
#include "prism/display/DisplayObject.h"

namespace game::views::sub {

// The drag of the loose pieces on a drag-and-drop screen of game 2: a piece is picked up, follows the
// finger, and is dropped. A drop is right when the piece overlaps its own target at all, whatever other
// target it also covers; a right piece is hidden and counts towards the page's total. A wrong piece flies
// back to where it was picked up. One drag belongs to one page: the view makes a new one for every page.
//
// A piece caught again while it flies back stops flying and keeps its old pick-up point, so a second
// wrong drop still sends it home. A pick-up also stops the piece's slide onto the page, which would
// otherwise pull it away from the finger.
class Game2PieceDrag {
public:
    enum class Drop { right, solved, wrong };  // `solved`: right, and the last piece of the page

    explicit Game2PieceDrag(int pieces);

    // Phase "began" on `piece`.
    void pickUp(prism::display::DisplayObject& piece);
    // Phase "moved": the piece's centre goes to `finger`, given in the coordinates of the piece's parent.
    static void follow(prism::display::DisplayObject& piece, const host::geom::Point& finger);
    // Phase "ended" of the piece held, onto its own `target` (both in one parent's coordinates). The drag
    // is over in every case.
    Drop drop(prism::display::DisplayObject& piece, const prism::display::DisplayObject& target);

    // A piece is held: from its pick-up to its drop.
    bool startItemDrag() const noexcept { return mStartItemDrag; }
    // Pieces placed on their targets so far.
    int wellDone() const noexcept { return mWellDone; }

    // How long a wrongly dropped piece takes to fly back.
    static constexpr double returnTime = 0.3;

private:
    struct Flight {
        const prism::display::DisplayObject* piece;
        host::geom::Point home;
        host::Ref<motion::MotionTween> tween;
    };

    // The pick-up point of a piece that is still flying back to it, if it is.
    const host::geom::Point* flyingHome(const prism::display::DisplayObject& piece);

    int mPieces;
    int mWellDone = 0;
    bool mStartItemDrag = false;
    double mItemStartX = 0;
    double mItemStartY = 0;
    std::vector<Flight> mFlights;
};

}  // namespace game::views::sub
