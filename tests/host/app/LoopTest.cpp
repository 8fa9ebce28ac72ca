// The loop turn's order, its clock and its error handling, on the recording device.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "EventLog.h"
#include "host/app/HeadlessDriver.h"
#include "host/core/Error.h"
#include "host/core/Scheduler.h"
#include "host/core/Trace.h"
#include "host/gpu/GpuContext.h"
#include "host/gpu/GpuSurface.h"
#include "host/input/NativeApplication.h"
#include "host/stage/KeyboardEvent.h"
#include "host/stage/MouseEvent.h"

namespace {

using ::testing::ElementsAre;
using host::HeadlessDriver;

// Changes only the device and leaves every other option at its default; as a function it can feed
// the fixture's member initialiser for the driver.
HeadlessDriver::Options recording() {
    HeadlessDriver::Options options;
    options.device = HeadlessDriver::Device::Recording;
    return options;
}

// Member order matters here: `stage` is a reference obtained from `driver`, so `driver` has to be
// declared, and thus constructed, first. GoogleTest builds a new fixture for each test, so each
// one starts with its own driver at frame 0.
class LoopTest : public ::testing::Test {
protected:
    HeadlessDriver driver{recording()};
    host::NativeStage& stage = driver.stage();
    app_test::EventLog log;
};

// Frame n runs at n * 1000 / 60 ms, rounded to the nearest millisecond: frame 1 at 16.67 gives 17,
// frame 2 at 33.33 gives 33, frame 4 at 66.67 gives 67. The rounding must not add up, since sixty
// steps of 17 would end at 1020 instead of 1000.
TEST_F(LoopTest, VirtualClockStepsSixtyFramesPerSecondWithOneEnterFrameEach) {
    log.listen(stage, "enterFrame");
    driver.runFrames(5);
    EXPECT_THAT(log.entries(),
                ElementsAre("enterFrame@0", "enterFrame@17", "enterFrame@33", "enterFrame@50", "enterFrame@67"));
    driver.runFrames(56);
    EXPECT_EQ(log.entries().back(), "enterFrame@1000");
    // 5 + 56 frames have run, numbered 0 to 60, so the last one falls on 1000 ms and the counter
    // already stands at the next frame.
    EXPECT_EQ(driver.frame(), 61);
}

TEST_F(LoopTest, InputThenTimersThenTasksThenEnterFrame) {
    log.listen(stage, "mouseDown");
    log.listen(stage, "enterFrame");
    driver.runFrames(1);
    // Frame 0 has passed, so a 1 ms delay is due by the next turn, at 17 ms.
    host::setTimeout([&] { log.add("timer"); }, 1);
    host::Scheduler::main().post([&] { log.add("task"); });
    // Script frames count from the start of the run, not from this call: frame 2 is the second of
    // the two frames run below, hence the press at 33 ms.
    driver.schedule(host::InputScript::parse("2 press 10 20\n", "script"));
    log.clear();
    driver.runFrames(2);
    EXPECT_THAT(log.entries(), ElementsAre("timer@17", "task@17", "enterFrame@17", "mouseDown@33", "enterFrame@33"));
}

// A modifier's own keyDown already carries its flag, and its keyUp no longer does. Shift and
// control stay held until the script releases them, so the mouse press between them carries both,
// while the final "a" carries control alone. A key line without "down" or "up" yields both events.
TEST_F(LoopTest, ModifierKeysCarryTheirCodesAndReachLaterEvents) {
    std::vector<std::string> seen;
    auto keys = [&](host::Event& e) {
        auto& k = static_cast<host::KeyboardEvent&>(e);
        seen.push_back(e.type() + " " + std::to_string(k.keyCode) + (k.shiftKey ? " shift" : "") +
                       (k.ctrlKey ? " ctrl" : "") + (k.commandKey ? " command" : ""));
    };
    auto down = stage.addEventListener("keyDown", keys);
    auto up = stage.addEventListener("keyUp", keys);
    auto mouse = stage.addEventListener("mouseDown", [&](host::Event& e) {
        auto& m = static_cast<host::MouseEvent&>(e);
        seen.push_back("mouseDown" + std::string(m.shiftKey ? " shift" : "") + (m.ctrlKey ? " ctrl" : ""));
    });
    driver.schedule(host::InputScript::parse("0 key shift down\n0 key control down\n0 press 1 1\n"
                                             "0 key command\n0 key shift up\n0 key a\n",
                                             "script"));
    driver.runFrames(1);
    EXPECT_THAT(seen, ElementsAre("keyDown 16 shift", "keyDown 17 shift ctrl", "mouseDown shift ctrl",
                                  "keyDown 15 shift ctrl command", "keyUp 15 shift ctrl", "keyUp 16 ctrl",
                                  "keyDown 65 ctrl", "keyUp 65 ctrl"));
}

TEST_F(LoopTest, AnExceptionFromEnterFrameIsTracedOnceAndTheNextFrameRuns) {
    host::ScopedTraceCapture traces;
    int frames = 0;
    auto thrower = stage.addEventListener("enterFrame", [&](host::Event&) {
        // Throws in the first frame only, with a line break in the message: the break must come
        // out as a space so that one error stays one trace line.
        if (++frames == 1) throw std::runtime_error("boom\nsecond line");
    });
    driver.runFrames(2);
    EXPECT_EQ(frames, 2);
    EXPECT_THAT(traces.lines(), ElementsAre("Uncaught error in enterFrame: boom second line"));
    EXPECT_EQ(driver.errors(), traces.lines());
}

// Timers run before enterFrame in a turn, so a throw that escaped the timer step would cost that
// turn its enterFrame entry. The error text names the step that threw.
TEST_F(LoopTest, AThrowingTimerDoesNotStopTheFrame) {
    host::ScopedTraceCapture traces;
    log.listen(stage, "enterFrame");
    host::setTimeout([] { throw host::ArgumentError("bad timer"); }, 1);
    driver.runFrames(2);
    EXPECT_THAT(log.entries(), ElementsAre("enterFrame@0", "enterFrame@17"));
    EXPECT_THAT(driver.errors(), ElementsAre("Uncaught error in a timer or posted task: bad timer"));
}

TEST_F(LoopTest, FocusLossReleasesAHeldButtonBeforeDeactivating) {
    host::NativeApplication& application = *host::NativeApplication::nativeApplication();
    for (const char* type : {"mouseDown", "mouseUp", "deactivate", "activate"}) log.listen(stage, type);
    log.listen(application, "deactivate", "application deactivate");
    log.listen(application, "activate", "application activate");
    // Starts at a value no event here reports, so a missing mouseUp can't pass for a release at
    // 40.
    double releasedAt = -1;
    auto up = stage.addEventListener("mouseUp", [&](host::Event& e) { releasedAt = static_cast<host::MouseEvent&>(e).stageX; });
    // The script holds no release: the mouseUp at 17 ms comes from the deactivation. It reports
    // the pointer's last position, x = 40 from the move, not the 5 of the press.
    driver.schedule(host::InputScript::parse("0 press 5 5\n1 move 40 7\n1 deactivate\n2 activate\n", "script"));
    driver.runFrames(3);
    EXPECT_THAT(log.entries(), ElementsAre("mouseDown@0", "mouseUp@17", "deactivate@17", "application deactivate@17",
                                           "activate@33", "application activate@33"));
    EXPECT_EQ(releasedAt, 40);
}

TEST_F(LoopTest, ActivationWorksWithoutANativeApplication) {
    host::NativeApplication::setAvailable(false);
    log.listen(stage, "deactivate");
    driver.deactivate();
    driver.runFrames(1);
    // The switch is static and outlives this test's driver, so it is put back before later tests
    // run.
    host::NativeApplication::setAvailable(true);
    EXPECT_THAT(log.entries(), ElementsAre("deactivate@0"));
    EXPECT_TRUE(driver.errors().empty());
}

TEST_F(LoopTest, ContextEventsArriveOnALaterTurnBeforeItsEnterFrame) {
    host::GpuSurface& surface = driver.gpuSurface();
    log.listen(surface, "gpuContextCreate");
    log.listen(stage, "enterFrame");
    surface.requestGpuContext("auto", "baselineConstrained");
    driver.runFrames(1);
    // Loss and restore share the input step of frame 2, so the new context's event still precedes
    // that frame's enterFrame. Frame 1 shows that no event comes without a new context.
    driver.schedule(host::InputScript::parse("2 lose-context\n2 restore-context\n", "script"));
    driver.runFrames(2);
    EXPECT_THAT(log.entries(), ElementsAre("gpuContextCreate@0", "enterFrame@0", "enterFrame@17",
                                           "gpuContextCreate@33", "enterFrame@33"));
    EXPECT_TRUE(surface.gpuContext()->isLive());
}

// Queued from code in the middle of a turn (after its input step), a loss waits for the next turn's input;
// refused there, it stops the run as a script's loss does, instead of passing as a failed capture.
TEST_F(LoopTest, ALossQueuedDuringATurnBeforeTheContextHasArrivedStopsTheRun) {
    auto lose = stage.addEventListener("enterFrame", [&](host::Event&) {
        if (driver.frame() == 0) driver.loseContext();
    });
    try {
        driver.runFrames(3);
        ADD_FAILURE() << "the run went on";
    } catch (const host::ArgumentError& refused) {
        // The message names frame 0, where the loss was queued, while the driver has reached frame
        // 1, whose input step refused it. The error leaves through runFrames and is therefore not
        // among the recorded errors.
        EXPECT_STREQ(refused.what(), "'lose-context' at frame 0: the device context has not arrived yet");
    }
    EXPECT_EQ(driver.frame(), 1);
    EXPECT_TRUE(driver.errors().empty());
}

// A loss makes every device call after it fail; the loss is the fault, reported once by the run, so those
// refusals are not errors of their own, also after a new context arrived: an application that shows its
// banner instead of rebuilding goes on asking the lost context and its objects. A context its owner
// disposed is no loss: work asked of it afterwards is the application's fault.
TEST_F(LoopTest, ACallRefusedForALostContextIsNotAnErrorOfItsOwn) {
    host::GpuSurface& surface = driver.gpuSurface();
    surface.requestGpuContext();
    driver.runFrames(1);
    // Keeps the first context reachable after the surface has moved on to a new one, so the
    // listeners below can go on calling it.
    const host::Ref<host::GpuContext> held = surface.gpuContext();
    const host::Ref<host::GpuVertexBuffer> heldBuffer = held->createVertexBuffer(4, 8);
    // Fills the whole buffer: 4 vertices of 8 floats each.
    const std::vector<float> values(32, 0.f);
    auto draw = stage.addEventListener(
        "enterFrame", [&](host::Event&) { (void)surface.gpuContext()->createVertexBuffer(4, 8); });
    auto heldContext = stage.addEventListener(
        "enterFrame", [&](host::Event&) { (void)held->createTexture(4, 4, host::GpuTextureFormat::Bgra, false); });
    auto heldObject =
        stage.addEventListener("enterFrame", [&](host::Event&) { heldBuffer->uploadFromVector(values, 0, 4); });
    host::ScopedTraceCapture traces;
    // All three calls run once against the live context, so the refusals that follow can only stem
    // from the loss.
    driver.runFrames(1);
    driver.loseContext();
    driver.runFrames(3);
    EXPECT_TRUE(surface.contextLost());
    EXPECT_TRUE(driver.errors().empty());
    driver.restoreContext();
    driver.runFrames(2);
    EXPECT_FALSE(surface.contextLost());
    EXPECT_NE(surface.gpuContext(), held.get());
    EXPECT_TRUE(driver.errors().empty());

    // Only the listener that asks the surface for its current context reaches the disposed one.
    // The other two still address the lost context, so exactly one error is recorded.
    surface.gpuContext()->dispose();
    driver.runFrames(1);
    EXPECT_THAT(driver.errors(), ElementsAre("Uncaught error in enterFrame: "
                                             "GpuContext.createVertexBuffer: the context is disposed"));
    EXPECT_EQ(traces.lines(), driver.errors());
}

}  // namespace
