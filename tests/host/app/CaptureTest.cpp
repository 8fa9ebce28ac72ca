// Captures on the real GPU: the composed frame is stage-sized, upright, and shows the native layer
// above the GPU picture, also once the context is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "GpuScene.h"
#include "host/app/HeadlessDriver.h"
#include "host/display/Bitmap.h"
#include "host/display/PngCodec.h"

namespace {

// The first three are plain RGB, so the pixel checks add the opaque alpha 0xFF000000; kNative
// already carries its alpha. All four differ, so one pixel tells which layer is showing.
constexpr std::uint32_t kStage = 0x336699, kGpu = 0x00FF00, kGpuSquare = 0xFFFF00, kNative = 0xFF0000FF;

class CaptureTest : public ::testing::Test {
protected:
    CaptureTest() {
        stage.setColor(kStage);
        // A native square near the top left.
        auto square = host::make<host::Bitmap>(host::make<host::BitmapData>(10, 10, true, kNative));
        // Covers x 60 to 69 and y 20 to 29: over the GPU picture but clear of its 40-pixel square.
        square->setX(60);
        square->setY(20);
        stage.addChild(square);
    }

    // Declaration order matters: stage refers into driver and scene draws on stage, so each is
    // built after what it needs and destroyed before it.
    host::HeadlessDriver driver{host::HeadlessDriver::Options{320, 200}};
    host::NativeStage& stage = driver.stage();
    // The GPU picture covers the top half only, with its own square at its top left.
    app_test::GpuScene scene{stage, kGpu, kGpuSquare, 320, 100};
};

TEST_F(CaptureTest, ShowsTheNativeLayerAboveAnUprightGpuPicture) {
    driver.runFrames(2);
    ASSERT_TRUE(driver.errors().empty()) << driver.errors().front();
    host::Ref<host::BitmapData> frame = driver.capture();
    ASSERT_EQ(frame->width(), 320);
    ASSERT_EQ(frame->height(), 200);
    // The GPU square fills pixels 0 to 39 both ways. In an upside-down picture it would sit at the
    // bottom of the back buffer, and this corner would be plain green.
    EXPECT_EQ(frame->getPixel32(0, 0), 0xFF000000u | kGpuSquare);
    EXPECT_EQ(frame->getPixel32(39, 39), 0xFF000000u | kGpuSquare);
    EXPECT_EQ(frame->getPixel32(0, 40), 0xFF000000u | kGpu);
    // Row 99 is the last of the 100-row back buffer; row 100 already shows the stage colour.
    EXPECT_EQ(frame->getPixel32(319, 99), 0xFF000000u | kGpu);
    EXPECT_EQ(frame->getPixel32(0, 100), 0xFF000000u | kStage);
    EXPECT_EQ(frame->getPixel32(65, 25), kNative);
    EXPECT_EQ(frame->getPixel32(70, 25), 0xFF000000u | kGpu);
}

TEST_F(CaptureTest, TheNativeLayerStillShowsAfterTheContextIsLost) {
    // The picture is drawn before the loss, so a stale GPU frame left in the capture would be
    // noticed.
    driver.runFrames(2);
    driver.loseContext();
    driver.runFrames(1);
    host::Ref<host::BitmapData> frame = driver.capture();
    EXPECT_EQ(frame->getPixel32(0, 0), 0xFF000000u | kStage);
    EXPECT_EQ(frame->getPixel32(65, 25), kNative);
    driver.restoreContext();
    driver.runFrames(1);
    EXPECT_EQ(driver.capture()->getPixel32(0, 0), 0xFF000000u | kGpuSquare);
}

TEST_F(CaptureTest, AScriptedCaptureWritesTheFrameAsPng) {
    const auto file = std::filesystem::temp_directory_path() / ("nimble-capture-" + std::to_string(::getpid()) + ".png");
    driver.schedule(host::InputScript::parse("1 capture " + file.string() + "\n", "script"));
    driver.runFrames(3);
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // The bytes are already in memory, so the file goes before any check can fail.
    std::filesystem::remove(file);
    host::Ref<host::BitmapData> written = host::PngCodec::decode(bytes, file.string());
    EXPECT_EQ(written->width(), 320);
    EXPECT_EQ(written->height(), 200);
    EXPECT_EQ(written->getPixel32(65, 25), kNative);
    EXPECT_EQ(written->getPixel32(0, 199), 0xFF000000u | kStage);
}

TEST_F(CaptureTest, AFailedCaptureIsReportedAndTheRunGoesOn) {
    driver.schedule(host::InputScript::parse("0 capture /nonexistent/dir/frame.png\n", "script"));
    driver.runFrames(2);
    // An assertion, because the next check reads the first entry.
    ASSERT_EQ(driver.errors().size(), 1u);
    EXPECT_EQ(driver.errors()[0],
              "Uncaught error in a capture: script:1: /nonexistent/dir: the capture folder cannot be opened");
    // The capture failed in frame 0, yet both frames were counted.
    EXPECT_EQ(driver.frame(), 2);
}

}  // namespace
