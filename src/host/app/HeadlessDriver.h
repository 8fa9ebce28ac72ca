#pragma once
// Runs the application without a window: a GLES3 device on EGL surfaceless (or the recording device),
// a virtual clock stepping 17, 16, 17 ms (exactly 60 frames per 1000 ms: frame n starts at
// round(n * 1000 / 60) ms), scripted or programmatic input at frames, the recording sound sink, and
// frame capture to PNG.
//
// A frame costs only what the application draws: nothing is read back or rasterised unless a capture
// is asked for.
//
// A driver is one run of the application: it installs its clock and sound sink for its lifetime and
// starts from an empty scheduler.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/app/CaptureFolder.h"
#include "host/app/InputScript.h"
#include "host/app/Loop.h"
#include "host/app/LoopHost.h"
#include "host/app/NativeInput.h"
#include "host/app/NativeLayerRaster.h"
#include "host/core/Clock.h"
#include "host/core/Ref.h"
#include "host/display/BitmapData.h"
#include "host/gpu/GpuCallLog.h"
#include "host/media/RecordingSoundSink.h"
#include "host/media/SoundSink.h"
#include "host/stage/NativeStage.h"

namespace host {

class HeadlessDriver final : private LoopHost {
public:
    enum class Device { Gles, Recording };
    struct Options {
        int width = 1136;
        int height = 640;
        Device device = Device::Gles;
    };

    explicit HeadlessDriver(Options options);
    HeadlessDriver() : HeadlessDriver(Options{}) {}
    ~HeadlessDriver() override;
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    NativeStage& stage() { return *mStage; }
    GpuSurface& gpuSurface() { return *mStage->gpuSurfaces().front(); }
    RecordingSoundSink& sound() { return mSound; }
    // The calls the recording device received; empty with the GLES device.
    GpuCallLog& gpuCalls() { return *mGpuCalls; }

    // The number of the frame that runs next (0 before the first).
    int frame() const { return static_cast<int>(mLoop.turns()); }
    void runFrames(int count = 1);

    // Input at a given frame; commands for a frame already run are delivered with the next one. A loss
    // (a script's or loseContext) at a frame whose input finds no context yet stops the run: runFrames
    // raises ArgumentError naming the command's origin and frame.
    void schedule(const std::vector<InputCommand>& commands);
    // Programmatic input, delivered at the next frame's input step in the order of the calls.
    void tap(double x, double y);
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void keyDown(std::uint32_t keyCode);
    void keyUp(std::uint32_t keyCode);
    void deactivate();
    void activate();
    void loseContext();
    void restoreContext();

    // The last presented frame as the screen would show it (FrameCapture).
    Ref<BitmapData> capture();
    void captureTo(const std::filesystem::path& png);
    // Where scheduled captures go: their files are paths below `folder`, walked from it without following
    // links (CaptureFolder). Without one, a scheduled capture's file is taken as given (captureTo).
    void setCaptureFolder(CaptureFolder folder) { mCaptureFolder.emplace(std::move(folder)); }

    // One trace line per error that escaped a native callback.
    const std::vector<std::string>& errors() const { return mLoop.errors(); }

private:
    void advanceClock() override;
    void deliverInput(Loop& loop) override;
    void present(Loop& loop) override;
    void queue(InputCommand::Kind kind, double x = 0, double y = 0, std::uint32_t keyCode = 0);
    void apply(const InputCommand& command);
    // ArgumentError naming the command's origin and frame while the surface has no context to lose.
    void loseContext(const InputCommand& command);

    VirtualClock mClock;
    ScopedClock mScopedClock{mClock};
    RecordingSoundSink mSound;
    ScopedSoundSink mScopedSound{mSound};
    std::shared_ptr<GpuCallLog> mGpuCalls = std::make_shared<GpuCallLog>();
    Ref<NativeStage> mStage;
    Loop mLoop;
    NativeInput mInput;
    NativeLayerRaster mNativeLayer;
    std::multimap<int, InputCommand> mPending;  // by frame; equal frames keep their order
    std::optional<CaptureFolder> mCaptureFolder;
};

}  // namespace host
