#include "host/app/Launcher.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <utility>

#include "host/app/CaptureFolder.h"
#include "host/app/HeadlessDriver.h"
#include "host/app/InputScript.h"
#include "host/app/WindowedDriver.h"
#include "host/core/DecodeWorker.h"
#include "host/core/Error.h"
#include "host/core/Scheduler.h"
#include "host/core/System.h"
#include "host/core/Trace.h"
#include "host/display/ImageDecoder.h"
#include "host/display/PngCodec.h"
#include "host/files/File.h"
#include "host/stage/Random.h"

namespace host {

namespace {

constexpr int kHeight = 640;

// Where captures go: every frame into a folder, or the last one into a file. The folder (the file's own,
// for the last frame) is opened before the run starts and held until it ends, so the frames land in the
// folder the user named even if a path to it changes meanwhile.
class CaptureTarget {
public:
    explicit CaptureTarget(const std::optional<std::filesystem::path>& path) {
        if (!path) return;
        mEveryFrame = std::filesystem::is_directory(*path) || path->native().ends_with('/');
        if (mEveryFrame) std::filesystem::create_directories(*path);
        mFolder.emplace(mEveryFrame ? *path : path->parent_path());
        if (!mEveryFrame) mLastName = path->filename().string();
    }

    bool everyFrame() const { return mEveryFrame; }
    bool lastFrame() const { return mFolder && !mEveryFrame; }
    // The --capture folder when every frame goes there.
    const std::filesystem::path& folder() const { return mFolder->path(); }

    void writeFrame(const BitmapData& frame, std::int64_t number) const {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%05lld.png", static_cast<long long>(number));
        mFolder->write(PngCodec::encode(frame), name);
    }
    void writeLast(const BitmapData& frame) const { mFolder->write(PngCodec::encode(frame), mLastName); }

private:
    std::optional<CaptureFolder> mFolder;
    std::string mLastName;
    bool mEveryFrame = false;
};

// The folder a script's captures may not leave: the --capture folder when every frame goes there, else
// the current folder. (--capture itself is the user's own.)
std::filesystem::path scriptCaptureFolder(const CaptureTarget& capture) {
    return capture.everyFrame() ? capture.folder() : std::filesystem::current_path();
}

// The script's commands, its captures made paths below `folder` by the rule its writes follow
// (CaptureFolder::admit): a capture that rule refuses stops the run before it starts, naming the script's
// line as a refused write does. The writes walk each path again, in case the tree changes during the run.
std::vector<InputCommand> loadScript(const std::filesystem::path& file, const CaptureFolder& folder) {
    std::vector<InputCommand> script = InputScript::load(file);
    for (InputCommand& command : script) {
        if (command.kind != InputCommand::Kind::Capture) continue;
        try {
            command.file = folder.admit(command.file);
        } catch (const PlatformError& error) {
            throw PlatformError(command.refusal(error.what()));
        }
    }
    return script;
}

// A failure is never reported as success, and its reason is traced once as the run's last line: a fatal
// error the application shows, or a device context lost and never replaced (the application shows no
// banner for that: the framework waits for a new context to show one). `failed`: a failure whose line
// is traced already (a native callback's in a headless run, where nobody watches the trace; the end's).
int exitStatus(const NativeStage& stage, bool failed) {
    if (const std::optional<std::string>& fatal = stage.fatalError()) {
        trace("The run failed on a fatal error: " + *fatal);
        return 1;
    }
    if (stage.gpuSurfaces().front()->contextLost()) {
        trace(std::string(Launcher::CONTEXT_LOST));
        return 1;
    }
    return failed ? 1 : 0;
}

// Ends the run; a failure is traced as one line. False when it failed.
bool endReported(NativeStage& stage, const Launcher::End& end) noexcept {
    try {
        Launcher::endRun(stage, end);
        return true;
    } catch (...) {
        trace(std::string(Launcher::END_FAILED) + messageOf(std::current_exception()));
        return false;
    }
}

// Runs the run's frames, then ends it, before anything decides its status: a failure while ending is
// the run's failure (false). Frames that stop on an error (a capture that cannot be written) end the run
// too, and their error goes on; a failure of that end is traced beside it, never in its place.
template <class Frames>
bool runThenEnd(NativeStage& stage, const Launcher::End& end, Frames&& frames) {
    try {
        frames();
    } catch (...) {
        endReported(stage, end);
        throw;
    }
    return endReported(stage, end);
}

int runHeadless(const AppOptions& options, const Launcher::Start& start, const Launcher::End& end,
                const CaptureTarget& capture) {
    std::optional<CaptureFolder> scriptFolder;
    std::vector<InputCommand> script;
    if (options.script) {
        scriptFolder.emplace(scriptCaptureFolder(capture));
        script = loadScript(*options.script, *scriptFolder);
    }
    const std::int64_t frames = options.frames ? options.frames : InputScript::length(script);
    // A headless run is a function of its options and script: pictures and sounds finish decoding in the
    // turn that asks, so the frames a script names see the same game however fast the machine is (on the
    // worker thread, a run without captures would outpace the start-up pictures and show nothing).
    const DecodeWorker::InlineDecoding inlineDecoding;
    HeadlessDriver driver(HeadlessDriver::Options{options.width, kHeight});
    if (scriptFolder) driver.setCaptureFolder(std::move(*scriptFolder));
    const bool ended = runThenEnd(driver.stage(), end, [&] {
        if (start) start(driver.stage());
        driver.schedule(script);
        for (std::int64_t frame = 0; frame < std::max<std::int64_t>(frames, 1); ++frame) {
            driver.runFrames(1);
            if (capture.everyFrame()) capture.writeFrame(*driver.capture(), frame);
        }
        if (capture.lastFrame()) capture.writeLast(*driver.capture());
    });
    return exitStatus(driver.stage(), !driver.errors().empty() || !ended);
}

int runWindowed(const AppOptions& options, const Launcher::Start& start, const Launcher::End& end,
                const CaptureTarget& capture) {
    WindowedDriver driver(WindowedDriver::Options{options.width, kHeight});
    const bool ended = runThenEnd(driver.stage(), end, [&] {
        if (start) start(driver.stage());
        if (!capture.everyFrame() && !capture.lastFrame()) {
            driver.run(options.frames);
            return;
        }
        Ref<BitmapData> last;
        for (int frame = 0; !driver.closed() && (options.frames == 0 || frame < options.frames); ++frame) {
            last = driver.captureFrame();
            if (capture.everyFrame()) capture.writeFrame(*last, frame);
        }
        if (capture.lastFrame() && last) capture.writeLast(*last);
    });
    return exitStatus(driver.stage(), !ended);
}

}  // namespace

int Launcher::run(const AppOptions& options, const Start& start, const End& end) {
    if (options.assets) File::setApplicationDirectory(*options.assets);
    if (options.seed) Random::seed(*options.seed);
    const auto allocator = System::useAllocator(System::Allocator::Game);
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
    // What the engines let go of may have scheduled work as it went.
    if (const std::size_t left = Scheduler::main().clear())
        throw IllegalOperationError(std::to_string(left) + std::string(WORK_LEFT));
}

}  // namespace host
