#include "host/app/HeadlessDriver.h"

#include "host/app/FrameCapture.h"
#include "host/core/Error.h"
#include "host/core/Scheduler.h"
#include "host/display/PngCodec.h"
#include "host/gpu/RecordingGpuBackend.h"
#include "host/gpu/gles/EglSurfacelessHost.h"
#include "host/input/Mouse.h"

namespace host {

namespace {

GpuBackendFactory deviceFactory(HeadlessDriver::Device device, const std::shared_ptr<GpuCallLog>& log) {
    if (device == HeadlessDriver::Device::Gles) return EglSurfacelessHost::backendFactory();
    return [log] { return std::make_unique<RecordingGpuBackend>(log); };
}

// Frame n starts at n * 1000 / 60 ms rounded: steps of 17, 16, 17 ms, exactly 60 frames a second.
double frameStartMs(std::int64_t frame) { return static_cast<double>((frame * 1000 + 30) / 60); }

}  // namespace

HeadlessDriver::HeadlessDriver(Options options)
    : mStage(make<NativeStage>(options.width, options.height, deviceFactory(options.device, mGpuCalls))),
      mLoop(*mStage, *this),
      mInput(*mStage, mLoop) {
    Scheduler::main().clear();
    Mouse::setSupportsCursor(true);
}

// Timers and tasks of this run must not fire in the next one.
HeadlessDriver::~HeadlessDriver() {
    mStage->endRun();
    Scheduler::main().clear();
}

void HeadlessDriver::runFrames(int count) {
    for (int i = 0; i < count; ++i) mLoop.runTurn();
}

void HeadlessDriver::advanceClock() { mClock.set(frameStartMs(static_cast<std::int64_t>(mLoop.turns()))); }

void HeadlessDriver::schedule(const std::vector<InputCommand>& commands) {
    for (const InputCommand& command : commands) mPending.emplace(command.frame, command);
}

void HeadlessDriver::queue(InputCommand::Kind kind, double x, double y, std::uint32_t keyCode) {
    InputCommand command;
    command.frame = frame();
    command.kind = kind;
    command.x = x;
    command.y = y;
    command.keyCode = keyCode;
    mPending.emplace(command.frame, command);
}

void HeadlessDriver::tap(double x, double y) {
    press(x, y);
    release(x, y);
}
void HeadlessDriver::press(double x, double y) { queue(InputCommand::Kind::Press, x, y); }
void HeadlessDriver::move(double x, double y) { queue(InputCommand::Kind::Move, x, y); }
void HeadlessDriver::release(double x, double y) { queue(InputCommand::Kind::Release, x, y); }
void HeadlessDriver::keyDown(std::uint32_t keyCode) { queue(InputCommand::Kind::KeyDown, 0, 0, keyCode); }
void HeadlessDriver::keyUp(std::uint32_t keyCode) { queue(InputCommand::Kind::KeyUp, 0, 0, keyCode); }
void HeadlessDriver::deactivate() { queue(InputCommand::Kind::Deactivate); }
void HeadlessDriver::activate() { queue(InputCommand::Kind::Activate); }
void HeadlessDriver::loseContext() { queue(InputCommand::Kind::LoseContext); }
void HeadlessDriver::restoreContext() { queue(InputCommand::Kind::RestoreContext); }

void HeadlessDriver::apply(const InputCommand& command) {
    using Kind = InputCommand::Kind;
    switch (command.kind) {
        case Kind::Press: return mInput.press(command.x, command.y);
        case Kind::Move: return mInput.move(command.x, command.y);
        case Kind::Release: return mInput.release(command.x, command.y);
        case Kind::KeyDown: return mInput.key(command.keyCode, true);
        case Kind::KeyUp: return mInput.key(command.keyCode, false);
        case Kind::Deactivate: return mInput.deactivate();
        case Kind::Activate: return mInput.activate();
        case Kind::LoseContext: return loseContext(command);
        // A restored context is delivered by the scheduler later in this same turn.
        case Kind::RestoreContext: return gpuSurface().restoreContext();
        case Kind::Capture:
            try {
                if (!mCaptureFolder) return captureTo(command.file);
                return mCaptureFolder->write(PngCodec::encode(*capture()), command.file);
            } catch (const PlatformError& refused) {
                throw PlatformError(command.refusal(refused.what()));
            }
    }
}

// Captures wait for the frame to be presented; everything else is input of this frame.
void HeadlessDriver::deliverInput(Loop&) {
    const auto due = mPending.upper_bound(frame());
    for (auto it = mPending.begin(); it != due;) {
        if (it->second.kind == InputCommand::Kind::Capture) {
            ++it;
            continue;
        }
        const InputCommand command = it->second;
        it = mPending.erase(it);
        apply(command);
    }
}

// Only the frame's captures: input queued from code during this turn waits for the next turn's input
// step, where a refused command stops the run as it would from a script.
void HeadlessDriver::present(Loop& loop) {
    const auto due = mPending.upper_bound(frame());
    for (auto it = mPending.begin(); it != due;) {
        if (it->second.kind != InputCommand::Kind::Capture) {
            ++it;
            continue;
        }
        const InputCommand command = it->second;
        it = mPending.erase(it);
        loop.guard("a capture", [&] { apply(command); });
    }
}

void HeadlessDriver::loseContext(const InputCommand& command) {
    // With no context yet there is nothing to lose: ignored, the loss would leave the run it was meant to
    // test untested.
    if (!gpuSurface().gpuContext())
        throw ArgumentError(command.refusal("'lose-context' at frame " + std::to_string(command.frame) +
                                            ": the device context has not arrived yet"));
    gpuSurface().loseContext();
}

Ref<BitmapData> HeadlessDriver::capture() { return FrameCapture::compose(*mStage, mNativeLayer); }

void HeadlessDriver::captureTo(const std::filesystem::path& png) { FrameCapture::writePng(*capture(), png); }

}  // namespace host
