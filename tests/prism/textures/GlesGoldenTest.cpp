// Real pixels on the GLES3 device, each compared with a value worked out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/display/BitmapData.h"
#include "host/geom/Point.h"
#include "prism/core/PrismFixture.h"
#include "prism/display/Image.h"
#include "prism/display/Quad.h"
#include "prism/display/Sprite.h"
#include "prism/textures/Texture.h"

using host::geom::Point;
using host::geom::Rectangle;
using prism::display::Image;
using prism::display::Quad;
using prism::display::Sprite;
using prism::textures::Texture;

namespace {

constexpr int kSize = 64;

// A test calls start(), adds objects to the root, then calls frame() and compares pixels, exactly
// or through near().
class Golden : public prism_test::PrismFixture {
protected:
    // Has to run before a test makes a texture: the Texture factories throw without a context, and
    // the frame run here delivers it. The lost-context setting is static and goes first, so it is
    // in place when the instance is made.
    void start(bool handleLostContext = false) {
        prism::core::Prism::setHandleLostContext(handleLostContext);
        makeDriver(kSize, kSize);
        makePrism();
        prism->stage()->setColor(0x000000);
        driver->runFrames(1);
    }
    Sprite& root() { return static_cast<Sprite&>(*prism->root()); }
    // Runs one more frame so that objects added since the last one are drawn before the capture. A
    // driver error fails the test, yet the capture is still returned.
    host::Ref<host::BitmapData> frame() {
        driver->runFrames(1);
        EXPECT_EQ(driver->errors(), std::vector<std::string>{});
        return driver->capture();
    }
    // A bitmap from straight 0xAARRGGBB texels, row by row.
    static host::Ref<host::BitmapData> bitmap(int width, int height, const std::vector<std::uint32_t>& texels) {
        auto data = host::make<host::BitmapData>(width, height, true, 0);
        // `texels` has to hold at least width * height entries. In a bitmap 2 wide, i = 3 lands at
        // column 1, row 1.
        for (int i = 0; i < width * height; ++i) data->setPixel32(i % width, i / width, texels[i]);
        return data;
    }
    // Adds `object` to the root at (x, y).
    void add(const host::Ref<prism::display::DisplayObject>& object, double x, double y) {
        object->setX(x);
        object->setY(y);
        root().addChild(object);
    }
};

// Each channel within `tolerance` of the expected 0xRRGGBB.
::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tolerance = 1) {
    // The shift binds tighter than the mask, so each pass isolates one channel; alpha bits are not
    // compared. The casts let the difference go negative: 0x7F against 0x80 gives -1, which the
    // default tolerance accepts.
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not 0x" << expected;
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(Golden, QuadsAndTexturesKeepTheirPlaceAndOrientation) {
    start();
    add(host::make<Quad>(8, 8, 0xFF0000), 4, 4);
    auto image = host::make<Image>(Texture::fromBitmapData(
        bitmap(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}), false));
    // Nearest sampling keeps texel edges hard at scale 8: texel (1, 0) fills x 40 to 47 and y 32
    // to 39, so the pixel (44, 36) lies well inside it.
    image->setSmoothing("none");
    image->setScaleX(8);
    image->setScaleY(8);
    add(image, 32, 32);
    const auto pixels = frame();
    EXPECT_EQ(pixels->getPixel(4, 4), 0xFF0000u);
    EXPECT_EQ(pixels->getPixel(11, 11), 0xFF0000u);
    EXPECT_EQ(pixels->getPixel(12, 12), 0x000000u);
    EXPECT_EQ(pixels->getPixel(36, 36), 0xFF0000u);  // texel (0, 0) at the top left
    EXPECT_EQ(pixels->getPixel(44, 36), 0x00FF00u);
    EXPECT_EQ(pixels->getPixel(36, 44), 0x0000FFu);
    EXPECT_EQ(pixels->getPixel(44, 44), 0xFFFFFFu);
}

TEST_F(Golden, BlendModesFollowTheirFormulasForPremultipliedAndStraightColours) {
    start();
    prism->stage()->setColor(0x404040);
    struct Case {
        const char* mode;
        bool premultiplied;
        double alpha;
        std::uint32_t expected;
    };
    // Grey 0x80 over 0x40: normal at alpha 0.5 mixes half and half; add sums; multiply gives
    // 0x80 * 0x40 / 255; screen gives 1 - (1 - a)(1 - b).
    const Case cases[] = {
        {"normal", true, 0.5, 0x606060}, {"normal", false, 0.5, 0x606060}, {"add", true, 1, 0xC0C0C0},
        {"add", false, 1, 0xC0C0C0},     {"multiply", true, 1, 0x202020},  {"screen", true, 1, 0xA0A0A0},
    };
    // The quads are 4 wide and 8 apart, so none blends with another. In 0 to 255: normal (128 +
    // 64) / 2 = 96, add 128 + 64 = 192, multiply 128 * 64 / 255 = 32, screen 255 - 127 * 191 / 255
    // = 160.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto quad = host::make<Quad>(4, 4, 0x808080, cases[i].premultiplied);
        quad->setAlpha(cases[i].alpha);
        quad->setBlendMode(cases[i].mode);
        add(quad, static_cast<double>(i) * 8, 0);
    }
    const auto pixels = frame();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(near(pixels->getPixel(static_cast<int>(i) * 8 + 2, 2), cases[i].expected))
            << cases[i].mode << (cases[i].premultiplied ? " premultiplied" : " straight");
}

TEST_F(Golden, AHalfTransparentImageFadesWhetherTintedOrNot) {
    start();
    auto red = Texture::fromBitmapData(bitmap(1, 1, {0xFFFF0000}), false);
    auto plain = host::make<Image>(red);
    plain->setAlpha(0.5);
    plain->setScaleX(8);
    plain->setScaleY(8);
    add(plain, 0, 0);
    auto tinted = host::make<Image>(red);
    tinted->setColor(0x00FF00);  // red texel times green vertex: black, half covered
    tinted->setScaleX(8);
    tinted->setScaleY(8);
    // Here the alpha is inherited from the parent instead of set on the image. A lost tint would
    // show as 0x800000 instead of black.
    auto group = host::make<Sprite>();
    group->setAlpha(0.5);
    group->addChild(tinted);
    add(group, 16, 0);
    const auto pixels = frame();
    EXPECT_TRUE(near(pixels->getPixel(4, 4), 0x800000));
    EXPECT_TRUE(near(pixels->getPixel(20, 4), 0x000000));
}

TEST_F(Golden, SmoothingAndRepeatChooseTheSampler) {
    start();
    auto stripes = Texture::fromBitmapData(bitmap(2, 1, {0xFF000000, 0xFFFFFFFF}), false);
    auto nearest = host::make<Image>(stripes);
    nearest->setSmoothing("none");
    nearest->setScaleX(16);
    nearest->setScaleY(4);
    add(nearest, 0, 0);
    // Smoothing stays at its default. The texel centres fall at x 8 and 24, so pixel 16, centred
    // at 16.5, is 8.5 / 16 of the way to white: about 135, within 12 of 0x80.
    auto smooth = host::make<Image>(stripes);
    smooth->setScaleX(16);
    smooth->setScaleY(4);
    add(smooth, 0, 8);
    auto repeated = host::make<Image>(Texture::fromTexture(stripes));
    repeated->texture().setRepeat(true);
    repeated->setSmoothing("none");
    // Corners 1 and 3 are the right-hand ones. With u running to 2 over 32 pixels, each texel is 8
    // pixels wide: black from 0, white from 8, black again from 16, white from 24.
    repeated->setTexCoords(1, Point{2, 0});
    repeated->setTexCoords(3, Point{2, 1});
    repeated->setScaleX(16);
    repeated->setScaleY(4);
    add(repeated, 0, 16);
    const auto pixels = frame();
    EXPECT_EQ(pixels->getPixel(15, 1), 0x000000u);
    EXPECT_EQ(pixels->getPixel(16, 1), 0xFFFFFFu);
    EXPECT_TRUE(near(pixels->getPixel(16, 9), 0x808080, 12));  // halfway between the texel centres
    EXPECT_EQ(pixels->getPixel(4, 17), 0x000000u);
    EXPECT_EQ(pixels->getPixel(12, 17), 0xFFFFFFu);
    EXPECT_EQ(pixels->getPixel(20, 17), 0x000000u);  // the second repetition
    EXPECT_EQ(pixels->getPixel(28, 17), 0xFFFFFFu);
}

// Bilinear sampling at texel centres gives the texels themselves, so images drawn texel for pixel on whole
// pixels may take nearest sampling: every pixel must be its texel, exactly. Off whole pixels the bilinear
// blend of neighbouring texels stays.
TEST_F(Golden, ASmoothImageOnWholePixelsShowsItsTexelsExactly) {
    start();
    std::vector<std::uint32_t> texels(16 * 16);
    // The odd factors make each channel run through all 256 values once, so no two texels are
    // equal and a shift by one texel cannot go unnoticed.
    for (int i = 0; i < 256; ++i) texels[i] = 0xFF000000 | (i * 37 % 256) << 16 | (i * 91 % 256) << 8 | (i * 13 % 256);
    auto atlas = Texture::fromBitmapData(bitmap(16, 16, texels), false);
    const Rectangle region{4, 2, 8, 8};
    add(host::make<Image>(Texture::fromTexture(atlas, region)), 3, 5);
    add(host::make<Image>(Texture::fromTexture(atlas, region)), 20.5, 5);
    const auto pixels = frame();
    // Region pixel (x, y) is atlas texel (4 + x, 2 + y), so the first one compared is index 2 * 16
    // + 4 = 36.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(pixels->getPixel(3 + x, 5 + y), texels[(2 + y) * 16 + 4 + x] & 0xFFFFFF) << x << "," << y;
    // Half a pixel right: the pixel centre falls between two texels and takes their mean.
    const std::uint32_t left = texels[2 * 16 + 4], right = texels[2 * 16 + 5];
    std::uint32_t mean = 0;
    // For red the two texels hold 52 and 89, giving 141 / 2 = 70. The division rounds down, which
    // the tolerance of 2 allows for.
    for (int shift : {0, 8, 16}) mean |= ((left >> shift & 0xFF) + (right >> shift & 0xFF)) / 2 << shift;
    EXPECT_TRUE(near(pixels->getPixel(21, 5), mean, 2));
}

TEST_F(Golden, AMipMappedCheckerboardDrawnSmallAveragesToGrey) {
    start();
    std::vector<std::uint32_t> checker(64);
    for (int i = 0; i < 64; ++i) checker[i] = (i % 8 + i / 8) % 2 ? 0xFFFFFFFF : 0xFF000000;
    auto texture = Texture::fromBitmapData(bitmap(8, 8, checker), true);
    // At 0.5 a pixel covers a 2x2 block of two black and two white texels, 510 / 4 = 127.5. At
    // 0.25 it covers 4x4, which has the same mean.
    for (double scale : {0.5, 0.25}) {
        auto image = host::make<Image>(texture);
        image->setScaleX(scale);
        image->setScaleY(scale);
        add(image, scale == 0.5 ? 0 : 16, 0);
    }
    const auto pixels = frame();
    EXPECT_TRUE(near(pixels->getPixel(1, 1), 0x808080));
    EXPECT_TRUE(near(pixels->getPixel(16, 0), 0x808080));
}

TEST_F(Golden, AnAtlasRegionWithAFrameSitsInsideItsFrame) {
    start();
    std::vector<std::uint32_t> halves(16 * 16);
    for (int i = 0; i < 256; ++i) halves[i] = i % 16 < 8 ? 0xFFFF0000 : 0xFF00FF00;
    auto atlas = Texture::fromBitmapData(bitmap(16, 16, halves), false);
    // The region is the green half, 8 wide. The frame starts 4 to its left and is 16 wide, so 4
    // empty columns remain on either side and green covers x 4 to 11.
    auto image = host::make<Image>(Texture::fromTexture(atlas, Rectangle{8, 0, 8, 16}, Rectangle{-4, 0, 16, 16}));
    EXPECT_EQ(image->width(), 16);
    add(image, 0, 0);
    const auto pixels = frame();
    EXPECT_EQ(pixels->getPixel(3, 8), 0x000000u);
    EXPECT_EQ(pixels->getPixel(4, 8), 0x00FF00u);
    EXPECT_EQ(pixels->getPixel(11, 8), 0x00FF00u);
    EXPECT_EQ(pixels->getPixel(12, 8), 0x000000u);
}

TEST_F(Golden, AfterAContextLossTheFrameIsPixelIdentical) {
    start(true);
    std::vector<std::uint32_t> gradient(16 * 16);
    // Red steps with the column and green with the row: i = 17 gives 0xFF101040.
    for (int i = 0; i < 256; ++i) gradient[i] = 0xFF000000 | (i % 16 * 16) << 16 | (i / 16 * 16) << 8 | 0x40;
    auto image = host::make<Image>(Texture::fromBitmapData(bitmap(16, 16, gradient), true));
    // Uneven scales on a mip-mapped texture make the pixels depend on filtering and levels, so
    // both have to come back as they were.
    image->setScaleX(2.5);
    image->setScaleY(1.5);
    add(image, 3, 5);
    add(host::make<Quad>(10, 10, 0x336699), 40, 40);
    const auto before = frame();
    driver->loseContext();
    driver->restoreContext();
    driver->runFrames(2);
    const auto after = frame();
    // The four-iterator form also compares the lengths, and no tolerance is allowed.
    EXPECT_TRUE(std::equal(before->premultipliedPixels().begin(), before->premultipliedPixels().end(),
                           after->premultipliedPixels().begin(), after->premultipliedPixels().end()));
}
