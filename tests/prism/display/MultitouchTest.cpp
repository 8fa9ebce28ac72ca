#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Numbers.h"
#include "prism/core/PrismFixture.h"
#include "prism/display/TouchMarker.h"
#include "prism/events/KeyboardEvent.h"
#include "prism/events/Listener.h"
#include "prism/events/TouchProcessor.h"
#include "support/TestLeaf.h"

using host::make;
using host::Ref;
using prism::display::TouchMarker;
using prism::events::KeyboardEvent;
using prism::events::TouchEvent;
using prism::events::TouchPhase;

namespace {

constexpr std::uint32_t kCtrl = 17;
constexpr std::uint32_t kCommand = 15;
constexpr std::uint32_t kShift = 16;

// A running instance on a 1024 x 768 stage (the marker's texture needs its context) and a touch
// processor of the test's own on that stage. Every touch event the stage hears is written down as
// its touches, "<id> <phase> <x>,<y>", and its key flags.
class Multitouch : public prism_test::PrismFixture {
protected:
    void SetUp() override {
        makeDriver(1024, 768);
        makePrism();
        driver->runFrames(1);
        stage = prism->stage();
        target->setName("target");
        stage->addChild(target);
        processor = make<prism::events::TouchProcessor>(stage);
        stage->addEventListener(TouchEvent::TOUCH, prism::events::listener([this](TouchEvent& event) {
                                    std::string line;
                                    for (const Ref<prism::events::Touch>& touch : event.touches())
                                        line += (line.empty() ? "" : " | ") + describe(*touch);
                                    if (event.ctrlKey()) line += " +ctrl";
                                    if (event.shiftKey()) line += " +shift";
                                    events.push_back(line);
                                }));
    }
    void TearDown() override {
        processor->dispose();
        PrismFixture::TearDown();
    }

    static std::string describe(const prism::events::Touch& touch) {
        return std::to_string(touch.id()) + " " + std::string(prism::events::toString(touch.phase())) + " " +
               host::formatNumber(touch.globalX()) + "," + host::formatNumber(touch.globalY());
    }
    void key(std::string_view type, std::uint32_t keyCode) {
        stage->dispatchEvent(*make<KeyboardEvent>(type, 0, keyCode));
    }
    // One mouse entry (or none), then one processing step; the events it caused.
    std::vector<std::string> step(std::optional<TouchPhase> phase = {}, double x = 0, double y = 0) {
        events.clear();
        if (phase) processor->enqueue(0, *phase, x, y);
        processor->advanceTime(0.01);
        return events;
    }
    TouchMarker* marker() const { return dynamic_cast<TouchMarker*>(stage->getChildAt(stage->numChildren() - 1)); }

    prism::display::Stage* stage = nullptr;
    Ref<test_support::TestLeaf> target = make<test_support::TestLeaf>(1024, 768);
    Ref<prism::events::TouchProcessor> processor;
    std::vector<std::string> events;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(Multitouch, CtrlMirrorsTheMouseThroughTheStageCentreAndShiftMovesTheCentre) {
    processor->setSimulateMultitouch(true);
    ASSERT_NE(marker(), nullptr);
    EXPECT_FALSE(marker()->visible());
    step(TouchPhase::HOVER, 100, 100);

    key(KeyboardEvent::KEY_DOWN, kCtrl);
    EXPECT_TRUE(marker()->visible());
    EXPECT_EQ(step(), (Lines{"0 hover 100,100 | 1 hover 924,668 +ctrl"}));
    EXPECT_EQ(marker()->mockX(), 924);
    EXPECT_EQ(marker()->mockY(), 668);

    struct Case {
        bool shift;
        std::string moved;
    };
    for (const Case& c : {Case{false, "0 hover 200,100 | 1 hover 824,668 +ctrl"},
                          Case{true, "0 hover 200,100 | 1 hover 1024,668 +ctrl +shift"}}) {
        SCOPED_TRACE(c.shift ? "with shift" : "without shift");
        if (c.shift) key(KeyboardEvent::KEY_DOWN, kShift);
        EXPECT_EQ(step(TouchPhase::HOVER, 200, 100), Lines{c.moved});
        EXPECT_EQ(marker()->realX(), 200);
        // Back to the start for the next case; the centre returns to the stage centre with the next ctrl.
        key(KeyboardEvent::KEY_UP, kShift);
        key(KeyboardEvent::KEY_UP, kCtrl);
        step(TouchPhase::HOVER, 100, 100);
        key(KeyboardEvent::KEY_DOWN, kCtrl);
        step();
    }
}

TEST_F(Multitouch, TheSimulatedFingerGoesDownAndUpWithCtrlAndTheMouseButton) {
    processor->setSimulateMultitouch(true);
    step(TouchPhase::BEGAN, 100, 100);
    key(KeyboardEvent::KEY_DOWN, kCommand);  // the command key acts as ctrl
    EXPECT_EQ(step(), (Lines{"0 stationary 100,100 | 1 began 924,668 +ctrl"}));

    // Ctrl released while both are down: the simulated finger ends where it was, the mouse goes on.
    EXPECT_EQ(step(TouchPhase::MOVED, 110, 100), (Lines{"0 moved 110,100 | 1 moved 914,668 +ctrl"}));
    key(KeyboardEvent::KEY_UP, kCommand);
    EXPECT_FALSE(marker()->visible());
    EXPECT_EQ(step(), (Lines{"0 stationary 110,100 | 1 ended 914,668"}));
    EXPECT_EQ(step(TouchPhase::MOVED, 120, 100), (Lines{"0 moved 120,100"}));

    // Ctrl again, then the button released with ctrl held: both end in one pass; letting go of ctrl
    // afterwards queues nothing.
    key(KeyboardEvent::KEY_DOWN, kCtrl);
    EXPECT_EQ(step(), (Lines{"0 stationary 120,100 | 1 began 904,668 +ctrl"}));
    EXPECT_EQ(step(TouchPhase::ENDED, 120, 100), (Lines{"0 ended 120,100 | 1 ended 904,668 +ctrl"}));
    key(KeyboardEvent::KEY_UP, kCtrl);
    EXPECT_EQ(step(), Lines{});
}

TEST_F(Multitouch, KeyFlagsReachTouchEventsAlsoWithTheSimulationOff) {
    key(KeyboardEvent::KEY_DOWN, kCtrl);
    key(KeyboardEvent::KEY_DOWN, kShift);
    EXPECT_EQ(step(TouchPhase::BEGAN, 100, 100), (Lines{"0 began 100,100 +ctrl +shift"}));
    key(KeyboardEvent::KEY_UP, kShift);
    EXPECT_EQ(step(TouchPhase::ENDED, 100, 100), (Lines{"0 ended 100,100 +ctrl"}));
    EXPECT_FALSE(processor->simulateMultitouch());
}

TEST_F(Multitouch, SwitchingOffRemovesTheMarkerAndEndsAFingerThatIsDown) {
    const int children = stage->numChildren();
    processor->setSimulateMultitouch(true);
    processor->setSimulateMultitouch(true);  // no second marker
    EXPECT_EQ(stage->numChildren(), children + 1);
    const Ref<TouchMarker> shown(marker());
    step(TouchPhase::BEGAN, 100, 100);
    key(KeyboardEvent::KEY_DOWN, kCtrl);
    step();

    processor->setSimulateMultitouch(false);
    EXPECT_FALSE(processor->simulateMultitouch());
    EXPECT_EQ(stage->numChildren(), children);
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_EQ(step(), (Lines{"0 stationary 100,100 | 1 ended 924,668 +ctrl"}));
    EXPECT_EQ(step(TouchPhase::MOVED, 110, 100), (Lines{"0 moved 110,100 +ctrl"}));
}

TEST_F(Multitouch, DisposingTheProcessorDisposesItsMarkerOnTheStage) {
    processor->setSimulateMultitouch(true);
    const Ref<TouchMarker> shown(marker());
    processor->dispose();
    EXPECT_FALSE(processor->simulateMultitouch());
    EXPECT_EQ(shown->parent(), stage);
    stage->dispose();  // disposing twice, as an instance's dispose does, is harmless
}

TEST_F(Multitouch, TheMarkerMeasuresAbout32PointsAtAnyContentScale) {
    processor->setSimulateMultitouch(true);
    prism::textures::Texture& texture = static_cast<prism::display::Image*>(marker()->getChildAt(0))->texture();
    EXPECT_EQ(texture.width(), 32);
    EXPECT_EQ(texture.nativeWidth(), 32);
    processor->setSimulateMultitouch(false);

    stage->setStageWidth(512);  // the viewport stays 1024 wide: content scale 2
    stage->setStageHeight(384);
    processor->setSimulateMultitouch(true);
    prism::display::Image& real = *static_cast<prism::display::Image*>(marker()->getChildAt(0));
    EXPECT_EQ(real.texture().width(), 32);
    EXPECT_EQ(real.texture().nativeWidth(), 64);
    EXPECT_EQ(real.pivotX(), 16);
    EXPECT_FALSE(real.touchable());
}

// The instance's switch reaches its own processor once the context exists; keys and the mouse come
// through the native stage.
TEST_F(Multitouch, TheInstanceSwitchesItsProcessorOnOnceTheContextExists) {
    prism->dispose();
    makeDriver(1024, 768);
    makePrism();
    prism->setSimulateMultitouch(true);
    EXPECT_EQ(prism->stage()->numChildren(), 0);
    driver->runFrames(1);
    prism->start();
    auto* shown = dynamic_cast<TouchMarker*>(prism->stage()->getChildAt(prism->stage()->numChildren() - 1));
    ASSERT_NE(shown, nullptr);
    driver->move(100, 100);
    driver->runFrames(1);
    driver->keyDown(kCtrl);
    driver->runFrames(1);
    EXPECT_TRUE(shown->visible());
    EXPECT_EQ(shown->mockX(), 924);
    EXPECT_EQ(shown->mockY(), 668);
}
