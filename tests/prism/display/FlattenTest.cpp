/*
 * Checks how QuadBatch::compile turns a display tree into a list of batches, and how a flattened
 * sprite draws from such a list. The first tests call compile directly and read quad counts,
 * vertex data and blend mode off the batches; the last goes through whole frames and reads the
 * device's log. Quads join a batch as long as the render state stays the same, so child order
 * decides how many batches come out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prism/textures/TextureDevice.h"
#include "host/core/Error.h"
#include "host/display/BitmapData.h"
#include "prism/display/Image.h"
#include "prism/display/Quad.h"
#include "prism/display/QuadBatch.h"
#include "prism/display/Sprite.h"
#include "prism/textures/Texture.h"

using host::geom::Point;
using host::geom::Rectangle;
using prism::display::Image;
using prism::display::Quad;
using prism::display::QuadBatch;
using prism::display::Sprite;
using prism::textures::Texture;
using textures_test::Strings;
using textures_test::AtlasDevice;
using textures_test::only;

namespace flatten_test::odd {

// A display object the batches cannot draw.
class Marker final : public prism::display::DisplayObject {
public:
    host::geom::Rectangle& getBounds(const DisplayObject*, host::geom::Rectangle& result) const override {
        return result;
    }
    void render(prism::core::RenderSupport&, double) override {}
};

}  // namespace flatten_test::odd

namespace {

class Flatten : public AtlasDevice {
protected:
    // Renders frames on every call and returns just the matching log lines, so calling it is
    // itself part of a test's sequence.
    Strings linesOf(std::string_view prefix) { return only(runFrames(), {prefix}); }
};

}  // namespace

TEST_F(Flatten, RunsOfOneStateBecomeOneBatchEach) {
    auto sprite = host::make<Sprite>();
    sprite->addChild(region(0));
    sprite->addChild(region(8));
    sprite->addChild(region(16));
    std::vector<host::Ref<QuadBatch>> batches;
    QuadBatch::compile(*sprite, batches);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]->numQuads(), 3);

    // The untextured quad lands between the second and third region and splits their run: 2
    // textured, 1 plain, 1 textured.
    sprite->addChildAt(host::make<Quad>(4, 4, 0x00FF00), 2);
    QuadBatch::compile(*sprite, batches);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0]->numQuads(), 2);
    EXPECT_EQ(batches[1]->texture(), nullptr);
    EXPECT_EQ(batches[2]->numQuads(), 1);

    // A shorter compile into the same vector keeps the first batches and disposes the rest.
    const host::Ref<QuadBatch> first = batches[0];
    sprite->removeChildAt(2);
    QuadBatch::compile(*sprite, batches);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0], first);
    EXPECT_EQ(batches[0]->numQuads(), 3);
}

TEST_F(Flatten, TheWalkSkipsHiddenChildrenAndBakesAlphaTransformAndBlendModeBelowTheRoot) {
    auto sprite = host::make<Sprite>();
    sprite->setAlpha(0.5);  // the root's own alpha is applied when drawn, not baked
    sprite->setX(100);
    auto group = host::make<Sprite>();
    group->setAlpha(0.5);
    group->setX(10);
    group->setBlendMode("add");
    auto image = region(0);
    image->setY(5);
    group->addChild(image);
    // Three ways to draw nothing: zero alpha, invisible, zero scale. The unary plus turns each
    // lambda into a function pointer, since a braced list needs one element type.
    for (auto hide : {+[](Image& i) { i.setAlpha(0); }, +[](Image& i) { i.setVisible(false); },
                      +[](Image& i) { i.setScaleX(0); }}) {
        auto hidden = region(8);
        hide(*hidden);
        group->addChild(hidden);
    }
    sprite->addChild(group);

    std::vector<host::Ref<QuadBatch>> batches;
    QuadBatch::compile(*sprite, batches);
    ASSERT_EQ(batches.size(), 1u);
    const QuadBatch& batch = *batches[0];
    EXPECT_EQ(batch.numQuads(), 1);
    EXPECT_EQ(batch.blendMode().name(), "add");
    Point corner;
    // x is the group's 10 and y the image's 5; with the root's own 100 baked in, x would be 110.
    EXPECT_EQ(batch.vertexData().getPosition(0, corner), (Point{10, 5}));
    EXPECT_FLOAT_EQ(batch.vertexData().getAlpha(0), 0.5f);
    EXPECT_TRUE(batch.tinted());
}

TEST_F(Flatten, AnObjectTheBatchesCannotDrawStopsTheWalkByClassName) {
    auto sprite = host::make<Sprite>();
    sprite->addChild(host::make<flatten_test::odd::Marker>());
    std::vector<host::Ref<QuadBatch>> batches;
    try {
        QuadBatch::compile(*sprite, batches);
        ADD_FAILURE() << "no error";
    } catch (const host::Error& error) {
        // The expected text contains the namespace and class of the type above, so renaming either
        // changes this message.
        EXPECT_STREQ(error.what(), "Unsupported display object: flatten_test.odd::Marker");
    }
}

TEST_F(Flatten, AFlattenedSpriteDrawsItsCompiledBatchesUntilFlattenedAgain) {
    auto sprite = host::make<Sprite>();
    auto image = region(0);
    sprite->addChild(image);
    sprite->addChild(host::make<Quad>(4, 4, 0x00FF00));
    sprite->setAlpha(0.5);
    root().setAlpha(0.5);
    root().addChild(sprite);
    sprite->flatten();
    EXPECT_TRUE(sprite->isFlattened());

    // 0.25 is the root's 0.5 times the sprite's 0.5, applied at draw time. There are two lines
    // because the textured image and the plain quad need a batch each.
    EXPECT_EQ(linesOf("setProgramConstants(vertex, 0"),
              (Strings{"setProgramConstants(vertex, 0, [0.25, 0.25, 0.25, 0.25])",
                       "setProgramConstants(vertex, 0, [0.25, 0.25, 0.25, 0.25])"}));
    EXPECT_EQ(prism->support().drawCount(), 2);

    // A change below the sprite shows only after the next flatten.
    image->setX(20);
    // This frame draws the old batches again, so the moved image causes no vertex upload; the
    // flatten below uploads both batches anew.
    const Strings uploadsBefore = linesOf("vb");
    EXPECT_EQ(uploadsBefore, Strings{});
    sprite->flatten();
    EXPECT_EQ(linesOf("vb").size(), 2u);

    sprite->unflatten();
    EXPECT_FALSE(sprite->isFlattened());
    EXPECT_EQ(linesOf("drawTriangles").size(), 2u);  // drawn through the render support again
}
