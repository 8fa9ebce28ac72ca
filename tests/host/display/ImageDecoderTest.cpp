/*
 * Tests that PNG decoding hands its results back on the main thread, never inside the requesting
 * call. The bytes go to the shared worker, or are decoded under an InlineDecoding scope, and the
 * outcome then waits in the main scheduler until runDue calls the success or the failure callback.
 * Tests that use the worker must therefore wait until it is idle before they run a turn. The
 * scheduler and the worker are shared by the whole process, so the fixture empties them around
 * each test.
 */
#include <gtest/gtest.h>

#include <thread>

#include "PngFixtures.h"
#include "host/core/DecodeWorker.h"
#include "host/core/Scheduler.h"
#include "host/display/ImageDecoder.h"

using namespace host;

namespace {

// Records what the decoder handed back, and where.
struct Outcome {
    Ref<BitmapData> bitmap;
    std::string error;
    std::thread::id thread;
    // Both callbacks count here, so 1 means that one of them ran, and ran once.
    int calls = 0;
};

// The callbacks keep a reference to the outcome, so it must outlive the turn that delivers them.
void decodeInto(Outcome& outcome, std::vector<std::uint8_t> bytes, std::string name) {
    ImageDecoder::decodeAsync(
        std::move(bytes), std::move(name),
        [&outcome](Ref<BitmapData> bitmap) {
            outcome.bitmap = std::move(bitmap);
            outcome.thread = std::this_thread::get_id();
            ++outcome.calls;
        },
        [&outcome](const PlatformError& e) {
            outcome.error = e.what();
            outcome.thread = std::this_thread::get_id();
            ++outcome.calls;
        });
}

class ImageDecoderTest : public ::testing::Test {
protected:
    void SetUp() override { Scheduler::main().clear(); }
    void TearDown() override {
        // The wait has to come first: a decode still running could post its result after the clear
        // and leak it into the next test.
        DecodeWorker::shared().waitUntilIdle();
        Scheduler::main().clear();
    }
    const std::vector<std::uint8_t> png = host::testing::straightRgbaPng(1, 1, {0x80FF0000});
};

}  // namespace

TEST_F(ImageDecoderTest, WorkerDecodeCompletesOnALaterTurnOnTheMainThread) {
    Outcome outcome;
    decodeInto(outcome, png, "a.png");
    EXPECT_EQ(outcome.calls, 0);  // never inside the call
    DecodeWorker::shared().waitUntilIdle();
    EXPECT_EQ(outcome.calls, 0);  // decoded, but only the loop delivers
    Scheduler::main().runDue(0);
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    ASSERT_TRUE(outcome.bitmap);
    EXPECT_EQ(outcome.bitmap->premultipliedPixels()[0], 0x80800000u);
    // A second turn shows that the delivered result has left the queue.
    Scheduler::main().runDue(0);
    EXPECT_EQ(outcome.calls, 1);
}

TEST_F(ImageDecoderTest, InlineDecodingStillDeliversOnTheNextTurnAndInRequestOrder) {
    ImageDecoder::InlineDecoding inlineDecoding;
    std::vector<std::string> order;
    // The name is captured by value because the loop variable is gone by the time the callbacks
    // run.
    for (std::string name : {"first.png", "second.png"})
        ImageDecoder::decodeAsync(
            png, name, [&order, name](Ref<BitmapData>) { order.push_back(name); }, nullptr);
    EXPECT_TRUE(order.empty());
    Scheduler::main().runDue(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first.png", "second.png"}));
}

// A run that ends drops the results on their way to the main thread; their callbacks, which may hold the
// run's objects, must not wait for the process to end.
TEST_F(ImageDecoderTest, CallbacksWhoseResultsWereDroppedGoWithDropPending) {
    struct Held : RefCounted {};
    WeakRef<Held> held;
    {
        ImageDecoder::InlineDecoding inlineDecoding;
        // Both callbacks copy this reference. Once the block ends, they alone keep the object
        // alive, and the weak reference tells when they are let go.
        const auto probe = make<Held>();
        held = WeakRef<Held>(probe.get());
        ImageDecoder::decodeAsync(png, "a.png", [probe](Ref<BitmapData>) {}, [probe](const PlatformError&) {});
    }
    // Clearing the scheduler drops the delivery but not the callbacks, which are held apart from
    // it until dropPending.
    Scheduler::main().clear();
    EXPECT_FALSE(held.expired()) << "nothing delivered yet";
    ImageDecoder::dropPending();
    EXPECT_TRUE(held.expired());
}

TEST_F(ImageDecoderTest, FailureIsDeliveredOnTheMainThreadNamingTheFile) {
    auto truncated = png;
    truncated.resize(png.size() - 20);
    Outcome outcome;
    decodeInto(outcome, truncated, "assets/broken.png");
    DecodeWorker::shared().waitUntilIdle();
    Scheduler::main().runDue(0);
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.bitmap);
    EXPECT_EQ(outcome.error, "assets/broken.png: truncated PNG data");
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
}

TEST_F(ImageDecoderTest, ACanvasHoldsThePictureInItsTopLeftCornerAndThePictureSizeComesWithIt) {
    struct Laid {
        Ref<BitmapData> canvas;
        int width = 0, height = 0;
    };
    const auto layOut = [](std::vector<std::uint8_t> bytes) {
        // Captured by reference, which works because the turn below delivers before this lambda
        // returns. If the decode fails, the canvas stays null and the caller's assertion catches
        // it.
        Laid laid;
        ImageDecoder::decodeToCanvasAsync(
            std::move(bytes), "c.png",
            [&laid](Ref<BitmapData> canvas, int width, int height) {
                laid = {std::move(canvas), width, height};
            },
            nullptr);
        DecodeWorker::shared().waitUntilIdle();
        Scheduler::main().runDue(0);
        return laid;
    };
    const std::uint32_t r = 0xFFFF0000, g = 0xFF00FF00, b = 0xFF0000FF;
    // Each side grows to a power of two: 3 becomes 4, while the 2 and 1 of the second picture stay
    // as they are.
    const Laid odd = layOut(host::testing::straightRgbaPng(3, 3, {r, g, b, g, b, r, b, r, g}));
    ASSERT_TRUE(odd.canvas);
    EXPECT_EQ(odd.width, 3);
    EXPECT_EQ(odd.height, 3);
    EXPECT_EQ(odd.canvas->width(), 4);
    EXPECT_EQ(odd.canvas->height(), 4);
    const auto pixels = odd.canvas->premultipliedPixels();
    // Row by row, the fourth column and the fourth row are transparent padding. The colours are
    // opaque, so their premultiplied values equal the straight ones given.
    EXPECT_EQ(std::vector<std::uint32_t>(pixels.begin(), pixels.end()),
              (std::vector<std::uint32_t>{r, g, b, 0, g, b, r, 0, b, r, g, 0, 0, 0, 0, 0}));

    const Laid even = layOut(host::testing::straightRgbaPng(2, 1, {r, g}));
    ASSERT_TRUE(even.canvas);
    EXPECT_EQ(even.canvas->width(), 2);
    EXPECT_EQ(even.canvas->height(), 1);
    EXPECT_EQ(even.width, 2);
}

// A picture within the limits may need a canvas beyond them (4097 pixels wide takes 8192): that is the
// file's failure, delivered as any other.
TEST_F(ImageDecoderTest, APictureWhoseCanvasWouldPassTheLimitsFailsAsItsFile) {
    ImageDecoder::InlineDecoding inlineDecoding;
    // With sides up to 8192 this gives 8192 / 2 + 1 = 4097, the smallest width whose canvas needs
    // the full 8192.
    const int width = BitmapData::kMaxDimension / 2 + 1;
    // One row more than a canvas 8192 wide can have, so 2049. The picture itself, about 8.4
    // million pixels, stays well under the limit of 8192 * 2048, about 16.8 million.
    const int height = static_cast<int>(BitmapData::kMaxPixels / BitmapData::kMaxDimension) + 1;
    const std::vector<std::uint8_t> wide = host::testing::straightRgbaPng(
        width, height, std::vector<std::uint32_t>(std::size_t(width) * height));
    std::string failure;
    ImageDecoder::decodeToCanvasAsync(
        wide, "assets/wide.png", [](Ref<BitmapData>, int, int) { ADD_FAILURE() << "laid out"; },
        [&failure](const PlatformError& e) { failure = e.what(); });
    Scheduler::main().runDue(0);
    EXPECT_EQ(failure, "assets/wide.png: PNG image too large for a texture canvas (4097x2049 pixels)");
}
