/*
 * Checks how a display tree is walked for rendering and how the render support keeps its state on
 * the way. The traversal tests use leaves that write the matrix, alpha and blend mode they were
 * handed into a shared log, which is then compared entry by entry. The tests of the support itself
 * drive its matrix stack, projection, blend mode and draw count without a tree. Both rest on the
 * same rule: each matrix pushed is popped again, and a pop too many throws.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Error.h"
#include "host/core/Ref.h"
#include "host/geom/Matrix.h"
#include "prism/core/RenderSupport.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"
#include "support/TestLeaf.h"

using host::make;
using host::Ref;
using host::geom::Matrix;
using prism::core::RenderSupport;
using prism::display::Sprite;
using prism::display::Stage;
using test_support::RenderCall;
using test_support::TestLeaf;

namespace {

// The leaf writes to the log through a pointer whenever it renders, so the log must outlive the
// tree. The tests therefore declare the log before the objects that use it.
Ref<TestLeaf> leaf(const std::string& name, std::vector<RenderCall>& log) {
    auto object = make<TestLeaf>(10, 10, &log);
    object->setName(name);
    return object;
}

}  // namespace

TEST(RenderTraversal, DrawsVisibleChildrenInOrderWithTheirMatrixAlphaAndBlendMode) {
    std::vector<RenderCall> log;
    auto stage = make<Stage>(100, 100);
    auto group = make<Sprite>();
    group->setX(10);
    group->setAlpha(0.5);
    group->setBlendMode("add");
    stage->addChild(group);
    auto a = leaf("a", log), hidden = leaf("hidden", log), clear = leaf("clear", log), flat = leaf("flat", log),
         b = leaf("b", log), top = leaf("top", log);
    a->setY(5);
    a->setAlpha(0.25);  // applies to what a draws, not to the alpha it is handed
    hidden->setVisible(false);
    clear->setAlpha(0);
    // A scale of 0 leaves no area to draw, so flat is skipped like the invisible leaf and the one
    // with alpha 0. Three of the six leaves remain.
    flat->setScaleY(0);
    b->setBlendMode("multiply");
    for (auto& child : {a, hidden, clear, flat, b}) group->addChild(child);
    stage->addChild(top);

    RenderSupport support;
    stage->render(support, 1.0);

    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].name, "a");
    // The 1.0 given to the stage times the group's 0.5.
    EXPECT_EQ(log[0].parentAlpha, 0.5);
    // The group's x of 10 and the leaf's y of 5 add up to the translation (10, 5).
    EXPECT_EQ(log[0].modelView, (Matrix{1, 0, 0, 1, 10, 5}));
    EXPECT_EQ(log[0].blendMode, "add");  // "auto" keeps the parent's mode
    EXPECT_EQ(log[1].name, "b");
    EXPECT_EQ(log[1].blendMode, "multiply");
    EXPECT_EQ(log[2].name, "top");
    EXPECT_EQ(log[2].parentAlpha, 1.0);
    EXPECT_EQ(log[2].blendMode, "normal");  // restored after the group
    // The group's shift by 10 must be gone by now, since top is a child of the stage and not of
    // the group.
    EXPECT_EQ(log[2].modelView, Matrix{});
    // Balanced: the support is back where it started.
    EXPECT_EQ(support.modelViewMatrix(), Matrix{});
    EXPECT_EQ(support.blendMode().name(), "normal");
    // A matrix left on the stack by the traversal would let this pop succeed.
    EXPECT_THROW(support.popMatrix(), host::RangeError);
}

TEST(RenderTraversal, AKeptMatrixDrawsAsItIsUntilThePlacementChanges) {
    // The skew below reads back as none: the placement is a plain position, the matrix is not.
    std::vector<RenderCall> log;
    auto group = make<Sprite>();
    group->setX(10);
    auto kept = leaf("kept", log);
    const Matrix skewed{1, 1e-17, 0, 1, 3, 4};
    kept->setTransformationMatrix(skewed);
    // The test rests on this: if the skew were reported, a matrix rebuilt from the placement would
    // contain it too and the two draws would not differ in it.
    ASSERT_EQ(kept->skewY(), 0);
    group->addChild(kept);
    RenderSupport support;
    group->render(support, 1.0);
    // From here on the placement counts: the matrix is built anew from x 5, y 4 and no skew, and
    // the 1e-17 is lost.
    kept->setX(5);
    group->render(support, 1.0);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].modelView, (Matrix{1, 1e-17, 0, 1, 3, 4}));
    EXPECT_EQ(log[1].modelView, (Matrix{1, 0, 0, 1, 5, 4}));
}

TEST(RenderTraversal, StopsAtTheRealEndWhenAChildEmptiesItsParentWhileDrawing) {
    // Draws, then takes itself and its later siblings out of the tree.
    struct Clearing : TestLeaf {
        using TestLeaf::TestLeaf;
        void render(RenderSupport& support, double parentAlpha) override {
            TestLeaf::render(support, parentAlpha);
            // This shortens the child list while the group is still walking through it, so the
            // walk must check the current number of children and not one read at the start. It
            // comes last because the leaf may lose its last reference here.
            parent()->removeChildren();
        }
    };
    std::vector<RenderCall> log;
    auto group = make<Sprite>();
    auto first = make<Clearing>(10, 10, &log);
    first->setName("first");
    group->addChild(first);
    group->addChild(leaf("second", log));
    first.reset();  // only the tree holds it now
    RenderSupport support;
    group->render(support, 1.0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].name, "first");
    EXPECT_EQ(group->numChildren(), 0);
}

TEST(RenderSupport, MatrixStackRestoresExactlyAndReusesItsSlots) {
    RenderSupport support;
    support.translateMatrix(1, 2);
    support.pushMatrix();
    support.scaleMatrix(3, 3);
    support.pushMatrix();
    // A turn by 0.3 cannot be undone without rounding errors. The exact comparison below holds
    // because popping brings back a saved copy.
    support.rotateMatrix(0.3);
    support.translateMatrix(5, 7);
    support.popMatrix();
    // The scale applies to what follows it, so the earlier translation stays (1, 2) and does not
    // become (3, 6).
    EXPECT_EQ(support.modelViewMatrix(), (Matrix{3, 0, 0, 3, 1, 2}));
    support.popMatrix();
    EXPECT_EQ(support.modelViewMatrix(), (Matrix{1, 0, 0, 1, 1, 2}));
    try {
        support.popMatrix();
        FAIL() << "no error";
    } catch (const host::RangeError& e) {
        EXPECT_STREQ(e.what(), "popMatrix without a matching pushMatrix");
    }
}

TEST(RenderSupport, ProjectionMvpBlendModeAndFrameReset) {
    RenderSupport support;
    const Matrix projection = support.projectionMatrix();
    // 2 / 400 = 0.005 and -2 / 300: the support starts out with a stage of 400 by 300. The minus
    // sign is there because y points down on the stage and up in clip space.
    EXPECT_DOUBLE_EQ(projection.a, 0.005);
    EXPECT_DOUBLE_EQ(projection.d, -2.0 / 300);
    EXPECT_EQ(projection.tx, -1);
    EXPECT_EQ(projection.ty, 1);
    EXPECT_EQ(support.mvpMatrix(), projection);

    support.translateMatrix(200, 150);
    const Matrix& mvp = support.mvpMatrix();
    // 200 * 0.005 - 1 = 0, and 150 * (-2 / 300) + 1 = 0.
    EXPECT_NEAR(mvp.tx, 0, 1e-12);  // the stage centre lands in the clip-space centre
    EXPECT_NEAR(mvp.ty, 0, 1e-12);
    const auto& raw = support.mvpMatrix3D().rawData();
    EXPECT_EQ(raw[0], mvp.a);
    // In the 4x4 form the translation starts at index 12.
    EXPECT_EQ(raw[12], mvp.tx);

    // "auto" keeps the mode that is in force, which is "normal" at first and "add" after the next
    // call.
    support.setBlendMode("auto");
    EXPECT_EQ(support.blendMode().name(), "normal");
    support.setBlendMode("add");
    support.setBlendMode("auto");
    EXPECT_EQ(support.blendMode().name(), "add");

    // Left on the stack on purpose: the pop at the end throws only if nextFrame() has emptied the
    // stack.
    support.pushMatrix();
    support.raiseDrawCount(3);
    support.raiseDrawCount();
    EXPECT_EQ(support.drawCount(), 4);
    support.nextFrame();
    EXPECT_EQ(support.drawCount(), 0);
    EXPECT_EQ(support.blendMode().name(), "normal");
    EXPECT_EQ(support.modelViewMatrix(), Matrix{});
    EXPECT_THROW(support.popMatrix(), host::RangeError);
}
