#include "game/views/sub/PieceDrag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "motion/MotionFixture.h"
#include "prism/display/Quad.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"
#include "prism/events/Listener.h"
#include "prism/events/TouchEvent.h"
#include "prism/events/TouchProcessor.h"

namespace game::views::sub {
namespace {

using Landing = PieceDrag::Landing;
using host::make;
using host::Ref;
using host::geom::Point;
using prism::display::DisplayObject;
using prism::display::Quad;
using prism::events::TouchPhase;

// A rule that notes what it hears, lets the piece follow the finger, and lands it as told; with
// `cancelTo` set, the first move cancels the drag instead.
class NotingRule : public PieceDrag::Rule {
public:
    void pickedUp(DisplayObject& piece, const Point& finger) override {
        heard.push_back(*piece.name() + " picked up at " + std::to_string(int(finger.x)) + "," +
                        std::to_string(int(finger.y)));
    }
    void moved(DisplayObject& piece, const prism::events::Touch&, const Point& finger) override {
        if (cancelTo) {
            drag->cancel(piece, *cancelTo, 0.8);
            cancelTo.reset();
            heard.push_back(*piece.name() + " cancelled");
            return;
        }
        PieceDrag::follow(piece, finger);
    }
    Landing dropped(DisplayObject& piece) override {
        heard.push_back(*piece.name() + " dropped");
        return landing;
    }

    PieceDrag* drag = nullptr;
    Landing landing = Landing::stays;
    std::optional<Point> cancelTo;
    std::vector<std::string> heard;
};

// A page layer on a stage, with two 100 x 90 pieces resting at (120, 500) and (420, 500) in it; touches go
// through the framework's touch processor, one frame each.
class PieceDragTest : public motion::test::MotionFixture {
protected:
    PieceDragTest() {
        display->addChild(layer);
        place(*piece0, "piece0", 120, 500);
        place(*piece1, "piece1", 420, 500);
        rule.drag = &drag;
        startAt(1000);
    }

    void place(Quad& piece, const char* name, double x, double y) {
        piece.setName(name);
        piece.setX(x);
        piece.setY(y);
        layer->addChild(&piece);
        piece.addEventListener(
            prism::events::TouchEvent::TOUCH,
            prism::events::listener([this](prism::events::TouchEvent& event) { drag.onTouch(event); }));
    }

    // One frame of input at stage point (x, y), and of tweens.
    void touch(TouchPhase phase, double x, double y) {
        processor->enqueue(0, phase, x, y);
        runFor(1.0 / 60);
    }
    // Presses on the middle of `piece` and carries it by its centre to stage point (x, y).
    void carry(const Quad& piece, double x, double y, bool release = true) {
        const auto bounds = piece.getBounds(display.get());
        touch(TouchPhase::BEGAN, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        touch(TouchPhase::MOVED, x, y);
        if (release) touch(TouchPhase::ENDED, x, y);
    }
    void runFor(double seconds) {
        processor->advanceTime(seconds);
        passes(static_cast<int>(seconds * 60 + 0.5), 1000.0 / 60);
    }
    static Point at(const Quad& piece) { return {piece.x(), piece.y()}; }

    Ref<prism::display::Stage> display = make<prism::display::Stage>(1024, 768);
    Ref<prism::events::TouchProcessor> processor = make<prism::events::TouchProcessor>(display.get());
    Ref<prism::display::Sprite> layer = make<prism::display::Sprite>();
    Ref<Quad> piece0 = make<Quad>(100, 90);
    Ref<Quad> piece1 = make<Quad>(100, 90);
    NotingRule rule;
    PieceDrag drag{rule, *layer};
};

TEST_F(PieceDragTest, ThePieceFollowsTheFingerByItsCentreInTheLayersCoordinatesUntilItIsDropped) {
    // The layer moved, as in a page slide: the piece stays under the finger all the same.
    layer->setX(200);
    carry(*piece0, 300, 300, false);
    EXPECT_TRUE(drag.underWay());
    EXPECT_EQ(at(*piece0), (Point{50, 255}));
    touch(TouchPhase::ENDED, 300, 300);
    EXPECT_FALSE(drag.underWay());
    EXPECT_EQ(rule.heard, (std::vector<std::string>{"piece0 picked up at 170,545", "piece0 dropped"}));
}

TEST_F(PieceDragTest, APointerPassingOverAPieceWithTheButtonUpNeitherPicksItUpNorDragsIt) {
    touch(TouchPhase::HOVER, 150, 520);
    touch(TouchPhase::HOVER, 160, 530);
    EXPECT_FALSE(drag.underWay());
    // The piece hears of the press that takes the pointer away from it, and that press is not on it.
    touch(TouchPhase::BEGAN, 700, 300);
    touch(TouchPhase::MOVED, 640, 300);
    EXPECT_FALSE(drag.underWay());
    touch(TouchPhase::ENDED, 640, 300);
    EXPECT_TRUE(rule.heard.empty());
    EXPECT_EQ(at(*piece0), (Point{120, 500}));
}

TEST_F(PieceDragTest, ADroppedPieceStaysOrFliesBackToItsPickUpPointWithTheDragOverAtOnceOrWhenItHasLanded) {
    struct Case {
        Landing landing;
        bool flies;
        bool heldInFlight;
    };
    const Case cases[] = {
        {Landing::stays, false, false},
        {Landing::returns, true, false},
        {Landing::returnsHeld, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.landing));
        piece0->setX(120);
        piece0->setY(500);
        rule.landing = c.landing;
        carry(*piece0, 700, 300);
        EXPECT_EQ(drag.underWay(), c.heldInFlight);
        runFor(0.15);
        EXPECT_EQ(drag.underWay(), c.heldInFlight);
        EXPECT_EQ(at(*piece0) == (Point{650, 255}), !c.flies);
        runFor(0.2);
        EXPECT_FALSE(drag.underWay());
        EXPECT_EQ(at(*piece0), (c.flies ? Point{120, 500} : Point{650, 255}));
    }
}

TEST_F(PieceDragTest, APieceCaughtOnItsWayLandsFirstAndIsSentBackThereAgain) {
    rule.landing = Landing::returns;
    carry(*piece0, 700, 300);
    runFor(0.1);
    // Caught in its flight back.
    carry(*piece0, 800, 300, false);
    EXPECT_TRUE(drag.underWay());
    runFor(0.5);
    EXPECT_EQ(at(*piece0), (Point{750, 255})) << "the old flight no longer moves it";
    touch(TouchPhase::ENDED, 800, 300);
    runFor(0.35);
    EXPECT_EQ(at(*piece0), (Point{120, 500}));

    // Caught while it slides onto the page: its pick-up point is its place, not a point on the way.
    piece1->setX(1000);
    motion::MotionTween::to(piece1, 0.4, motion::Vars().set("x", 420));
    runFor(0.1);
    const auto bounds = piece1->getBounds(display.get());
    touch(TouchPhase::BEGAN, bounds.x + 5, bounds.y + 5);
    EXPECT_EQ(at(*piece1), (Point{420, 500}));
    touch(TouchPhase::MOVED, 200, 200);
    touch(TouchPhase::ENDED, 200, 200);
    runFor(0.35);
    EXPECT_EQ(at(*piece1), (Point{420, 500}));
}

TEST_F(PieceDragTest, AFlightNeverEndsTheDragOfAPiecePickedUpMeanwhile) {
    rule.landing = Landing::returnsHeld;
    carry(*piece0, 700, 300);
    carry(*piece1, 800, 300, false);
    runFor(0.5);
    EXPECT_EQ(at(*piece0), (Point{120, 500}));
    EXPECT_TRUE(drag.underWay());
    touch(TouchPhase::ENDED, 800, 300);
    EXPECT_TRUE(drag.underWay()) << "the new drag lasts for its own flight";
    runFor(0.35);
    EXPECT_FALSE(drag.underWay());
}

TEST_F(PieceDragTest, ACancelledDragLastsUntilThePieceHasMovedAndItTakesNoTouchMeanwhile) {
    rule.cancelTo = Point{40, 60};
    carry(*piece0, 300, 300, false);
    touch(TouchPhase::MOVED, 320, 300);
    touch(TouchPhase::ENDED, 320, 300);
    EXPECT_TRUE(drag.underWay());
    runFor(0.3);
    const auto bounds = piece0->getBounds(display.get());
    carry(*piece0, bounds.x + 10, bounds.y + 10);
    EXPECT_EQ(rule.heard, (std::vector<std::string>{"piece0 picked up at 170,545", "piece0 cancelled"}));
    runFor(0.55);
    EXPECT_FALSE(drag.underWay());
    EXPECT_EQ(at(*piece0), (Point{40, 60}));
    carry(*piece0, 300, 300);
    EXPECT_EQ(rule.heard.back(), "piece0 dropped");
}

// The pointer is captured while the button is down, so it can be carried past every edge of the stage
// (1024 x 768); the piece (100 x 90) stops there whole, in its layer's coordinates, and so does a piece
// pushed back past an edge.
TEST_F(PieceDragTest, ADraggedOrPushedBackPieceStaysWholeInsideTheStage) {
    struct Case {
        const char* edge;
        double layerX;
        Point finger;  // on the stage
        std::optional<Point> cancelTo;
        Point rests;  // in the layer
    };
    const Case cases[] = {
        {"above the top", 0, {300, -400}, std::nullopt, {250, 0}},
        {"left of the left", 0, {-60, 300}, std::nullopt, {0, 255}},
        {"past the bottom right", 0, {1500, 900}, std::nullopt, {924, 678}},
        {"above the top, the layer moved", 200, {300, -400}, std::nullopt, {50, 0}},
        {"pushed back above the top left", 0, {300, 300}, Point{-500, -500}, {0, 0}},
        {"pushed back past the right", 200, {300, 300}, Point{2000, 60}, {724, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        layer->setX(c.layerX);
        piece0->setX(120);
        piece0->setY(500);
        if (c.cancelTo) {
            rule.cancelTo = c.cancelTo;
            carry(*piece0, c.finger.x, c.finger.y, false);
            touch(TouchPhase::MOVED, c.finger.x + 10, c.finger.y);
            touch(TouchPhase::ENDED, c.finger.x + 10, c.finger.y);
            runFor(1);
        } else {
            carry(*piece0, c.finger.x, c.finger.y);
        }
        EXPECT_EQ(at(*piece0), c.rests);
        EXPECT_FALSE(drag.underWay());
    }
}

}  // namespace
}  // namespace game::views::sub
