// Context losses at awkward moments on the GLES3 device, with handleLostContext on: each run must end
// on a frame pixel-identical to the same scene drawn with no loss at all, and no error may escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/files/ByteArray.h"
#include "host/core/Scheduler.h"
#include "host/display/BitmapData.h"
#include "host/gpu/TxcContainer.h"
#include "prism/core/PrismFixture.h"
#include "prism/display/Image.h"
#include "prism/display/Quad.h"
#include "prism/display/Sprite.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"
#include "prism/textures/ConcreteTexture.h"
#include "prism/textures/Texture.h"

using host::Ref;
using prism::display::Image;
using prism::display::Quad;
using prism::display::Sprite;
using prism::textures::ConcreteTexture;
using prism::textures::Texture;

namespace {

constexpr int kSize = 64;
using Strings = std::vector<std::string>;

// A leaf that loses the device context when it is drawn, once, in the middle of the frame's batching.
class ContextThief : public prism::display::DisplayObject {
public:
    explicit ContextThief(host::GpuSurface& surface) : mSurface(surface) {}
    host::geom::Rectangle& getBounds(const DisplayObject*, host::geom::Rectangle& result) const override {
        result.setEmpty();
        return result;
    }
    void render(prism::core::RenderSupport&, double) override {
        if (mArmed) mSurface.loseContext();
        mArmed = false;
    }

private:
    host::GpuSurface& mSurface;
    bool mArmed = true;
};

class LossFrames : public prism_test::PrismFixture {
protected:
    // A fresh started instance with handleLostContext, its context still to come; `onRoot` runs as soon
    // as the root exists.
    void start(std::function<void()> onRoot) {
        makeDriver(kSize, kSize);
        prism::core::Prism::setHandleLostContext(true);
        makePrism();
        prism->stage()->setColor(0x102030);
        prism->addEventListener(prism::events::Event::ROOT_CREATED, prism::events::listener(std::move(onRoot)));
        prism->start();
    }
    Sprite& root() { return static_cast<Sprite&>(*prism->root()); }

    // A mip-mapped gradient image (its texture restored from the bitmap it keeps), then a quad over it.
    void buildScene() {
        auto bitmap = host::make<host::BitmapData>(16, 16, true, 0);
        for (int i = 0; i < 256; ++i)
            bitmap->setPixel32(i % 16, i / 16, 0xFF000000 | (i % 16 * 16) << 16 | (i / 16 * 16) << 8 | 0x40);
        image = host::make<Image>(Texture::fromBitmapData(bitmap, true));
        image->setScaleX(2.5);
        image->setScaleY(1.5);
        place(*image, 3, 5);
        auto quad = host::make<Quad>(10, 10, 0x336699);
        place(*quad, 40, 40);
    }
    void place(prism::display::DisplayObject& object, double x, double y) {
        object.setX(x);
        object.setY(y);
        root().addChild(Ref<prism::display::DisplayObject>(&object));
    }

    // A 4x4 TXC picture of four opaque colour bands, loaded asynchronously; the image joins the scene
    // when the texture announces itself, as a loader would add it.
    void loadBands() {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < 16; ++i) {
            const std::uint8_t band = static_cast<std::uint8_t>(i / 4 * 80);
            pixels.insert(pixels.end(), {band, static_cast<std::uint8_t>(255 - band), 0xC0, 0xFF});
        }
        const std::vector<std::vector<std::uint8_t>> levels{pixels};
        host::ByteArray bytes;
        bytes.writeBytes(host::TxcContainer::encode(host::GpuTextureFormat::Bgra, 2, 2, levels));
        loading = Texture::fromTxcData(std::move(bytes), 1, false, [this](const Ref<ConcreteTexture>& texture) {
            ++announcements;
            auto bands = host::make<Image>(texture);
            bands->setScaleX(4);
            bands->setScaleY(4);
            place(*bands, 20, 24);
        });
    }

    Ref<host::BitmapData> frame(int frames = 1) {
        driver->runFrames(frames);
        EXPECT_EQ(driver->errors(), Strings{});
        return driver->capture();
    }

    // The last frame of an undisturbed run of the same scene.
    Ref<host::BitmapData> undisturbed(const std::function<void()>& scene) {
        start(scene);
        return frame(3);
    }

    static bool samePixels(const host::BitmapData& a, const host::BitmapData& b) {
        return std::ranges::equal(a.premultipliedPixels(), b.premultipliedPixels());
    }

    Ref<Image> image;
    Ref<ConcreteTexture> loading;  // what a loader keeps while it waits
    int announcements = 0;
};

}  // namespace

TEST_F(LossFrames, ALossBeforeTheFirstFrame) {
    const auto expected = undisturbed([this] { buildScene(); });
    start([this] { buildScene(); });
    // Posted after the context's delivery: it is lost between the start-up and the first frame.
    host::Scheduler::main().post([this] { prism->gpuSurface()->loseContext(); });
    driver->runFrames(1);
    driver->restoreContext();
    EXPECT_TRUE(samePixels(*frame(), *expected));
}

TEST_F(LossFrames, TwoLossesInARow) {
    const auto expected = undisturbed([this] { buildScene(); });
    start([this] { buildScene(); });
    driver->runFrames(1);
    driver->restoreContext();
    driver->runFrames(1);
    driver->loseContext();
    driver->restoreContext();
    EXPECT_TRUE(samePixels(*frame(2), *expected));
}

TEST_F(LossFrames, ALossWhileDrawingEndsTheFrameQuietlyAndTheRestoredFrameHasNoLeftovers) {
    // The image is drawn where it ends up; in the disturbed run it moves there after the lost frame,
    // so quads batched before the loss and drawn after it would show at its old place.
    const auto expected = undisturbed([this] {
        buildScene();
        image->setX(30);
    });
    start([this] {
        buildScene();
        root().addChildAt(host::make<ContextThief>(*prism->gpuSurface()), 1);
    });
    frame();  // the thief strikes here, between the image's quads and the quad
    image->setX(30);
    driver->restoreContext();
    // The very first frame on the new context: leftovers would be drawn in it.
    EXPECT_TRUE(samePixels(*frame(), *expected));
}

TEST_F(LossFrames, AnAsynchronousUploadCutOffByALossIsAnnouncedOnceAfterTheRestore) {
    const auto expected = undisturbed([this] { loadBands(); });
    EXPECT_EQ(announcements, 1);
    announcements = 0;
    start([] {});
    driver->runFrames(1);
    loadBands();
    // Lost and restored before the pixels reach the device: the restore delivers them.
    driver->restoreContext();
    const auto after = frame(3);
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(samePixels(*after, *expected));
}
