#pragma once
// The bunnymark scene: N moving images cut from one 64x64 atlas (or from two atlases, interleaved so
// that every image breaks the batch), each frame moved, batched, uploaded and drawn. Shared by the
// Google Benchmark rows (bench_textures) and the side-by-side driver (bunnymark_compare).
#include <cstdint>
#include <optional>
#include <vector>

#include "host/app/HeadlessDriver.h"
#include "host/display/BitmapData.h"
#include "prism/core/Prism.h"
#include "prism/display/Image.h"
#include "prism/display/Sprite.h"
#include "prism/textures/Texture.h"
#include "prism/textures/TextureSmoothing.h"

namespace bench_textures {

enum class Variant { Untinted, HalfAlpha, TwoAtlases };

struct BunnyOptions {
    host::HeadlessDriver::Device device = host::HeadlessDriver::Device::Recording;
    int width = 1136;
    int height = 640;
    int count = 10000;
    Variant variant = Variant::Untinted;
    // A divisor of 64: the atlas holds (64 / size)² different images.
    int spriteSize = 8;
    // As SDL's testsprite2 moves its sprites: whole-pixel positions kept inside the surface, steps of
    // -1, 0 or 1 pixel per axis (never both 0). Otherwise fractional steps of up to 2 pixels.
    bool wholePixelMoves = false;
    // The images' smoothing; none: the image's default.
    std::optional<prism::textures::Smoothing> smoothing;
};

class BunnyScene {
public:
    explicit BunnyScene(const BunnyOptions& options)
        : mDriver({options.width, options.height, options.device}),
          mWidth(options.width - (options.wholePixelMoves ? options.spriteSize : 0)),
          mHeight(options.height - (options.wholePixelMoves ? options.spriteSize : 0)),
          mWholePixelMoves(options.wholePixelMoves) {
        mPrism = host::make<prism::core::Prism>(prism::core::RootClass::of<prism::display::Sprite>(),
                                                &mDriver.stage());
        mDriver.runFrames(1);
        mPrism->start();
        const host::Ref<prism::textures::Texture> atlases[] = {atlas(0xFFFF8000), atlas(0xFF0080FF)};
        auto& root = static_cast<prism::display::Sprite&>(*mPrism->root());
        std::uint32_t seed = 1;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
        };
        const int size = options.spriteSize;
        const int perRow = 64 / size;
        for (int i = 0; i < options.count; ++i) {
            const auto& texture = atlases[options.variant == Variant::TwoAtlases ? i % 2 : 0];
            const host::geom::Rectangle region{static_cast<double>(i % perRow * size),
                                               static_cast<double>(i / perRow % perRow * size),
                                               static_cast<double>(size), static_cast<double>(size)};
            auto image = host::make<prism::display::Image>(prism::textures::Texture::fromTexture(texture, region));
            if (options.variant == Variant::HalfAlpha) image->setAlpha(0.5);
            if (options.smoothing)
                image->setSmoothing(prism::textures::TextureSmoothing::name(*options.smoothing));
            Bunny bunny{image, next() * 4 - 2, next() * 4 - 2};
            if (options.wholePixelMoves) {
                image->setX(static_cast<int>(next() * mWidth));
                image->setY(static_cast<int>(next() * mHeight));
                do {
                    bunny.vx = static_cast<int>(next() * 3) - 1;
                    bunny.vy = static_cast<int>(next() * 3) - 1;
                } while (bunny.vx == 0 && bunny.vy == 0);
            } else {
                image->setX(next() * mWidth);
                image->setY(next() * mHeight);
            }
            root.addChild(image);
            mBunnies.push_back(bunny);
        }
    }
    ~BunnyScene() { mPrism->dispose(); }
    BunnyScene(const BunnyScene&) = delete;
    BunnyScene& operator=(const BunnyScene&) = delete;

    void frame() {
        for (Bunny& bunny : mBunnies) {
            prism::display::Image& image = *bunny.image;
            double x = image.x() + bunny.vx, y = image.y() + bunny.vy;
            if (mWholePixelMoves) {
                // testsprite2's rule: a step that leaves the surface turns round and is taken back.
                if (x < 0 || x >= mWidth) {
                    bunny.vx = -bunny.vx;
                    x += bunny.vx;
                }
                if (y < 0 || y >= mHeight) {
                    bunny.vy = -bunny.vy;
                    y += bunny.vy;
                }
            } else {
                if (x < 0 || x > mWidth) bunny.vx = -bunny.vx;
                if (y < 0 || y > mHeight) bunny.vy = -bunny.vy;
            }
            image.setX(x);
            image.setY(y);
        }
        mPrism->nextFrame();
    }

    int drawCount() const { return mPrism->support().drawCount(); }
    host::HeadlessDriver& driver() { return mDriver; }

private:
    struct Bunny {
        host::Ref<prism::display::Image> image;
        double vx;
        double vy;
    };

    static host::Ref<prism::textures::Texture> atlas(std::uint32_t color) {
        return prism::textures::Texture::fromBitmapData(host::make<host::BitmapData>(64, 64, true, color), false);
    }

    host::HeadlessDriver mDriver;
    host::Ref<prism::core::Prism> mPrism;
    std::vector<Bunny> mBunnies;
    double mWidth;
    double mHeight;
    bool mWholePixelMoves;
};

}  // namespace bench_textures
