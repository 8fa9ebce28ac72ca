// Headless runs as the executable makes them: frames to the script's end, captures, exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "host/app/CaptureFolder.h"
#include "host/app/Launcher.h"
#include "host/core/Error.h"
#include "host/core/Scheduler.h"
#include "host/core/Trace.h"
#include "host/display/BitmapData.h"
#include "host/display/ImageDecoder.h"
#include "host/display/PngCodec.h"
#include "host/stage/NativeStage.h"

namespace {

namespace fs = std::filesystem;

class LauncherTest : public ::testing::Test {
protected:
    LauncherTest() : folder(fs::temp_directory_path() / ("nimble-launcher-" + std::to_string(::getpid()))) {
        fs::create_directories(folder);
        options.headless = true;
        options.width = 960;
    }
    ~LauncherTest() override { fs::remove_all(folder); }

    void writeScript(const std::string& text) {
        std::ofstream(folder / "script.txt") << text;
        options.script = folder / "script.txt";
    }

    fs::path folder;
    host::AppOptions options;
    int frames = 0;
    host::Connection counter;
    host::Launcher::Start countFrames = [this](host::NativeStage& stage) {
        counter = stage.addEventListener("enterFrame", [this](host::Event&) { ++frames; });
    };
};

TEST_F(LauncherTest, RunsToTheScriptsLastFrameAndCapturesEachFrameIntoAFolder) {
    writeScript("4 tap 10 10\n");
    options.capture = folder / "frames/";
    EXPECT_EQ(host::Launcher::run(options, countFrames), 0);
    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(fs::exists(folder / "frames/frame-00000.png"));
    EXPECT_TRUE(fs::exists(folder / "frames/frame-00004.png"));
    EXPECT_FALSE(fs::exists(folder / "frames/frame-00005.png"));
}

// Without captures the frames cost almost nothing; a decode on the worker thread would then finish at a
// frame that depends on the machine (or after the run), and a script's frames would see a different game.
TEST_F(LauncherTest, AHeadlessRunDeliversADecodeInTheTurnAfterItsRequestWhateverTheMachinesSpeed) {
    options.frames = 3;
    int decodedAtFrame = -1;
    const host::Launcher::Start start = [&](host::NativeStage& stage) {
        countFrames(stage);
        host::ImageDecoder::decodeAsync(
            host::PngCodec::encode(*host::make<host::BitmapData>(64, 64, true, 0xFF336699)), "square.png",
            [&](host::Ref<host::BitmapData>) { decodedAtFrame = frames; },
            [](const host::PlatformError& error) { FAIL() << error.what(); });
    };
    EXPECT_EQ(host::Launcher::run(options, start), 0);
    EXPECT_EQ(decodedAtFrame, 0);  // delivered in the first turn, before its frame's "enterFrame"
}

TEST_F(LauncherTest, CapturesTheLastFrameIntoAFile) {
    options.frames = 3;
    options.capture = folder / "last.png";
    EXPECT_EQ(host::Launcher::run(options, countFrames), 0);
    EXPECT_EQ(frames, 3);
    EXPECT_GT(fs::file_size(folder / "last.png"), 0u);
}

TEST_F(LauncherTest, AFailingCallbackMakesTheExitStatusOne) {
    host::ScopedTraceCapture traces;
    options.frames = 2;
    EXPECT_EQ(host::Launcher::run(options,
                                  [this](host::NativeStage& stage) {
                                      counter = stage.addEventListener("enterFrame", [](host::Event&) {
                                          throw std::runtime_error("broken frame");
                                      });
                                  }),
              1);
    EXPECT_EQ(traces.lines().size(), 2u);
}

TEST_F(LauncherTest, ScriptCapturesStayInsideTheCaptureFolder) {
    options.capture = folder / "frames/";
    fs::create_directories(folder / "frames/inner");
    writeScript("1 capture inner/one.png\n2 capture ./two.png\n");
    EXPECT_EQ(host::Launcher::run(options, countFrames), 0);
    EXPECT_TRUE(fs::exists(folder / "frames/inner/one.png"));
    EXPECT_TRUE(fs::exists(folder / "frames/two.png"));

    // A path that leaves the folder stops the run before it starts, naming the script and the path; so
    // does a path through a link or onto one, even a link that stays inside the folder, as the writes
    // refuse every link (the start and the writes follow one rule).
    fs::create_directory_symlink(folder, folder / "frames/out");
    fs::create_directory_symlink(folder / "frames/inner", folder / "frames/alias");
    fs::create_symlink(folder / "frames/inner/one.png", folder / "frames/same.png");
    for (const std::string path : {"../escape.png", "/tmp/escape.png", "inner/../../escape.png",
                                   "out/escape.png", "alias/three.png", "same.png"}) {
        SCOPED_TRACE(path);
        writeScript("1 capture " + path + "\n");
        frames = 0;
        try {
            host::Launcher::run(options, countFrames);
            ADD_FAILURE() << "ran";
        } catch (const host::PlatformError& error) {
            EXPECT_TRUE(std::string(error.what())
                            .starts_with((folder / "script.txt").string() + ":1: "))
                << error.what();
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
        EXPECT_EQ(frames, 0);
    }
    EXPECT_FALSE(fs::exists(folder / "escape.png"));
    EXPECT_FALSE(fs::exists("/tmp/escape.png"));
}

// What a capture folder (or the current one) may hold at a capture's name: a link that leads out of it,
// or a FIFO that nobody reads. Either is refused (the run reports it and ends), never followed or opened.
TEST_F(LauncherTest, ACaptureIsNeverWrittenThroughALinkOrIntoAFifo) {
    enum class Planted { DanglingLink, Fifo };
    struct Case {
        const char* name;
        const char* capture;  // --capture, below the test's folder
        const char* script;   // "" for none
        const char* planted;  // what stands at the capture's name, below the test's folder
        Planted kind;
    };
    const Case cases[] = {
        {"script capture through a link", "frames/", "1 capture shot.png\n", "frames/shot.png",
         Planted::DanglingLink},
        {"script capture into a FIFO", "frames/", "1 capture shot.png\n", "frames/shot.png", Planted::Fifo},
        {"--capture FILE through a link", "last.png", "", "last.png", Planted::DanglingLink},
        {"--capture FILE a FIFO", "last.png", "", "last.png", Planted::Fifo},
        {"--capture DIR with a link planted as a frame", "frames/", "", "frames/frame-00001.png",
         Planted::DanglingLink},
        {"--capture DIR with a FIFO planted as a frame", "frames/", "", "frames/frame-00001.png",
         Planted::Fifo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder / "frames");
        fs::create_directories(folder / "outside");
        const fs::path planted = folder / c.planted;
        if (c.kind == Planted::Fifo)
            ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0);
        else
            fs::create_symlink(folder / "outside/escape.png", planted);
        options.capture = folder / c.capture;
        options.script.reset();
        if (*c.script) writeScript(c.script);
        options.frames = 3;

        host::ScopedTraceCapture traces;
        int status = 0;
        std::string reason;
        try {
            status = host::Launcher::run(options, countFrames);
            reason = traces.lines().empty() ? "" : traces.lines().back();
        } catch (const host::PlatformError& error) {
            status = 1;
            reason = error.what();
        }
        EXPECT_EQ(status, 1);
        EXPECT_NE(
            reason.find(planted.string() + ": the capture is not written over a link or a special file"),
            std::string::npos)
            << reason;
        EXPECT_FALSE(fs::exists(folder / "outside/escape.png"));
        EXPECT_TRUE(c.kind == Planted::Fifo ? fs::is_fifo(fs::symlink_status(planted))
                                            : fs::is_symlink(fs::symlink_status(planted)));
        // Nothing half-written is left beside it.
        for (const fs::directory_entry& entry : fs::directory_iterator(planted.parent_path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    }
}

// A folder swapped for a link while the run goes on: the script's captures were checked when the run
// started, so only the write itself can keep the picture from following the link out of the tree. The
// capture folder itself is held open from the start, so its frames stay where the run began.
TEST_F(LauncherTest, AFolderSwappedForALinkDuringTheRunCarriesNoCaptureOut) {
    struct Case {
        const char* name;
        const char* swapped;  // below the test's folder: moved aside, and a link to outside/ put in its place
        int status;
        const char* refused;  // the capture refused, below the test's folder; "" for none
    };
    const Case cases[] = {
        {"a folder on a script capture's path", "frames/inner", 1, "frames/inner/two.png"},
        {"the capture folder itself", "frames", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder / "frames/inner");
        fs::create_directories(folder / "outside/inner");
        options.capture = folder / "frames/";
        writeScript("1 capture inner/one.png\n# the second\n3 capture inner/two.png\n");
        const fs::path swapped = folder / c.swapped;
        const fs::path aside = swapped.string() + "-aside";
        frames = 0;
        const host::Launcher::Start swapAtFrameTwo = [&](host::NativeStage& stage) {
            counter = stage.addEventListener("enterFrame", [&](host::Event&) {
                if (++frames != 3) return;
                fs::rename(swapped, aside);
                fs::create_directory_symlink(folder / "outside", swapped);
            });
        };

        host::ScopedTraceCapture traces;
        EXPECT_EQ(host::Launcher::run(options, swapAtFrameTwo), c.status);
        EXPECT_TRUE(fs::is_empty(folder / "outside/inner"));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / "outside"), {}), 1);
        if (*c.refused) {
            const std::string refusal = "Uncaught error in a capture: " + (folder / "script.txt").string() +
                                        ":3: " + (folder / c.refused).string() + ": " +
                                        std::string(host::CaptureFolder::NOT_THROUGH_A_LINK);
            EXPECT_EQ(traces.lines(), std::vector<std::string>{refusal});
            EXPECT_TRUE(fs::exists(aside / "one.png"));
        } else {
            EXPECT_EQ(traces.lines(), std::vector<std::string>{});
            EXPECT_TRUE(fs::exists(aside / "inner/two.png"));
            EXPECT_TRUE(fs::exists(aside / "frame-00003.png"));
        }
    }
}

// The application hears of a loss only when a new context arrives (the framework then shows its
// banner); a loss that no new context follows must still end the run as a failure, with one line.
TEST_F(LauncherTest, AContextLostAndNeverRestoredFailsTheRunWithOneLine) {
    struct Case {
        const char* script;
        int status;
        std::vector<std::string> lines;
    };
    const std::string lost(host::Launcher::CONTEXT_LOST);
    const Case cases[] = {
        {"2 lose-context\n", 1, {lost}},
        {"2 lose-context\n3 restore-context\n", 0, {}},
        {"2 lose-context\n3 restore-context\n4 lose-context\n", 1, {lost}},
    };
    const host::Launcher::Start requestContext = [](host::NativeStage& stage) {
        stage.gpuSurfaces().front()->requestGpuContext();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        writeScript(c.script);
        options.frames = 8;
        host::ScopedTraceCapture traces;
        EXPECT_EQ(host::Launcher::run(options, requestContext), c.status);
        EXPECT_EQ(traces.lines(), c.lines);
    }
}

// The run is ended before its status is decided, so what goes wrong while ending decides it too: a
// failure is traced as one line and fails the run, and so does a fatal error shown as the run ends.
TEST_F(LauncherTest, TheRunEndsBeforeItsStatusIsDecided) {
    host::NativeStage* running = nullptr;
    const host::Launcher::Start keepStage = [&](host::NativeStage& stage) { running = &stage; };
    struct Case {
        const char* name;
        host::Launcher::End end;
        std::string line;
    };
    const Case cases[] = {
        {"an end that shows a fatal error", [&] { running->reportFatalError("disposed twice"); },
         "The run failed on a fatal error: disposed twice"},
        {"an end that fails", [] { throw std::runtime_error("the engines\nwould not let go"); },
         std::string(host::Launcher::END_FAILED) + "the engines would not let go"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.frames = 2;
        host::ScopedTraceCapture traces;
        EXPECT_EQ(host::Launcher::run(options, keepStage, c.end), 1);
        EXPECT_EQ(traces.lines(), std::vector<std::string>{c.line});
    }
}

// Nothing of the run is left for static destruction: what the end lets go of may schedule work as it goes
// (a screen ending its scope), which is dropped in its turn; work that would never stop scheduling more
// fails the end instead of hanging it.
TEST_F(LauncherTest, TheRunsEndLeavesNoWorkBehind) {
    bool stop = false;
    // A timer whose release schedules another one like it, `depth` times (for ever until `stop`).
    std::function<host::Scheduler::Task(int)> chain = [&](int depth) -> host::Scheduler::Task {
        auto again = [&, depth] {
            if (depth > 0 && !stop) host::setTimeout(chain(depth - 1), 10000);
        };
        return [guard = std::shared_ptr<void>(nullptr, [again](void*) { again(); })] {};
    };
    struct Case {
        const char* name;
        int depth;
        int status;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"work scheduled as the engines let go", 3, 0, {}},
        {"work that never stops scheduling more", 1 << 30, 1,
         {std::string(host::Launcher::END_FAILED) + "1" + std::string(host::Launcher::WORK_LEFT)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.frames = 2;
        stop = false;
        host::ScopedTraceCapture traces;
        EXPECT_EQ(host::Launcher::run(options, countFrames, [&] { host::setTimeout(chain(c.depth), 10000); }),
                  c.status);
        EXPECT_EQ(traces.lines(), c.lines);
        EXPECT_EQ(host::Scheduler::main().hasPending(), c.status != 0);
        stop = true;
        host::Scheduler::main().clear();
    }
}

// A run stopped by an error is still ended, and its error goes on; a failure of that end is traced beside
// it, never in its place (and never thrown from a destructor, which would end the process).
TEST_F(LauncherTest, ARunStoppedByAnErrorIsEndedAndItsErrorGoesOnWhenTheEndFailsToo) {
    options.frames = 2;
    int ended = 0;
    host::ScopedTraceCapture traces;
    try {
        host::Launcher::run(
            options, [](host::NativeStage&) { throw host::IllegalOperationError("no start today"); },
            [&] {
                ++ended;
                throw std::runtime_error("nor an end");
            });
        ADD_FAILURE() << "ran";
    } catch (const host::IllegalOperationError& error) {
        EXPECT_STREQ(error.what(), "no start today");
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(traces.lines(),
              std::vector<std::string>{std::string(host::Launcher::END_FAILED) + "nor an end"});
}

// Ignored, a loss that finds no context would leave the run it was meant to test untested: the run stops
// there, naming the script's line. A context asked for at the start arrives in frame 0, after its input.
TEST_F(LauncherTest, ALossBeforeTheContextHasArrivedStopsTheRunNamingItsLine) {
    struct Case {
        const char* script;
        bool requestContext;
        int frame;
        const char* line;
    };
    const Case cases[] = {
        {"# the context arrives in frame 0\n0 lose-context\n", true, 0, ":2: 'lose-context' at frame 0"},
        {"3 lose-context\n4 restore-context\n", false, 3, ":1: 'lose-context' at frame 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        writeScript(c.script);
        options.frames = 8;
        frames = 0;
        const host::Launcher::Start start = [&](host::NativeStage& stage) {
            countFrames(stage);
            if (c.requestContext) stage.gpuSurfaces().front()->requestGpuContext();
        };
        try {
            host::Launcher::run(options, start);
            ADD_FAILURE() << "the run went on";
        } catch (const host::ArgumentError& refused) {
            EXPECT_EQ(refused.what(), options.script->string() + c.line + ": the device context has not arrived yet");
        }
        EXPECT_EQ(frames, c.frame) << "the frame of the loss runs no further";
    }
}

TEST_F(LauncherTest, ACaptureReplacesARegularFileWhole) {
    std::ofstream(folder / "last.png") << "an older, longer file that is not a picture at all";
    options.capture = folder / "last.png";
    options.frames = 1;
    EXPECT_EQ(host::Launcher::run(options, countFrames), 0);
    std::ifstream in(folder / "last.png", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(host::PngCodec::decode(bytes, "last.png")->width(), 960);
}

TEST_F(LauncherTest, AMissingScriptStopsTheRunBeforeItStarts) {
    options.script = folder / "missing.txt";
    EXPECT_THROW(host::Launcher::run(options, countFrames), host::PlatformError);
    EXPECT_EQ(frames, 0);
}

}  // namespace
