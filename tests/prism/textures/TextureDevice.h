#pragma once
// What the texture tests share: textures without a device, a running instance on the recording device
// with its context delivered (device calls recorded from SetUp on), and one with an atlas to cut.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/display/BitmapData.h"
#include "prism/core/PrismFixture.h"
#include "prism/display/Image.h"
#include "prism/display/Sprite.h"
#include "prism/textures/ConcreteTexture.h"
#include "prism/textures/Texture.h"

namespace textures_test {

using Strings = std::vector<std::string>;

// Enough for sizes, regions and vertex adjustments; nothing to draw with.
inline host::Ref<prism::textures::ConcreteTexture> concrete(int width, int height, double scale = 1,
                                                            bool premultipliedAlpha = true) {
    return host::make<prism::textures::ConcreteTexture>(nullptr, host::GpuTextureFormat::Bgra, width, height, false,
                                                        premultipliedAlpha, false, scale);
}

// The lines of `calls` that start with one of the prefixes.
inline Strings only(const Strings& calls, std::initializer_list<std::string_view> prefixes) {
    Strings kept;
    for (const std::string& call : calls)
        for (std::string_view prefix : prefixes)
            if (call.starts_with(prefix)) {
                kept.push_back(call);
                break;
            }
    return kept;
}

class TextureDevice : public prism_test::PrismFixture {
protected:
    void SetUp() override {
        makeDriver(64, 64);
        makePrism();
        driver->runFrames(1);
        driver->gpuCalls().clear();
    }
    Strings calls() { return driver->gpuCalls().take(); }
};

// A red 64x64 atlas cut into 8x8 images, and a green 8x8 texture apart.
class AtlasDevice : public TextureDevice {
protected:
    void SetUp() override {
        TextureDevice::SetUp();
        atlas = prism::textures::Texture::fromBitmapData(host::make<host::BitmapData>(64, 64, true, 0xFFFF0000), false);
        other = prism::textures::Texture::fromBitmapData(host::make<host::BitmapData>(8, 8, true, 0xFF00FF00), false);
        calls();
    }
    host::Ref<prism::display::Image> region(double x) {
        return host::make<prism::display::Image>(
            prism::textures::Texture::fromTexture(atlas, host::geom::Rectangle{x, 0, 8, 8}));
    }
    prism::display::Sprite& root() { return static_cast<prism::display::Sprite&>(*prism->root()); }

    host::Ref<prism::textures::Texture> atlas;
    host::Ref<prism::textures::Texture> other;
};

}  // namespace textures_test
