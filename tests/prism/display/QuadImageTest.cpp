/*
 * Checks the vertex data behind quads and images: when a quad counts as tinted, which bounds it
 * reports under a transformation, and how an image follows its texture in size, alpha mode and
 * texture coordinates. The tests work on the objects directly and render no frame. Where the
 * number of calls matters, a counting texture stands in for a real one and shows that an image
 * keeps its adjusted vertices until something changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "prism/textures/TextureDevice.h"
#include "host/core/Error.h"
#include "host/geom/Point.h"
#include "prism/core/VertexData.h"
#include "prism/display/Image.h"
#include "prism/display/Quad.h"
#include "prism/display/Sprite.h"
#include "prism/textures/ConcreteTexture.h"
#include "prism/textures/Texture.h"

using host::geom::Point;
using host::geom::Rectangle;
using prism::core::VertexData;
using prism::display::Image;
using prism::display::Quad;
using prism::textures::ConcreteTexture;
using prism::textures::Texture;
using textures_test::concrete;

namespace {

// Counts how often the image asks its texture to adjust vertices.
class CountingTexture final : public prism::textures::Texture {
public:
    // Counts the call and then leaves the work to the base class, so the image gets the same
    // vertices as from an ordinary texture.
    void adjustVertexData(VertexData& data, std::int32_t vertexID, std::int32_t count) const override {
        ++adjustments;
        Texture::adjustVertexData(data, vertexID, count);
    }
    double width() const override { return 16; }
    double height() const override { return 8; }
    double nativeWidth() const override { return 16; }
    double nativeHeight() const override { return 8; }
    double scale() const override { return 1; }
    // There is no GPU texture and no root behind it, which is enough here because the image is
    // only asked for vertex data.
    host::GpuTexture* base() const override { return nullptr; }
    ConcreteTexture* root() const override { return nullptr; }
    host::GpuTextureFormat format() const override { return host::GpuTextureFormat::Bgra; }
    bool mipMapping() const override { return false; }
    bool premultipliedAlpha() const override { return true; }
    // Mutable because adjustVertexData() is const and still has to count.
    mutable int adjustments = 0;
};

}  // namespace

TEST(QuadTest, TintFollowsVertexColoursVertexAlphasAndTheQuadsOwnAlpha) {
    auto quad = host::make<Quad>(100, 50);
    EXPECT_FALSE(quad->tinted());
    // A colour other than white is a tint by itself, even at full alpha.
    EXPECT_TRUE(host::make<Quad>(1, 1, 0xFF0000)->tinted());

    quad->setAlpha(0.5);
    EXPECT_TRUE(quad->tinted());
    quad->setAlpha(1);
    EXPECT_FALSE(quad->tinted());
    // Alpha is clamped to the range 0 to 1: -1 becomes 0, which still counts as tinted, and 1.5
    // becomes 1.
    quad->setAlpha(-1);
    EXPECT_EQ(quad->alpha(), 0);
    EXPECT_TRUE(quad->tinted());
    quad->setAlpha(1.5);
    EXPECT_EQ(quad->alpha(), 1);

    quad->setVertexAlpha(2, 0.5);
    EXPECT_TRUE(quad->tinted());
    // Setting the one odd vertex back must clear the tint again, so it cannot be a flag that is
    // only ever raised.
    quad->setVertexAlpha(2, 1);
    EXPECT_FALSE(quad->tinted());

    // A half-transparent quad stays tinted whatever its vertices say: a batch would otherwise draw it
    // opaque.
    quad->setAlpha(0.5);
    for (int vertex = 0; vertex < 4; ++vertex) quad->setVertexColor(vertex, 0xFFFFFF);
    EXPECT_TRUE(quad->tinted());
    quad->setColor(0xFFFFFF);
    EXPECT_TRUE(quad->tinted());

    quad->setVertexColor(1, 0x00FF00);
    // color() does not follow vertex 1: it stays white while that vertex is green.
    EXPECT_EQ(quad->color(), 0xFFFFFFu);
    EXPECT_EQ(quad->getVertexColor(1), 0x00FF00u);
}

TEST(QuadTest, BoundsInOwnAndParentSpaceWithFlipsRotationAndSkew) {
    auto parent = host::make<prism::display::Sprite>();
    auto quad = host::make<Quad>(100, 50);
    parent->addChild(quad);
    EXPECT_EQ(quad->getBounds(quad.get()), (Rectangle{0, 0, 100, 50}));

    quad->setX(10);
    quad->setY(20);
    quad->setPivotX(5);
    quad->setPivotY(5);
    quad->setScaleX(2);
    quad->setScaleY(-1);
    // With the pivot at 5, x runs from 10 + (0 - 5) * 2 = 0 to 10 + (100 - 5) * 2 = 200, and y
    // from 20 - (0 - 5) = 25 up to 20 - (50 - 5) = -25. The negative scale swaps top and bottom,
    // yet the height stays positive.
    EXPECT_EQ(quad->getBounds(parent.get()), (Rectangle{0, -25, 200, 50}));

    auto turned = host::make<Quad>(100, 50);
    parent->addChild(turned);
    turned->setRotation(std::numbers::pi / 2);
    const Rectangle rotated = turned->getBounds(parent.get());
    // A quarter turn takes (x, y) to (-y, x), so the height of 50 now reaches from -50 to 0 along
    // x and the width of 100 becomes the height. The tolerance is there because the cosine of pi /
    // 2 is not exactly 0 in doubles.
    EXPECT_NEAR(rotated.x, -50, 1e-9);
    EXPECT_NEAR(rotated.width, 50, 1e-9);
    EXPECT_NEAR(rotated.height, 100, 1e-9);

    auto skewed = host::make<Quad>(100, 50);
    parent->addChild(skewed);
    skewed->setSkewX(std::numbers::pi / 4);
    const Rectangle sheared = skewed->getBounds(parent.get());
    // The bottom edge leans left: a bounds answer that ignored the skew would start at 0.
    const double lean = 50 * std::sin(std::numbers::pi / 4);
    // The lean is about 35.36: the top edge still spans 0 to 100 and the bottom edge starts at
    // -35.36, which makes the box about 135.36 wide.
    EXPECT_NEAR(sheared.x, -lean, 1e-9);
    EXPECT_NEAR(sheared.width, 100 + lean, 1e-9);
}

TEST(ImageTest, AnImageTakesItsTexturesSizeOrFrameAndRefusesNull) {
    auto image = host::make<Image>(concrete(64, 32));
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 32);
    EXPECT_FALSE(image->tinted());
    EXPECT_EQ(image->smoothing(), "bilinear");
    EXPECT_EQ(image->getTexCoords(1), (Point{1, 0}));
    Point given;
    // This overload fills the caller's point and returns that same object, so no new point is
    // made.
    EXPECT_EQ(&image->getTexCoords(3, given), &given);

    // The frame is larger than the 64 by 32 texture, and the image takes the frame's width of 80,
    // so the trimmed border still counts.
    auto trimmed = host::make<Image>(Texture::fromTexture(concrete(64, 32), std::nullopt, Rectangle{-8, -4, 80, 40}));
    EXPECT_EQ(trimmed->width(), 80);

    EXPECT_THROW(host::make<Image>(nullptr), host::ArgumentError);
    EXPECT_THROW(image->setTexture(nullptr), host::ArgumentError);
}

TEST(ImageTest, TextureAndSmoothingChanges) {
    auto image = host::make<Image>(concrete(64, 32));
    image->setTexture(concrete(16, 16, 1, false));
    // A new texture changes the alpha mode at once but leaves the size alone; the image takes the
    // size of 16 only when readjustSize() is called.
    EXPECT_EQ(image->width(), 64);
    EXPECT_FALSE(image->premultipliedAlpha());
    image->readjustSize();
    EXPECT_EQ(image->width(), 16);

    image->setSmoothing("trilinear");
    try {
        image->setSmoothing("Linear");
        // Reached only if nothing was thrown. It records the failure without ending the test, so
        // the check after the block still runs.
        ADD_FAILURE() << "no error";
    } catch (const host::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Invalid smoothing mode: Linear");
    }
    // The refused name leaves the mode that was set before it in place.
    EXPECT_EQ(image->smoothing(), "trilinear");
}

TEST(ImageTest, TheTextureAdjustsTheDrawnVerticesOncePerChange) {
    auto texture = host::make<CountingTexture>();
    auto image = host::make<Image>(texture);
    VertexData target(4);
    image->copyVertexDataTo(target);
    // Nothing changed since the first copy, so this one uses the vertices already adjusted and the
    // count stays at 1.
    image->copyVertexDataTo(target);
    EXPECT_EQ(texture->adjustments, 1);
    // A changed texture coordinate makes the kept vertices stale, so the next copy asks the
    // texture once more.
    image->setTexCoords(0, Point{0.5, 0.5});
    image->copyVertexDataTo(target);
    EXPECT_EQ(texture->adjustments, 2);
    Point uv;
    EXPECT_EQ(target.getTexCoords(0, uv), (Point{0.5, 0.5}));
}
