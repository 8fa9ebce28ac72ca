/*
 * Drives a Prism instance on a headless native stage and checks what it does to the world around
 * it: statics, device calls, converted input, listeners and error banners. Tests create a driver,
 * then an instance, then run frames by hand; the context and the root exist only once a frame has
 * run after construction. Device traffic is compared as recorded text lines, so the exact lists
 * hold for the recording device. Input goes the other way, as native events dispatched on the
 * driver's stage and read back through listeners on the framework stage. Flags held in statics
 * must be set while no instance is current.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "host/core/Error.h"
#include "host/core/EventSource.h"
#include "host/display/TextField.h"
#include "host/gpu/GpuContext.h"
#include "host/stage/KeyboardEvent.h"
#include "host/stage/MouseEvent.h"
#include "host/stage/TouchEvent.h"
#include "prism/animation/IAnimatable.h"
#include "prism/core/Prism.h"
#include "prism/events/Event.h"
#include "prism/events/KeyboardEvent.h"
#include "prism/events/Listener.h"
#include "prism/events/ResizeEvent.h"
#include "prism/events/TouchEvent.h"
#include "prism/core/PrismFixture.h"

using host::geom::Rectangle;
using prism::core::Prism;
using prism::core::RootClass;
using prism::events::Event;
using prism::events::listener;
using prism::events::TouchPhase;
using prism_test::PrismFixture;
using Strings = std::vector<std::string>;

namespace {

// Notes the time of every step the juggler gives it.
class TimeProbe : public host::RefCounted, public prism::animation::IAnimatable {
public:
    void advanceTime(double time) override { steps.push_back(time); }
    std::vector<double> steps;
};

}  // namespace

TEST_F(PrismFixture, ConstructorRefusesAMissingStageOrRootClassAndLeavesNoCurrentInstance) {
    makeDriver();
    // Gives back the text of an ArgumentError, or "no error" when construction succeeds. An
    // exception of another type is not caught here and fails the test.
    const auto attempt = [&](RootClass root, host::NativeStage* stage) {
        try {
            static_cast<void>(host::make<Prism>(std::move(root), stage));
        } catch (const host::ArgumentError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(attempt({}, nullptr), "Stage must not be null");  // the stage is tested first
    EXPECT_EQ(attempt({}, &driver->stage()), "Root class must not be null");
    // A throw from the constructor must also undo the static. Otherwise it would point at an
    // object that was never completed, and the static setters, which refuse while an instance is
    // current, would stay locked for later tests.
    EXPECT_EQ(Prism::current(), nullptr);
}

TEST_F(PrismFixture, StaticsReadTheCurrentInstanceAndFlagsLockWhileOneIsCurrent) {
    // Read before anything is made: without a current instance the pointers are null and the scale
    // falls back to 1.
    EXPECT_EQ(Prism::currentJuggler(), nullptr);
    EXPECT_EQ(Prism::currentContext(), nullptr);
    EXPECT_EQ(Prism::currentContentScaleFactor(), 1.0);

    makeDriver(480, 320);
    makePrism(std::make_shared<Rectangle>(Rectangle{0, 0, 960, 640}));
    EXPECT_EQ(Prism::current(), prism.get());
    EXPECT_EQ(Prism::currentJuggler(), prism->juggler());
    EXPECT_EQ(Prism::currentContentScaleFactor(), 1.0);  // the stage is the viewport's size
    // The scale is viewport width over stage width, 960 / 480 = 2. The stage height is still 640,
    // equal to the viewport's, so the width alone decides here.
    prism->stage()->setStageWidth(480);
    EXPECT_EQ(Prism::currentContentScaleFactor(), 2.0);

    // Takes any callable, since each lambda passed in has its own type, and returns the text of
    // the refusal.
    const auto message = [](auto set) {
        try {
            set();
        } catch (const host::IllegalOperationError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { Prism::setMultitouchEnabled(true); }),
              "'multitouchEnabled' must be set before Prism instance is created");
    EXPECT_EQ(message([] { Prism::setHandleLostContext(true); }),
              "'handleLostContext' must be set before Prism instance is created");
    // A refused setter must throw before it writes, so both flags still hold their old values.
    EXPECT_FALSE(Prism::multitouchEnabled());
    EXPECT_FALSE(Prism::handleLostContext());

    // Disposing unlocks the flags. TearDown relies on the same order: it disposes the instance
    // before it resets the lost-context flag.
    prism->dispose();
    EXPECT_EQ(Prism::current(), nullptr);
    Prism::setMultitouchEnabled(true);
    EXPECT_TRUE(Prism::multitouchEnabled());
    Prism::setHandleLostContext(true);
    EXPECT_TRUE(Prism::handleLostContext());
}

TEST_F(PrismFixture, StartUpMakesTheRootOnTheFirstContextAndTheFrameIssuesItsDeviceCallsInOrder) {
    makeDriver(480, 320);
    makePrism();
    Strings events;
    // The event carries the context as a std::any. The cast needs the exact pointer type and
    // throws on any other, so this pins the type as well as the value.
    prism->addEventListener(Event::GPU_CONTEXT_CREATE, listener([&](Event& e) {
        events.push_back(e.type());
        EXPECT_EQ(std::any_cast<host::GpuContext*>(e.data()), prism->context());
    }));
    // The data must be stored as DisplayObject*, although the root is a Sprite: any_cast does not
    // convert a derived pointer to its base.
    prism->addEventListener(Event::ROOT_CREATED, listener([&](Event& e) {
        events.push_back(e.type());
        EXPECT_EQ(std::any_cast<prism::display::DisplayObject*>(e.data()), prism->root());
    }));
    EXPECT_EQ(prism->context(), nullptr);  // the context arrives on a later turn
    // The native stage's scale mode and alignment are already set by construction, before any
    // frame has run.
    EXPECT_EQ(driver->stage().scaleMode(), "noScale");
    EXPECT_EQ(driver->stage().align(), "TL");
    // With no rectangle passed, the viewport covers the whole native stage.
    EXPECT_EQ(prism->viewPort(), (Rectangle{0, 0, 480, 320}));

    // The first turn delivers the context; the instance is not started, so the frame only draws.
    EXPECT_EQ(runFrames(), (Strings{
                               "configureBackBuffer(32, 32, 0, false)",
                               "configureBackBuffer(480, 320, 0, false)",
                               "clear(1, 1, 1, 1, 1, 0, 4294967295)",
                               "setDepthTest(false, always)",
                               "setCulling(none)",
                               "setRenderToBackBuffer()",
                               "present()",
                           }));
    // The context is announced before the root, so a listener of the first event can prepare
    // device resources that the root will use.
    EXPECT_EQ(events, (Strings{"gpuContextCreate", "rootCreated"}));
    ASSERT_NE(prism->root(), nullptr);
    EXPECT_EQ(prism->stage()->getChildAt(0), prism->root());
    EXPECT_EQ(trace.lines(), (Strings{"[Prism] Initialization complete.", "[Prism] Display Driver: Recording"}));

    // Later frames: the viewport is unchanged, so the back buffer is left alone.
    prism->stage()->setColor(0xFF8000);
    // The stage colour reaches clear() as fractions of 255: 0xFF8000 gives 255/255 = 1, 128/255 =
    // 0.50196 and 0/255 = 0.
    EXPECT_EQ(runFrames(), (Strings{
                               "clear(1, 0.5019607843137255, 0, 1, 1, 0, 4294967295)",
                               "setDepthTest(false, always)",
                               "setCulling(none)",
                               "setRenderToBackBuffer()",
                               "present()",
                           }));
}

TEST_F(PrismFixture, ARootClassThatMakesNoDisplayObjectIsRefusedByName) {
    makeDriver();
    // Built directly because makePrism always passes a Sprite as root class. TimeProbe can be made
    // but is no display object, so construction succeeds and the refusal comes only when the first
    // context asks for the root.
    prism = host::make<Prism>(RootClass::of<TimeProbe>(), &driver->stage());
    driver->runFrames(1);
    // The root is made in a posted task, so the exception cannot reach the test as a throw; the
    // driver collects it with its own prefix.
    EXPECT_EQ(driver->errors(), (Strings{"Uncaught error in a timer or posted task: Invalid root class: TimeProbe"}));
    EXPECT_EQ(prism->root(), nullptr);
}

TEST_F(PrismFixture, TimeAdvancesOnlyWhileStartedAndAStoppedInstanceStillDrawsChanges) {
    makePrism();
    const auto probe = host::make<TimeProbe>();
    prism->juggler()->add(probe.get());
    Strings drawn = runFrames(3);  // frames at 0, 17 and 33 ms
    EXPECT_TRUE(probe->steps.empty());
    // Three frames run but one is presented, because an unchanged scene is not drawn again.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "present()"), 1);  // the first; nothing changes after it

    prism->start();  // at 33 ms: the next frame counts from here
    driver->runFrames(2);  // frames at 50 and 67 ms
    // The steps are 50 - 33 and 67 - 50 ms, 0.017 s each. If start() did not take the time afresh,
    // the first step would also contain time spent before the start.
    EXPECT_EQ(probe->steps, (std::vector<double>{0.017, 0.017}));

    prism->stop();
    // The colour change gives the stopped instance something to draw: the first of the next two
    // frames presents it, the second finds nothing new.
    prism->stage()->setColor(0x102030);
    drawn = runFrames(2);
    EXPECT_EQ(probe->steps.size(), 2u);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "present()"), 1);

    // An explicit advance works although the instance is stopped. The juggler's total is 0.017 +
    // 0.017 + 0.5 = 0.534, so the stopped frames added nothing.
    prism->advanceTime(0.5);  // a host driving frames itself
    EXPECT_EQ(probe->steps.back(), 0.5);
    EXPECT_EQ(prism->juggler()->elapsedTime(), 0.534);
}

// One row of the table: a native stage, a viewport on it and a framework stage size, followed by
// what the first frame must make of them.
struct ViewPortCase {
    const char* name;
    int nativeWidth, nativeHeight;
    Rectangle viewPort;
    int stageWidth, stageHeight;
    const char* profile;
    // The complete list of expected configureBackBuffer lines, in order; an extra one fails the
    // case.
    Strings configuration;
    // Left edge of the visible part on the native stage, so 0 when the viewport starts left of it.
    double surfaceX;
    Rectangle projection;  // in stage coordinates
};

class ViewPortTable : public PrismFixture, public ::testing::WithParamInterface<ViewPortCase> {};

TEST_P(ViewPortTable, BackBufferSurfaceAndProjectionFollowTheClippedViewPort) {
    const ViewPortCase& c = GetParam();
    makeDriver(c.nativeWidth, c.nativeHeight);
    makePrism(std::make_shared<Rectangle>(c.viewPort), c.profile);
    // The stage size is set apart from the viewport before the first frame, because the ratio of
    // the two is the scale that the projection has to undo.
    prism->stage()->setStageWidth(c.stageWidth);
    prism->stage()->setStageHeight(c.stageHeight);
    Strings calls = runFrames();
    // Keeps the configuration lines only. rfind with position 0 can match just at the start of the
    // line, which makes it a prefix test.
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const std::string& line) { return line.rfind("configureBackBuffer", 0) != 0; }),
                calls.end());
    EXPECT_EQ(calls, c.configuration);
    EXPECT_EQ(driver->gpuSurface().x(), c.surfaceX);
    host::geom::Matrix expected;
    // The expected matrix comes from the same projection code, so this checks which rectangle the
    // instance projects and not the matrix arithmetic.
    prism::core::RenderSupport reference;
    reference.setOrthographicProjection(c.projection.x, c.projection.y, c.projection.width, c.projection.height);
    EXPECT_EQ(prism->support().projectionMatrix(), reference.projectionMatrix());
}

// NegativeXOnAWiderViewPort traced: the viewport spans -100 to 1100 and is cut to 0 to 1024, so
// the buffer is 1024 wide. The scale is 1200 / 600 = 2, so the skipped 100 pixels become a
// projection x of 50 and the width becomes 1024 / 2 = 512. In CutAtTheRightAndBottom the scale is
// 1, and 480 - 100 = 380 by 320 - 100 = 220 remain.
INSTANTIATE_TEST_SUITE_P(
    Prism, ViewPortTable,
    ::testing::Values(
        ViewPortCase{"FullNativeStage", 480, 320, {0, 0, 480, 320}, 480, 320, "baselineConstrained",
                     {"configureBackBuffer(32, 32, 0, false)", "configureBackBuffer(480, 320, 0, false)"}, 0,
                     {0, 0, 480, 320}},
        ViewPortCase{"OtherProfileConfiguresOnlyTheRealSize", 480, 320, {0, 0, 480, 320}, 480, 320, "baseline",
                     {"configureBackBuffer(480, 320, 0, false)"}, 0, {0, 0, 480, 320}},
        // Wider than the native stage and starting left of it: the part left of 0 is skipped.
        ViewPortCase{"NegativeXOnAWiderViewPort", 1024, 320, {-100, 0, 1200, 320}, 600, 320, "baseline",
                     {"configureBackBuffer(1024, 320, 0, false)"}, 0, {50, 0, 512, 320}},
        ViewPortCase{"DoubledContentOffsetInside", 480, 320, {40, 20, 400, 280}, 200, 140, "baseline",
                     {"configureBackBuffer(400, 280, 0, false)"}, 40, {0, 0, 200, 140}},
        ViewPortCase{"CutAtTheRightAndBottom", 480, 320, {100, 100, 480, 320}, 480, 320, "baseline",
                     {"configureBackBuffer(380, 220, 0, false)"}, 100, {0, 0, 380, 220}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrismFixture, TheLiveViewPortAndAntiAliasingReconfigureOnlyOnChange) {
    auto viewPort = std::make_shared<Rectangle>(Rectangle{0, 0, 480, 320});
    // This profile configures the back buffer once per change; the constrained one adds a 32x32
    // call on the first context, which would blur the counts.
    makePrism(viewPort, "baseline");
    prism->setAntiAliasing(2);  // before the context: only stored
    // Uses up the first configuration, so that the counts below show changes only.
    runFrames();
    // Each call runs one more frame and counts the configurations in it, so a change must be made
    // before the call that should see it.
    const auto configurations = [&] {
        Strings calls = runFrames();
        return std::count_if(calls.begin(), calls.end(),
                             [](const std::string& line) { return line.rfind("configureBackBuffer", 0) == 0; });
    };
    EXPECT_EQ(configurations(), 0);
    viewPort->height = 300;  // the caller's rectangle is the viewport
    EXPECT_EQ(configurations(), 1);
    EXPECT_EQ(prism->support().backBufferHeight(), 300);
    // The same value again is no change and must not reconfigure.
    prism->setAntiAliasing(2);
    EXPECT_EQ(configurations(), 0);
    driver->gpuCalls().clear();
    // Once a context exists, a new value is applied inside the setter: the call is recorded
    // without a frame being run. It uses the current size, 480x300.
    prism->setAntiAliasing(4);
    EXPECT_EQ(driver->gpuCalls().take(), (Strings{"configureBackBuffer(480, 300, 4, false)"}));

    const Rectangle copied{0, 0, 240, 160};
    // Setting a viewport copies the values and lets go of the rectangle shared so far, which is
    // why the write to the old one below has no effect.
    prism->setViewPort(copied);
    viewPort->width = 1;  // no longer the viewport
    EXPECT_EQ(configurations(), 1);
    EXPECT_EQ(prism->viewPort(), copied);
    EXPECT_NE(&prism->viewPort(), &copied);
}

TEST_F(PrismFixture, AnEmptyViewPortDrawsAndPresentsNothingWithoutErrors) {
    auto viewPort = std::make_shared<Rectangle>(Rectangle{0, 0, 480, 320});
    makePrism(viewPort);
    runFrames();
    // The viewport now spans 600 to 1080 on a stage 480 wide, so the clipped area is empty and the
    // device gets no calls at all, not even a clear.
    viewPort->x = 600;  // wholly off the native stage, as when minimised
    EXPECT_EQ(runFrames(2), Strings{});
    viewPort->x = 0;
    EXPECT_EQ(runFrames().back(), "present()");
    EXPECT_EQ(driver->errors(), Strings{});
}

namespace {

// A touch reduced to plain values, so that whole sequences can be compared with ==. Coordinates
// are compared exactly.
struct SeenTouch {
    std::int32_t id;
    TouchPhase phase;
    double x, y;
    friend bool operator==(const SeenTouch&, const SeenTouch&) = default;
};

}  // namespace

class PrismInput : public PrismFixture {
protected:
    // Runs a frame before starting, so context and root exist when input arrives. A test that
    // needs static flags or a particular driver must set them up before calling this.
    void start(std::shared_ptr<Rectangle> viewPort = nullptr) {
        makePrism(std::move(viewPort));
        driver->runFrames(1);
        prism->start();
        prism->stage()->addEventListener(prism::events::TouchEvent::TOUCH, listener([this](prism::events::TouchEvent& e) {
            // Entries pile up over events and frames; tests clear the list between steps or look
            // at its front or back.
            for (const auto& touch : e.touches()) seen.push_back({touch->id(), touch->phase(), touch->globalX(), touch->globalY()});
        }));
    }
    void dispatch(host::Event& event) { driver->stage().dispatchEvent(event); }
    void mouse(std::string_view type, double x, double y) {
        host::MouseEvent event(type, x, y, false, {});
        dispatch(event);
    }

    std::vector<SeenTouch> seen;
};

TEST_F(PrismInput, MouseEventsBecomeTouchZeroWithHoverUntilTheButtonGoesDown) {
    start();
    // The order matters, because the button state carries over from row to row: the same
    // MOUSE_MOVE means HOVER, then MOVED after the press, then HOVER again after the release.
    const struct {
        std::string_view type;
        TouchPhase phase;
    } steps[] = {
        {host::MouseEvent::MOUSE_MOVE, TouchPhase::HOVER},  {host::MouseEvent::MOUSE_DOWN, TouchPhase::BEGAN},
        {host::MouseEvent::MOUSE_MOVE, TouchPhase::MOVED},  {host::MouseEvent::MOUSE_UP, TouchPhase::ENDED},
        {host::MouseEvent::MOUSE_MOVE, TouchPhase::HOVER},
    };
    double x = 10;
    for (const auto& step : steps) {
        seen.clear();
        mouse(step.type, x, 20);
        EXPECT_TRUE(seen.empty()) << "queued, not dispatched, by the handler";
        driver->runFrames(1);
        ASSERT_FALSE(seen.empty()) << step.type;
        EXPECT_EQ(seen.front(), (SeenTouch{0, step.phase, x, 20})) << step.type;
        x += 10;
    }
}

TEST_F(PrismInput, PositionsAreConvertedThroughTheViewPortWithoutClamping) {
    // Content at twice the stage size, 100 pixels in from the left.
    start(std::make_shared<Rectangle>(Rectangle{100, 0, 960, 640}));
    prism->stage()->setStageWidth(480);
    prism->stage()->setStageHeight(320);
    // x is (300 - 100) * 480 / 960 = 100 and y is 100 * 320 / 640 = 50. The whole viewport width
    // of 960 counts, not the 380 pixels visible on the native stage.
    mouse(host::MouseEvent::MOUSE_MOVE, 300, 100);
    driver->runFrames(1);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), (SeenTouch{0, TouchPhase::HOVER, 100, 50}));
    seen.clear();
    mouse(host::MouseEvent::MOUSE_MOVE, 20, 100);  // left of the viewport: left of the stage
    driver->runFrames(1);
    ASSERT_FALSE(seen.empty());
    // (20 - 100) * 480 / 960 = -40: a position outside the viewport stays negative instead of
    // being moved to the edge.
    EXPECT_EQ(seen.back().x, -40);
}

TEST_F(PrismInput, NativeTouchIdsPassThroughWhenTheStageDeliversTouches) {
    makeDriver();
    // Both settings come before start(), because the instance picks touch or mouse listeners when
    // it is made and the multitouch flag is locked from then on.
    host::Mouse::setSupportsCursor(false);
    Prism::setMultitouchEnabled(true);
    start();
    for (std::int32_t id : {7, 9}) {
        host::TouchEvent touch(host::TouchEvent::TOUCH_BEGIN, {.touchPointID = id, .stageX = 10.0 * id, .stageY = 5});
        dispatch(touch);
    }
    mouse(host::MouseEvent::MOUSE_DOWN, 1, 1);  // not listened to in touch mode
    driver->runFrames(1);
    // Comparing the whole list shows three things: native ids are kept, both touches arrive in one
    // frame in the order sent, and the mouse press adds no entry.
    EXPECT_EQ(seen, (std::vector<SeenTouch>{{7, TouchPhase::BEGAN, 70, 5}, {9, TouchPhase::BEGAN, 90, 5}}));
}

TEST_F(PrismInput, WhileStoppedInputAndKeysAreDroppedButResizeIsForwarded) {
    start();
    std::vector<std::uint32_t> keys;
    std::vector<std::pair<int, int>> sizes;
    prism->stage()->addEventListener(prism::events::KeyboardEvent::KEY_DOWN,
                                     listener([&](prism::events::KeyboardEvent& e) { keys.push_back(e.keyCode()); }));
    prism->stage()->addEventListener(Event::RESIZE, listener([&](prism::events::ResizeEvent& e) {
        sizes.emplace_back(e.width(), e.height());
    }));
    const auto key = [&](std::uint32_t code) {
        host::KeyboardEvent event(host::KeyboardEvent::KEY_DOWN, 0, code, 0, {});
        dispatch(event);
    };

    key(65);
    prism->stop();
    key(66);
    mouse(host::MouseEvent::MOUSE_DOWN, 5, 5);
    // The new size is set before the event is sent by hand, since the forwarded event has to
    // report 500x300.
    driver->stage().setSize(500, 300);
    host::Event resize{"resize"};
    dispatch(resize);
    // One frame while stopped and one after the restart: a press that had been queued instead of
    // dropped would show up in the second.
    driver->runFrames(1);
    prism->start();
    driver->runFrames(1);

    EXPECT_EQ(keys, (std::vector<std::uint32_t>{65}));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{500, 300}}));
    EXPECT_EQ(prism->viewPort(), (Rectangle{0, 0, 480, 320}));  // resize changes nothing itself
    EXPECT_EQ(prism->stage()->stageWidth(), 480);
}

TEST_F(PrismFixture, DisposeRemovesExactlyTheListenersItAddedAndItsOwnContext) {
    makeDriver();
    host::NativeStage& stage = driver->stage();
    const std::string_view types[] = {"enterFrame", "keyDown", "keyUp", "resize", "mouseLeave",
                                      "mouseDown",  "mouseMove", "mouseUp", "touchBegin"};
    // Counts are taken before the instance exists, so listeners that belong to others are not
    // mistaken for leftovers.
    std::vector<std::size_t> before;
    for (std::string_view type : types) before.push_back(stage.listenerCount(type));
    const int overlays = stage.numChildren();

    makePrism();
    driver->runFrames(1);
    EXPECT_EQ(stage.listenerCount("mouseMove"), before[6] + 1);
    // The additional child is the instance's native overlay, which dispose() has to take off
    // again.
    EXPECT_EQ(stage.numChildren(), overlays + 1);
    // Kept from before the disposal, because its state is examined afterwards.
    host::GpuContext* context = prism->context();
    prism->dispose();
    prism->dispose();  // idempotent

    for (std::size_t i = 0; i < std::size(types); ++i) EXPECT_EQ(stage.listenerCount(types[i]), before[i]) << types[i];
    EXPECT_EQ(driver->gpuSurface().listenerCount("gpuContextCreate"), 0u);
    EXPECT_EQ(driver->gpuSurface().listenerCount("error"), 0u);
    EXPECT_EQ(stage.numChildren(), overlays);
    // The instance requested this context itself, so it disposes it; a shared one must survive, as
    // the next test shows.
    EXPECT_EQ(context->driverInfo(), "Disposed");
    EXPECT_EQ(Prism::current(), nullptr);
    EXPECT_EQ(runFrames(), Strings{});
}

TEST_F(PrismFixture, AContextOwnedBySomeoneElseIsSharedAndItsStartCanBeCancelled) {
    makeDriver();
    // The context is requested and delivered before the instance is made; finding it on the
    // surface is what makes the instance share it.
    driver->gpuSurface().requestGpuContext();
    driver->runFrames(1);
    host::GpuContext* shared = driver->gpuSurface().gpuContext();

    makePrism();
    EXPECT_TRUE(prism->shareContext());
    EXPECT_EQ(prism->context(), nullptr);  // started on a later turn, as with an own context
    driver->gpuCalls().clear();
    driver->runFrames(1);
    EXPECT_EQ(prism->context(), shared);
    ASSERT_NE(prism->root(), nullptr);
    // The owner configures and presents: the instance only records the size.
    EXPECT_EQ(driver->gpuCalls().take(), Strings{});
    EXPECT_EQ(prism->support().backBufferWidth(), 480);
    prism->dispose();
    // The owner's context still names its driver, so disposing the instance left it alive.
    EXPECT_EQ(shared->driverInfo(), "Recording");

    // Disposed before its start ran: the start never comes.
    makePrism();
    // No frame has run yet, so the start is still pending; dispose() must cancel it, or it would
    // build a root on a disposed instance.
    prism->dispose();
    driver->runFrames(3);
    EXPECT_EQ(prism->root(), nullptr);
    EXPECT_EQ(driver->errors(), Strings{});
}

TEST_F(PrismFixture, PlatformFailuresOfTheContextShowTheirBanner) {
    // Finds the banner by position: the overlay is the last child of the native stage and the
    // banner the last child of the overlay.
    const auto bannerText = [&](host::NativeStage& stage) {
        auto* overlay = static_cast<host::Sprite*>(stage.getChildAt(stage.numChildren() - 1));
        auto* banner = static_cast<host::TextField*>(overlay->getChildAt(overlay->numChildren() - 1));
        return banner ? banner->text() : std::string("no banner");
    };
    makeDriver();
    driver->gpuSurface().throwOnNextRequest("no device today");
    makePrism();
    // The request throws during construction, so the banner is up without a frame. The failures
    // below are reported later and need one.
    EXPECT_EQ(bannerText(driver->stage()), "GPU context error: no device today");
    prism->dispose();

    makeDriver();
    driver->gpuSurface().failNextRequest(3702, "ignored");
    makePrism();
    driver->runFrames(1);
    // This error number gets a fixed text and the platform's own message is not shown, while 3600
    // below passes its message through.
    EXPECT_EQ(bannerText(driver->stage()), "This application is not correctly embedded (wrong render mode)");
    prism->dispose();

    makeDriver();
    driver->gpuSurface().failNextRequest(3600, "No device is available");
    makePrism();
    driver->runFrames(1);
    EXPECT_EQ(bannerText(driver->stage()), "GPU surface error: No device is available");
    EXPECT_EQ(prism->context(), nullptr);
}
