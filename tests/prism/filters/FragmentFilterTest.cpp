// The filter's bookkeeping runs on the recording device; FragmentFilterPixelsTest checks real pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Error.h"
#include "prism/core/PrismFixture.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"
#include "prism/filters/FragmentFilterMode.h"
#include "prism/filters/TwoPassFilter.h"
#include "support/TestLeaf.h"

using host::make;
using host::Ref;
using prism::display::Sprite;
using prism::filters::FragmentFilterMode;
using test_support::TestLeaf;
using filters_test::TwoPassFilter;
using Lines = std::vector<std::string>;

namespace {

// A running instance on a 480 x 320 stage whose root holds a 100 x 50 leaf at (10, 20). The leaf and
// the filters write to one log.
class FilterFixture : public prism_test::PrismFixture {
protected:
    // The driver is made before the instance, and root stays null until this has run, so a derived
    // fixture calls this before it touches root.
    void SetUp() override {
        makeDriver(480, 320);
        makePrism();
        driver->runFrames(1);
        prism->start();
        root = static_cast<Sprite*>(prism->root());
        leaf->setName("leaf");
        leaf->setX(10);
        leaf->setY(20);
        root->addChild(leaf);
    }
    // The filter keeps a pointer to the fixture's log, and a filter set earlier on the same object
    // is replaced.
    Ref<TwoPassFilter> filterOn(prism::display::DisplayObject& object, std::int32_t passes = 2, double resolution = 1) {
        auto filter = make<TwoPassFilter>(&log, passes, resolution);
        object.setFilter(filter);
        return filter;
    }
    // The log of one frame: "draw leaf" for each render of the leaf, and the filter's passes.
    Lines frame() {
        // Both records are emptied first, so the result covers this frame alone. A filter's own
        // inputs list is not emptied here and keeps growing over frames.
        log.clear();
        calls.clear();
        driver->runFrames(1);
        Lines lines;
        // Draws and pass steps are collected in separate vectors and joined here, draws first. The
        // returned lines therefore tell how often the leaf was drawn, but not whether a draw came
        // before or after a pass.
        for (const auto& call : calls) lines.push_back("draw " + call.name);
        lines.insert(lines.end(), log.begin(), log.end());
        return lines;
    }

    std::vector<test_support::RenderCall> calls;
    std::vector<std::string> log;
    Sprite* root = nullptr;
    // The leaf reports its renders through this pointer, which is where frame() gets its draw
    // lines.
    Ref<TestLeaf> leaf = make<TestLeaf>(100, 50, &calls);
};

}  // namespace

// Zero passes are refused by the constructor, a bad resolution by the setter.
TEST(FragmentFilter, RefusesNoPassesAndResolutionsNotAboveZero) {
    EXPECT_THROW(make<TwoPassFilter>(nullptr, 0), host::ArgumentError);
    auto filter = make<TwoPassFilter>();
    EXPECT_EQ(filter->mode(), FragmentFilterMode::REPLACE);
    // NaN is in the list because every ordered comparison with it is false, so a test for "at or
    // below zero" would not catch it.
    for (double bad : {0.0, -1.0, std::nan("")}) {
        try {
            filter->setResolution(bad);
            ADD_FAILURE() << bad;
        } catch (const host::ArgumentError& error) {
            EXPECT_STREQ(error.what(), "Resolution must be > 0");
        }
        // A refused value leaves the earlier resolution in place.
        EXPECT_EQ(filter->resolution(), 1);
    }
    filter->setResolution(0.5);
    EXPECT_EQ(filter->resolution(), 0.5);

    // The cached state can be switched without an object or a rendered frame.
    filter->cache();
    EXPECT_TRUE(filter->isCached());
    filter->clearCache();
    EXPECT_FALSE(filter->isCached());
}

// A pass reads the texture the previous pass wrote, so two textures are enough for any of these
// pass counts. The 100 x 50 leaf rounds up to 128 x 64; a margin of 4 on both sides gives 108,
// which still fits 128, while 15 gives 130 and moves the width to 256.
TEST_F(FilterFixture, PassesPingPongBetweenPassTexturesSizedToThePowerOfTwoBounds) {
    struct Case {
        const char* name;
        std::int32_t passes;
        double resolution;
        double marginX;
        double width, height, nativeWidth;  // of each pass input
        // 0 stands for the texture of the first pass, 1 for a different one.
        std::vector<int> inputs;            // which pass texture each pass read
    };
    const std::vector<Case> cases = {
        {"one pass, one texture", 1, 1, 0, 128, 64, 128, {0}},
        {"three passes alternate", 3, 1, 0, 128, 64, 128, {0, 1, 0}},
        {"margin 4 still fits 128", 2, 1, 4, 128, 64, 128, {0, 1}},
        {"margin 15 grows to 256", 2, 1, 15, 256, 64, 256, {0, 1}},
        {"resolution 2: twice the texels", 2, 2, 0, 128, 64, 256, {0, 1}},
        {"resolution 0.5: half the texels", 2, 0.5, 0, 128, 64, 64, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<TwoPassFilter> filter = filterOn(*leaf, c.passes, c.resolution);
        filter->setMarginX(c.marginX);
        frame();
        // Each case makes a new filter and runs one frame, so inputs holds exactly one entry per
        // pass.
        ASSERT_EQ(filter->inputs.size(), c.inputs.size());
        std::vector<int> read;
        for (prism::textures::Texture* input : filter->inputs) {
            // Textures are told apart by address. With three passes, 0, 1, 0 shows that the third
            // pass reads the first texture again.
            read.push_back(input == filter->inputs[0] ? 0 : 1);
            // Width and height are in points and do not change with the resolution; the native
            // width does: 128 points at resolution 2 are 256 texels, at 0.5 they are 64.
            EXPECT_EQ(input->width(), c.width);
            EXPECT_EQ(input->height(), c.height);
            EXPECT_EQ(input->nativeWidth(), c.nativeWidth);
        }
        EXPECT_EQ(read, c.inputs);
        // The leaf is shared by all cases, so it lets go of the filter before the filter is
        // disposed.
        leaf->setFilter(nullptr);
        filter->dispose();
    }
}

TEST_F(FilterFixture, ModesPlaceTheObjectBelowOrAboveTheOutputOrLeaveItOut) {
    const Ref<TwoPassFilter> filter = filterOn(*leaf);
    // The first draw of the leaf goes into the pass texture; a second one is the unfiltered object.
    EXPECT_EQ(frame(), (Lines{"draw leaf", "activate 0", "deactivate 0", "activate 1", "deactivate 1"}));
    filter->setMode(FragmentFilterMode::ABOVE);
    EXPECT_EQ(frame(), (Lines{"draw leaf", "draw leaf", "activate 0", "deactivate 0", "activate 1", "deactivate 1"}));
    filter->setMode(FragmentFilterMode::BELOW);
    const Lines below = frame();
    // Only the count is compared: two draws of the leaf and four pass steps. The lines could not
    // show the order anyway, as frame() puts draws first.
    EXPECT_EQ(below.size(), 6u);
    EXPECT_EQ(prism->support().drawCount(), 2);
}

// At x = 600 the leaf covers 600 to 700, past the stage edge at 480. Neither the leaf nor a pass
// may run, and the empty inputs list confirms that activate was not reached.
TEST_F(FilterFixture, ObjectsWithoutAreaOnTheStageDrawNothing) {
    const Ref<TwoPassFilter> filter = filterOn(*leaf);
    leaf->setX(600);  // wholly right of the 480-wide stage
    EXPECT_EQ(frame(), Lines{});
    EXPECT_TRUE(filter->inputs.empty());
}

TEST_F(FilterFixture, CachedOutputIsRenderedOnceUntilCleared) {
    const Ref<TwoPassFilter> filter = filterOn(*leaf);
    filter->cache();
    // Five lines are one uncached rendering: a draw of the leaf, then activate and deactivate for
    // each of two passes.
    EXPECT_EQ(frame().size(), 5u);
    EXPECT_TRUE(filter->isCached());
    // Frames drawn for other reasons draw the cache as one batch.
    prism->requestRedraw();
    EXPECT_EQ(frame(), Lines{});
    // An empty log could also mean that the object was left out; the single draw call shows that
    // the cache was drawn.
    EXPECT_EQ(prism->support().drawCount(), 1);

    filter->clearCache();
    // Two frames are checked after clearing, because one full rendering alone would not show that
    // the output is no longer kept.
    EXPECT_EQ(frame().size(), 5u);
    prism->requestRedraw();
    EXPECT_EQ(frame().size(), 5u);
}

namespace {
class RebuildingFilterFixture : public FilterFixture {
protected:
    // The setting is made before the base SetUp creates the instance.
    void SetUp() override {
        prism::core::Prism::setHandleLostContext(true);
        FilterFixture::SetUp();
    }
};
}  // namespace

TEST_F(RebuildingFilterFixture, ANewContextDropsTheCacheAndTheNextFrameMakesItAgain) {
    const Ref<TwoPassFilter> filter = filterOn(*leaf);
    filter->cache();
    EXPECT_EQ(frame().size(), 5u);
    EXPECT_EQ(frame(), Lines{});
    driver->restoreContext();
    EXPECT_EQ(frame().size(), 5u);
    // Programs belong to a context, so createPrograms runs once for the first context and once for
    // the restored one.
    EXPECT_EQ(filter->programsCreated, 2);
    EXPECT_EQ(frame(), Lines{});
    EXPECT_EQ(driver->errors(), Lines{});
}

TEST_F(RebuildingFilterFixture, AContextLostDuringThePassesEndsTheFrameQuietly) {
    const Ref<TwoPassFilter> filter = filterOn(*leaf);
    filter->losingPass = 1;
    // The second pass logs its activation before it drops the context, and its deactivate is no
    // longer called.
    EXPECT_EQ(frame(), (Lines{"draw leaf", "activate 0", "deactivate 0", "activate 1"}));
    EXPECT_EQ(prism->support().renderTarget(), nullptr);
    // Without this the recovery frame would lose the context again in the same pass.
    filter->losingPass = -1;
    driver->restoreContext();
    EXPECT_EQ(frame().size(), 5u);
    EXPECT_EQ(driver->errors(), Lines{});
}

// Another filter is rendering into its pass texture when this one starts.
TEST_F(FilterFixture, NestedFiltersAreRefusedBeforeAnythingIsDrawnOrPushed) {
    const Ref<TwoPassFilter> filter = make<TwoPassFilter>(&log);
    prism::core::RenderSupport& support = prism->support();
    const Ref<prism::textures::Texture> target = prism::textures::Texture::empty(64, 64);
    support.nextFrame();
    // A target that is already set puts the support in the state an outer filter would leave it
    // in, so no second filter is needed.
    support.setRenderTarget(host::Ref<host::GpuTexture>(target->base()));
    try {
        filter->render(*leaf, support, 1);
        ADD_FAILURE() << "no error";
    } catch (const host::IllegalOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "It's currently not possible to stack filters! This limitation will be removed in a future "
                     "GpuSurface version.");
    }
    EXPECT_EQ(support.drawCount(), 0);
    // Popping an empty matrix stack throws, so this proves that the refused render left no matrix
    // behind.
    EXPECT_THROW(support.popMatrix(), host::RangeError);
    EXPECT_TRUE(log.empty());
    // The target is released from the support before its texture is disposed.
    support.setRenderTarget(nullptr);
    target->dispose();
}

TEST_F(FilterFixture, AFailingPassGivesBackTargetProjectionAndMatrix) {
    const Ref<TwoPassFilter> filter = filterOn(*leaf);
    filter->failingPass = 1;
    prism::core::RenderSupport& support = prism->support();
    support.nextFrame();
    support.setOrthographicProjection(0, 0, 480, 320);
    // This is a copy, so whatever the filter does to the support's own matrix cannot change the
    // expected value.
    const host::geom::Matrix projection = support.projectionMatrix();
    // The error must reach the caller, and the state checked below must be restored on the way
    // out.
    EXPECT_THROW(filter->render(*leaf, support, 1), std::runtime_error);
    EXPECT_EQ(support.renderTarget(), nullptr);
    EXPECT_EQ(support.projectionMatrix(), projection);
    EXPECT_THROW(support.popMatrix(), host::RangeError);
    // The failing pass gets no deactivate, since its activate did not finish.
    EXPECT_EQ(log, (Lines{"activate 0", "deactivate 0", "activate 1"}));
}

TEST_F(FilterFixture, ObjectsOffTheStageCannotBeFiltered) {
    const Ref<TwoPassFilter> filter = make<TwoPassFilter>();
    const Ref<TestLeaf> loose = make<TestLeaf>();
    try {
        filter->render(*loose, prism->support(), 1);
        ADD_FAILURE() << "no error";
    } catch (const host::Error& error) {
        EXPECT_STREQ(error.what(), "Filtered object must be on the stage.");
    }
}

// The filter itself is not cached here. The first frame after flatten runs the passes to compile
// the sprite, the second draws the compiled result, and unflatten brings the passes back.
TEST_F(FilterFixture, AFlattenedSpriteDrawsTheCompiledOutputWithoutRunningThePassesAgain) {
    const Ref<Sprite> holder = make<Sprite>();
    root->addChild(holder);
    holder->addChild(leaf);
    const Ref<TwoPassFilter> filter = filterOn(*leaf);
    holder->flatten();
    EXPECT_EQ(frame().size(), 5u);
    EXPECT_EQ(frame(), Lines{});
    holder->unflatten();
    EXPECT_EQ(frame().size(), 5u);
}
