// Headless runs as the executable makes them: frames to the script's end, captures, exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "host/app/Launcher.h"
#include "host/core/Error.h"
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

    // A path that leaves the folder stops the run before it starts, naming the script and the path.
    fs::create_directory_symlink(folder, folder / "frames/out");
    for (const std::string path : {"../escape.png", "/tmp/escape.png", "inner/../../escape.png", "out/escape.png"}) {
        SCOPED_TRACE(path);
        writeScript("1 capture " + path + "\n");
        frames = 0;
        try {
            host::Launcher::run(options, countFrames);
            ADD_FAILURE() << "ran";
        } catch (const host::PlatformError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with((folder / "script.txt").string() + ": frame 1 capture: "))
                << error.what();
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
        EXPECT_EQ(frames, 0);
    }
    EXPECT_FALSE(fs::exists(folder / "escape.png"));
    EXPECT_FALSE(fs::exists("/tmp/escape.png"));
}

TEST_F(LauncherTest, AMissingScriptStopsTheRunBeforeItStarts) {
    options.script = folder / "missing.txt";
    EXPECT_THROW(host::Launcher::run(options, countFrames), host::PlatformError);
    EXPECT_EQ(frames, 0);
}

}  // namespace
