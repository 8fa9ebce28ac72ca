/*
 * Checks how quads and images are gathered into batches, from the names of the shader programs up
 * to the draw calls of whole frames. The lower-level tests fill a batch by hand and ask it about
 * state changes, capacity and vertex data. The frame tests hang display objects under root(), run
 * a frame and compare the device's call log, which only() narrows down to the calls of interest.
 * That log is compared as text, so the order of the calls and the numbers of the buffers are part
 * of the expectation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "prism/textures/TextureDevice.h"
#include "host/core/Error.h"
#include "host/display/BitmapData.h"
#include "prism/display/Image.h"
#include "prism/display/Quad.h"
#include "prism/display/QuadBatch.h"
#include "prism/display/QuadBatchPrograms.h"
#include "prism/display/Sprite.h"
#include "prism/textures/ConcreteTexture.h"
#include "prism/textures/SubTexture.h"
#include "prism/textures/Texture.h"

using host::GpuTextureFormat;
using host::geom::Rectangle;
using prism::display::Image;
using prism::display::Quad;
using prism::display::QuadBatch;
using prism::display::QuadBatchPrograms;
using prism::display::Sprite;
using prism::textures::Smoothing;
using prism::textures::Texture;
using textures_test::Strings;
using prism_test::PrismFixture;
using textures_test::AtlasDevice;
using textures_test::only;

namespace {

// Adds a shorthand to the atlas fixture that runs a frame and keeps just the vertex buffer and
// draw calls, so that the expectations need not list unrelated device calls.
class QuadBatchDevice : public AtlasDevice {
protected:
    // Vertex uploads and draws of the next frame.
    Strings draws() { return only(runFrames(), {"drawTriangles", "vb"}); }
};

}  // namespace

TEST(QuadBatchProgramsTest, NamesFollowTheStateBits) {
    // With only the tint flag given the suffix is 2, the same bit that gives QB_i.3 its mipnearest
    // sampling below, so mipmapping is on by default.
    EXPECT_EQ(QuadBatchPrograms::imageProgramName(false), "QB_i.2");
    // The suffix is a sum in hex: 0x40 for CompressedAlpha, 0x08 for Smoothing::None and 0x07 for
    // the three flags give 4f.
    EXPECT_EQ(QuadBatchPrograms::imageProgramName(true, true, true, GpuTextureFormat::CompressedAlpha, Smoothing::None),
              "QB_i.4f");
    EXPECT_EQ(QuadBatchPrograms::imageProgramName(false, false, false, GpuTextureFormat::Bgra, Smoothing::Trilinear),
              "QB_i.10");
    // Trilinear sets 0x10 in place of the 0x08 of None, so the same flags now give 0x40 + 0x10 +
    // 0x07 = 57.
    EXPECT_EQ(QuadBatchPrograms::imageProgramName(true, true, true, GpuTextureFormat::CompressedAlpha,
                                                  Smoothing::Trilinear),
              "QB_i.57");

    const std::vector<QuadBatchPrograms::Text> texts = QuadBatchPrograms::texts();
    std::set<std::string> names;
    for (const auto& text : texts) names.insert(text.name);
    // Equal names collapse in the set, so the sizes match only if there are COUNT distinct names.
    // Two states sharing a name would share a program as well.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(QuadBatchPrograms::COUNT));
    const auto tinted = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.name == "QB_i.3"; });
    ASSERT_NE(tinted, texts.end());
    // 3 is tinted (1) plus mipmapped (2): the sample goes to a temporary register first and is
    // then multiplied by v0.
    EXPECT_EQ(tinted->fragment, "tex ft1,  v1, fs0 <2d,clamp,linear,mipnearest> \nmul  oc, ft1,  v0       \n");
    const auto plain = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.name == "QB_i.4c"; });
    ASSERT_NE(plain, texts.end());
    // 4c is 0x40 + 0x08 + 0x04 with the tint bit clear, so the sample goes straight to the output
    // without a multiplication.
    EXPECT_EQ(plain->fragment, "tex  oc,  v1, fs0 <2d,repeat,dxt5,nearest,mipnone> \n");
}

// Each case differs from the batched image in one respect, so a failure points at the property
// that was compared wrongly.
TEST_F(QuadBatchDevice, StateChangesBetweenQuads) {
    auto batch = host::make<QuadBatch>();
    auto image = region(0);
    EXPECT_FALSE(batch->isStateChange(false, 1, other.get(), Smoothing::None, "add"));  // empty takes anything
    batch->addImage(*image, 1, nullptr, "normal");
    const auto neighbour = region(8);
    // Comes from a different region, yet the first case expects it to fit: the atlas underneath
    // decides, not the region. The plain pointer stays valid because neighbour lives to the end of
    // the test.
    const Texture* sameAtlas = &neighbour->texture();
    struct Case {
        const char* what;
        bool tinted;
        double alpha;
        const Texture* texture;
        Smoothing smoothing;
        const char* blend;
        bool change;
    };
    const Case cases[] = {
        {"another region of the atlas", false, 1, sameAtlas, Smoothing::Bilinear, "normal", false},
        {"another texture", false, 1, other.get(), Smoothing::Bilinear, "normal", true},
        {"untextured", false, 1, nullptr, Smoothing::Bilinear, "normal", true},
        {"other smoothing", false, 1, sameAtlas, Smoothing::None, "normal", true},
        {"tinted", true, 1, sameAtlas, Smoothing::Bilinear, "normal", true},
        {"half alpha", false, 0.5, sameAtlas, Smoothing::Bilinear, "normal", true},
        {"other blend mode", false, 1, sameAtlas, Smoothing::Bilinear, "add", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(batch->isStateChange(c.tinted, c.alpha, c.texture, c.smoothing, c.blend), c.change) << c.what;
    // The last argument is the number of quads to be added. One is in the batch already, so
    // MAX_NUM_QUADS more would be one too many, while MAX_NUM_QUADS - 1 fills it exactly.
    EXPECT_TRUE(batch->isStateChange(false, 1, sameAtlas, Smoothing::Bilinear, "normal", QuadBatch::MAX_NUM_QUADS));
    EXPECT_FALSE(batch->isStateChange(false, 1, sameAtlas, Smoothing::Bilinear, "normal", QuadBatch::MAX_NUM_QUADS - 1));

    // Untextured quads of different blend modes would otherwise be drawn with the first one's mode.
    auto colours = host::make<QuadBatch>();
    colours->addQuad(*host::make<Quad>(4, 4), 0.5, nullptr, std::nullopt, nullptr, "normal");
    // The batch reports no tint although it was given an alpha of 0.5, and the next check accepts
    // a tinted quad all the same: without a texture, tint does not split a batch.
    EXPECT_FALSE(colours->tinted());
    EXPECT_FALSE(colours->isStateChange(true, 0.5, nullptr, std::nullopt, "normal"));
    EXPECT_TRUE(colours->isStateChange(false, 1, nullptr, std::nullopt, "add"));
}

TEST_F(QuadBatchDevice, CapacityDoublesFromSixteenAndBatchesAppendAtTheirExactSize) {
    auto batch = host::make<QuadBatch>();
    auto quad = host::make<Quad>(2, 2);
    EXPECT_EQ(batch->capacity(), 0);
    std::vector<std::int32_t> capacities;
    // The first quad reserves room for 16, the 17th doubles that to 32 and the 33rd to 64. The
    // sample at 16 shows that a batch which is exactly full does not grow early.
    for (int n = 1; n <= 33; ++n) {
        batch->addQuad(*quad);
        if (n == 1 || n == 16 || n == 17 || n == 33) capacities.push_back(batch->capacity());
    }
    EXPECT_EQ(capacities, (std::vector<std::int32_t>{16, 16, 32, 64}));
    const std::vector<std::uint32_t>& indices = batch->indexData();
    // Each quad is two triangles, 0 1 2 and 1 3 2. The second quad repeats the pattern shifted by
    // the four vertices of the first.
    EXPECT_EQ(std::vector<std::uint32_t>(indices.begin(), indices.begin() + 12),
              (std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));
    // The indices cover the whole capacity of 64 quads, six for each, and not just the 33 in use.
    EXPECT_EQ(indices.size(), 64u * 6);

    auto twenty = host::make<QuadBatch>();
    for (int n = 0; n < 20; ++n) twenty->addQuad(*quad);
    auto joined = host::make<QuadBatch>();
    // Appending a batch makes room for exactly the 20 quads needed, where adding them one by one
    // would have ended at 32.
    joined->addQuadBatch(*twenty);
    EXPECT_EQ(joined->capacity(), 20);

    auto copy = twenty->clone();
    EXPECT_EQ(copy->capacity(), 20);
    EXPECT_EQ(copy->numQuads(), 20);

    // reset() drops the quads but keeps the storage: the capacity is still 32 afterwards, not the
    // 16 a new batch would start with. The next image then decides texture and blend mode afresh.
    twenty->reset();
    auto image = region(0);
    twenty->addImage(*image, 1, nullptr, "add");
    EXPECT_EQ(twenty->capacity(), 32);
    EXPECT_EQ(twenty->texture(), &image->texture());
    EXPECT_EQ(twenty->blendMode().name(), "add");
}

TEST_F(QuadBatchDevice, StraightColouredQuadsArePremultipliedOnTheWayIntoAnUntexturedBatch) {
    auto batch = host::make<QuadBatch>();
    auto quad = host::make<Quad>(2, 2, 0xFF0000, false);
    quad->setVertexAlpha(0, 0.5);
    batch->addQuad(*quad);
    EXPECT_TRUE(batch->vertexData().premultipliedAlpha());
    EXPECT_FLOAT_EQ(batch->vertexData().rawData()[2], 0.5f);  // red 1 at alpha 0.5
    // getColor() divides the alpha out again, so the caller sees full red although the stored
    // component is 0.5.
    EXPECT_EQ(batch->vertexData().getColor(0), 0xFF0000u);
}

TEST_F(QuadBatchDevice, ImagesOfOneTextureShareOneDrawInTreeOrder) {
    root().addChild(region(0));
    root().addChild(region(8));
    // Two images make 2 * 4 = 8 vertices and 2 * 2 = 4 triangles, in one upload and one draw.
    EXPECT_EQ(draws(), (Strings{"vb1.uploadFromVector(0, 8)", "drawTriangles(ib1, 0, 4)"}));

    // The other texture closes the first batch and opens a second one with buffers of its own,
    // while the first batch goes on using vb1.
    root().addChild(host::make<Image>(other));
    EXPECT_EQ(draws(), (Strings{"vb1.uploadFromVector(0, 8)", "drawTriangles(ib1, 0, 4)",
                                "vb2.uploadFromVector(0, 4)", "drawTriangles(ib2, 0, 2)"}));
    // The count is that of the last frame alone; both frames together made three draws.
    EXPECT_EQ(prism->support().drawCount(), 2);
}

TEST_F(QuadBatchDevice, TwentyThousandImagesOfOneAtlasAreOneDraw) {
    // i % 8 * 8 runs through 0, 8 and so on up to 56, so neighbouring images show different
    // regions of the atlas.
    for (int i = 0; i < 20000; ++i) root().addChild(region(i % 8 * 8));
    const Strings drawn = only(runFrames(), {"drawTriangles"});
    ASSERT_EQ(drawn.size(), 1u);
    // 20000 images of two triangles each make 40000. Only the end of the call is compared, so the
    // buffer's number does not matter.
    EXPECT_TRUE(drawn[0].ends_with(", 0, 40000)")) << drawn[0];
}

TEST_F(QuadBatchDevice, TheAlphaConstantFadesPremultipliedColoursInAllChannels) {
    auto premultiplied = region(0);
    premultiplied->setAlpha(0.5);
    root().addChild(premultiplied);
    auto straight = host::make<Image>(Texture::empty(8, 8, false, false, 1));
    auto batch = host::make<QuadBatch>();
    batch->addImage(*straight);
    batch->setAlpha(0.5);
    batch->setBlendMode("normal");
    root().addChild(batch);
    const Strings constants = only(runFrames(), {"setProgramConstants(vertex, 0"});
    ASSERT_EQ(constants.size(), 2u);
    EXPECT_EQ(constants[0], "setProgramConstants(vertex, 0, [1, 1, 1, 1])");  // the alpha is in the vertices
    // Straight colours keep their red, green and blue, and only the last channel is scaled.
    // Scaling all four would darken them once here and again in the blending.
    EXPECT_EQ(constants[1], "setProgramConstants(vertex, 0, [1, 1, 1, 0.5])");
}

TEST_F(QuadBatchDevice, AnEmptyBatchDrawsNothing) {
    auto batch = host::make<QuadBatch>();
    root().addChild(batch);
    EXPECT_EQ(draws(), Strings{});
    EXPECT_EQ(prism->support().drawCount(), 0);
}

TEST_F(PrismFixture, AfterAContextLossTexturesAndBatchesAreRebuiltAndDrawAgain) {
    prism::core::Prism::setHandleLostContext(true);
    makeDriver(64, 64);
    makePrism();
    driver->runFrames(1);
    auto texture = Texture::fromBitmapData(host::make<host::BitmapData>(4, 4, true, 0xFF0000FF));
    static_cast<Sprite&>(*prism->root()).addChild(host::make<Image>(texture));
    // Draws once before the loss, so that there are buffers and a texture to be rebuilt.
    driver->runFrames(1);

    driver->loseContext();
    driver->restoreContext();
    // The first brings the new context and draws; the two after it have nothing new to draw.
    const Strings after = runFrames(3);
    EXPECT_EQ(driver->errors(), Strings{});
    // The 4x4 picture comes back with its whole mip chain, 4, 2 and 1 pixels wide, uploaded before
    // the one draw that needs it.
    EXPECT_EQ(only(after, {"createTexture", "t1.upload", "drawTriangles"}),
              (Strings{"createTexture(4, 4, bgra, false, levels 3) -> t1", "t1.upload(level 0, 4x4)",
                       "t1.upload(level 1, 2x2)", "t1.upload(level 2, 1x1)", "drawTriangles(ib1, 0, 2)"}));
}
