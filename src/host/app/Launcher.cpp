#include "host/app/Launcher.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "host/app/FrameCapture.h"
#include "host/app/HeadlessDriver.h"
#include "host/app/InputScript.h"
#include "host/app/WindowedDriver.h"
#include "host/core/DecodeWorker.h"
#include "host/core/Error.h"
#include "host/core/Scheduler.h"
#include "host/core/System.h"
#include "host/core/Trace.h"
#include "host/display/ImageDecoder.h"
#include "host/files/File.h"
#include "host/stage/Random.h"

namespace host {

namespace {

constexpr int kHeight = 640;

// Where captures go: every frame into a folder, or the last one into a file.
class CaptureTarget {
public:
    explicit CaptureTarget(const std::optional<std::filesystem::path>& path) {
        if (!path) return;
        mPath = *path;
        mEveryFrame = std::filesystem::is_directory(*path) || path->native().ends_with('/');
        if (mEveryFrame) std::filesystem::create_directories(*path);
    }

    bool everyFrame() const { return mEveryFrame; }
    bool lastFrame() const { return !mPath.empty() && !mEveryFrame; }
    const std::filesystem::path& file() const { return mPath; }
    std::filesystem::path frameFile(std::int64_t frame) const {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%05lld.png", static_cast<long long>(frame));
        return mPath / name;
    }

private:
    std::filesystem::path mPath;
    bool mEveryFrame = false;
};

// The script's commands, its captures made paths below one folder they may not leave: the --capture
// folder when every frame goes there, else the current folder. (--capture itself is the user's own.)
std::vector<InputCommand> loadScript(const std::filesystem::path& file, const CaptureTarget& capture) {
    std::vector<InputCommand> script = InputScript::load(file);
    const File base = File::folder(capture.everyFrame() ? capture.file() : std::filesystem::current_path());
    for (InputCommand& command : script) {
        if (command.kind != InputCommand::Kind::Capture) continue;
        try {
            command.file = base.resolvePath(command.file).nativePath().string();
        } catch (const PlatformError& error) {
            throw PlatformError(file.string() + ": frame " + std::to_string(command.frame) +
                                " capture: " + error.what());
        }
    }
    return script;
}

// A failure is never reported as success: a run fails when an error escaped a native callback (headless,
// where nobody watches the trace) or when the application shows a fatal error, which is traced once more
// as the reason.
int exitStatus(const NativeStage& stage, bool callbackFailed) {
    if (const std::optional<std::string>& fatal = stage.fatalError()) {
        trace("The run failed on a fatal error: " + *fatal);
        return 1;
    }
    return callbackFailed ? 1 : 0;
}

// Ends the run when the launcher leaves it, by its last frame or by an error (a capture that cannot be
// written).
class RunEnd {
public:
    RunEnd(NativeStage& stage, const Launcher::End& end) : mStage(stage), mEnd(end) {}
    ~RunEnd() { Launcher::endRun(mStage, mEnd); }
    RunEnd(const RunEnd&) = delete;
    RunEnd& operator=(const RunEnd&) = delete;

private:
    NativeStage& mStage;
    const Launcher::End& mEnd;
};

int runHeadless(const AppOptions& options, const Launcher::Start& start, const Launcher::End& end,
                const CaptureTarget& capture) {
    const std::vector<InputCommand> script =
        options.script ? loadScript(*options.script, capture) : std::vector<InputCommand>{};
    const std::int64_t frames = options.frames ? options.frames : InputScript::length(script);
    // A headless run is a function of its options and script: pictures and sounds finish decoding in the
    // turn that asks, so the frames a script names see the same game however fast the machine is (on the
    // worker thread, a run without captures would outpace the start-up pictures and show nothing).
    const DecodeWorker::InlineDecoding inlineDecoding;
    HeadlessDriver driver(HeadlessDriver::Options{options.width, kHeight});
    const RunEnd runEnd(driver.stage(), end);
    if (start) start(driver.stage());
    driver.schedule(script);
    for (std::int64_t frame = 0; frame < std::max<std::int64_t>(frames, 1); ++frame) {
        driver.runFrames(1);
        if (capture.everyFrame()) driver.captureTo(capture.frameFile(frame));
    }
    if (capture.lastFrame()) driver.captureTo(capture.file());
    return exitStatus(driver.stage(), !driver.errors().empty());
}

int runWindowed(const AppOptions& options, const Launcher::Start& start, const Launcher::End& end,
                const CaptureTarget& capture) {
    WindowedDriver driver(WindowedDriver::Options{options.width, kHeight});
    const RunEnd runEnd(driver.stage(), end);
    if (start) start(driver.stage());
    if (!capture.everyFrame() && !capture.lastFrame()) {
        driver.run(options.frames);
        return exitStatus(driver.stage(), false);
    }
    Ref<BitmapData> last;
    for (int frame = 0; !driver.closed() && (options.frames == 0 || frame < options.frames); ++frame) {
        last = driver.captureFrame();
        if (capture.everyFrame()) FrameCapture::writePng(*last, capture.frameFile(frame));
    }
    if (capture.lastFrame() && last) FrameCapture::writePng(*last, capture.file());
    return exitStatus(driver.stage(), false);
}

}  // namespace

int Launcher::run(const AppOptions& options, const Start& start, const End& end) {
    if (options.assets) File::setApplicationDirectory(*options.assets);
    if (options.seed) Random::seed(*options.seed);
    System::keepFreedMemory();
    const CaptureTarget capture(options.capture);
    return options.headless ? runHeadless(options, start, end, capture)
                            : runWindowed(options, start, end, capture);
}

void Launcher::endRun(NativeStage& stage, const End& end) {
    DecodeWorker::shared().drain();
    stage.endRun();
    Scheduler::main().clear();
    ImageDecoder::dropPending();
    if (end) end();
}

}  // namespace host
