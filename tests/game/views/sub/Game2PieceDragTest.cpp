/*
 * Drives the piece drag by direct calls, without touch events: pick up, follow the finger, drop
 * against the piece's own target, then run the motion engine to watch the flight home. A right
 * drop hides the piece and counts towards the page; a wrong one releases the piece at once and
 * sends it back by a tween. Since one drag object serves all pieces, several tests check that a
 * flight in progress leaves the current hold alone.
 */
#include "game/views/sub/Game2PieceDrag.h"

#include <gtest/gtest.h>

#include "motion/MotionFixture.h"
#include "prism/display/Quad.h"
#include "prism/display/Sprite.h"

namespace game::views::sub {
namespace {

using Drop = Game2PieceDrag::Drop;
using host::make;
using host::Ref;
using prism::display::Quad;

// A page with two 220 x 180 targets side by side and a 100 x 90 piece for each, at rest below them.
class Game2PieceDragTest : public motion::test::MotionFixture {
protected:
    Game2PieceDragTest() {
        place(*target0, 100, 40);
        place(*target1, 400, 40);
        place(*piece0, 120, 500);
        place(*piece1, 420, 500);
        startAt(1000);
    }

    void place(Quad& quad, double x, double y) {
        quad.setX(x);
        quad.setY(y);
        page->addChild(&quad);
    }
    // Picks `piece` up, carries it so that its top-left corner lands on (x, y), and drops it; `own` is the
    // piece's own target.
    Drop carry(Quad& piece, Quad& own, double x, double y) {
        drag.pickUp(piece);
        // Half the size is added because the piece hangs by its centre: to land a 100 x 90 piece
        // at (460, 80) the finger goes to (510, 125).
        Game2PieceDrag::follow(piece, {x + piece.width() / 2, y + piece.height() / 2});
        return drag.drop(piece, own);
    }
    // Runs the engine until `seconds` after the last pass.
    void runFor(double seconds) { passes(static_cast<int>(seconds * 60) + 1, 1000.0 / 60); }

    Ref<prism::display::Sprite> page = make<prism::display::Sprite>();
    Ref<Quad> target0 = make<Quad>(220, 180);
    Ref<Quad> target1 = make<Quad>(220, 180);
    Ref<Quad> piece0 = make<Quad>(100, 90);
    Ref<Quad> piece1 = make<Quad>(100, 90);
    // The 2 is the number of right drops that solves the page, one for each piece.
    Game2PieceDrag drag{2};
};

TEST_F(Game2PieceDragTest, ThePieceFollowsTheFingerByItsCentreAndIsHeldUntilItIsDropped) {
    drag.pickUp(*piece0);
    EXPECT_TRUE(drag.startItemDrag());
    Game2PieceDrag::follow(*piece0, {300, 300});
    EXPECT_EQ(piece0->x(), 250);
    EXPECT_EQ(piece0->y(), 255);
    drag.drop(*piece0, *target0);
    EXPECT_FALSE(drag.startItemDrag());
}

TEST_F(Game2PieceDragTest, ADropIsRightWhenThePieceOverlapsItsOwnTargetAtAll) {
    // The coordinates give the piece's top-left corner at the drop. At (315, 215) it shares 5 x 5
    // points with the target, which is enough; at x 320 it begins exactly where the target ends,
    // which is not.
    struct Case {
        const char* name;
        double x, y;
        Drop expected;
    };
    // target0 spans x 100..320, y 40..220; target1 starts at x 400.
    const Case cases[] = {
        {"squarely on its own target", 160, 80, Drop::right},
        {"one corner over the target's corner", 315, 215, Drop::right},
        {"edge to edge, no area shared", 320, 100, Drop::wrong},
        {"squarely on the other target", 460, 80, Drop::wrong},
        {"far from every target", 600, 400, Drop::wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new drag for each case keeps the count at 0 or 1, so a right drop never becomes a
        // solving one.
        Game2PieceDrag fresh{2};
        // An earlier right drop has hidden the piece.
        piece0->setVisible(true);
        fresh.pickUp(*piece0);
        Game2PieceDrag::follow(*piece0, {c.x + 50, c.y + 45});
        EXPECT_EQ(fresh.drop(*piece0, *target0), c.expected);
        EXPECT_EQ(piece0->visible(), c.expected == Drop::wrong);
        EXPECT_EQ(fresh.wellDone(), c.expected == Drop::wrong ? 0 : 1);
        // Ends the flight that a wrong drop started, so that the next case begins with no tween on
        // the piece.
        motion::MotionTween::killTweensOf(piece0.get());
    }
}

TEST_F(Game2PieceDragTest, OnlyTheLastRightDropSolvesThePage) {
    // A wrong drop neither counts nor uses up the other target, which still accepts its own piece
    // next.
    EXPECT_EQ(carry(*piece0, *target0, 460, 80), Drop::wrong);
    EXPECT_EQ(carry(*piece1, *target1, 460, 80), Drop::right);
    EXPECT_EQ(carry(*piece0, *target0, 160, 80), Drop::solved);
    EXPECT_EQ(drag.wellDone(), 2);
}

TEST_F(Game2PieceDragTest, AWrongDropFliesBackToThePickUpPoint) {
    carry(*piece0, *target0, 460, 80);
    // The first wait ends in mid-flight, the second after the landing.
    runFor(0.15);
    EXPECT_NE(piece0->x(), 120);
    runFor(0.2);
    EXPECT_EQ(piece0->x(), 120);
    EXPECT_EQ(piece0->y(), 500);
}

TEST_F(Game2PieceDragTest, APieceCaughtInItsFlightStaysHeldAndStillGoesHomeAfterAnotherWrongDrop) {
    carry(*piece0, *target0, 460, 80);
    runFor(0.1);
    drag.pickUp(*piece0);
    Game2PieceDrag::follow(*piece0, {700, 350});
    // Waits longer than a whole flight, so a tween that survived the catch would show in the
    // position.
    runFor(0.5);
    // The flight is over: it neither moved the held piece nor ended the drag.
    EXPECT_TRUE(drag.startItemDrag());
    EXPECT_EQ(piece0->x(), 650);
    EXPECT_EQ(drag.drop(*piece0, *target0), Drop::wrong);
    runFor(0.35);
    // Home is still the first resting place, not the point in the air where the piece was caught.
    EXPECT_EQ(piece0->x(), 120);
    EXPECT_EQ(piece0->y(), 500);
}

TEST_F(Game2PieceDragTest, AnotherPieceFlyingBackDoesNotEndTheDragOfTheOneHeld) {
    carry(*piece0, *target0, 460, 80);
    drag.pickUp(*piece1);
    runFor(0.5);
    EXPECT_TRUE(drag.startItemDrag());
    EXPECT_EQ(piece0->x(), 120);
}

}  // namespace
}  // namespace game::views::sub
