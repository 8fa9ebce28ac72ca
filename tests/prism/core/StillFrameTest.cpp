// Frames are drawn only when something drawn changed since the last drawn frame; input, "enterFrame"
// and the juggler run every frame all the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/display/BitmapData.h"
#include "prism/animation/Juggler.h"
#include "prism/core/PrismFixture.h"
#include "prism/display/Image.h"
#include "prism/display/Quad.h"
#include "prism/display/Stage.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"
#include "prism/text/TextField.h"
#include "prism/textures/ConcreteTexture.h"
#include "prism/textures/Texture.h"

using host::make;
using host::Ref;
using prism::display::Image;
using prism::display::Quad;
using prism::display::Sprite;

namespace {

class StillFrames : public prism_test::PrismFixture {
protected:
    // A started instance whose root holds a quad, an image, a text field and a hidden group with a quad
    // in it, and a quad off the stage; run until it draws no more.
    void SetUp() override {
        // Set before makePrism so that the setting is already in force when the instance is made.
        prism::core::Prism::setHandleLostContext(true);
        makePrism();
        driver->runFrames(1);
        prism->start();
        // The root can be fetched only after the frame above has run.
        root = dynamic_cast<Sprite*>(prism->root());
        texture =
            prism::textures::Texture::fromBitmapData(make<host::BitmapData>(8, 8, true, 0xFF00FF00), false);
        quad = make<Quad>(10, 10, 0xFF0000);
        image = make<Image>(texture);
        text = make<prism::text::TextField>(60, 20, "text");
        hidden = make<Sprite>();
        hiddenQuad = make<Quad>(5, 5);
        offStage = make<Quad>(5, 5);
        hidden->setVisible(false);
        hidden->addChild(hiddenQuad);
        root->addChild(quad);
        root->addChild(image);
        root->addChild(text);
        root->addChild(hidden);
        settle();
    }

    // Four frames let pending changes be drawn, then two more must draw nothing. A failed ASSERT
    // leaves only this helper, so a loop calling it goes on to its next case.
    void settle() {
        driver->runFrames(4);
        const std::uint64_t drawn = prism->framesDrawn();
        driver->runFrames(2);
        ASSERT_EQ(prism->framesDrawn(), drawn) << "the stage never came to rest";
    }
    // Frames drawn in the next `frames` frames.
    std::uint64_t drawnIn(int frames = 1) {
        const std::uint64_t before = prism->framesDrawn();
        driver->runFrames(frames);
        return prism->framesDrawn() - before;
    }

    // Not owned here, unlike the references below, which keep objects alive even when a test takes
    // them off the stage.
    Sprite* root = nullptr;
    Ref<prism::textures::Texture> texture;
    Ref<Quad> quad, hiddenQuad, offStage;
    Ref<Image> image;
    Ref<prism::text::TextField> text;
    Ref<Sprite> hidden;
};

// A named change kept as a function, so that it runs only when its turn in the loop comes and the
// stage is at rest.
struct Change {
    std::string what;
    std::function<void()> apply;
};

}  // namespace

// The changes pile up on one scene, so their order counts. The quad stays invisible from "visible"
// on, yet its colour, blend mode and matrix must still cause a drawn frame, unlike changes inside
// a hidden group. It is removed only after its own entries are done.
TEST_F(StillFrames, EveryKindOfDrawnChangeDrawsTheNextFrameAndThenTheStageRestsAgain) {
    const std::vector<Change> changes = {
        {"x", [&] { quad->setX(3); }},
        {"rotation", [&] { quad->setRotation(0.5); }},
        {"alpha", [&] { quad->setAlpha(0.5); }},
        {"visible", [&] { quad->setVisible(false); }},
        {"colour", [&] { quad->setColor(0x00FF00); }},
        {"blend mode", [&] { quad->setBlendMode("add"); }},
        {"matrix",
         [&] {
             quad->setTransformationMatrix({2, 0, 0, 2, 1, 1});
         }},
        {"texture", [&] { image->setTexture(prism::textures::Texture::empty(4, 4)); }},
        {"smoothing", [&] { image->setSmoothing("none"); }},
        {"texture contents",
         [&] { texture->base()->uploadFromBitmapData(host::BitmapData(8, 8, true, 0xFF0000FF)); }},
        {"text", [&] { text->setText("other"); }},
        {"child added", [&] { root->addChild(make<Quad>(4, 4)); }},
        {"child removed", [&] { quad->removeFromParent(); }},
        {"children reordered", [&] { root->swapChildrenAt(0, 1); }},
        {"hidden group shown", [&] { hidden->setVisible(true); }},
        {"stage colour", [&] { prism->stage()->setColor(0x123456); }},
        {"viewport", [&] { prism->viewPort().width = 240; }},
        {"juggler tween",
         [&] {
             // Short enough to end within the counted frame and the four that settle() allows; a
             // longer tween would keep the stage from resting.
             prism->juggler()->tween(image.get(), 0.05, {{"y", 40}});
         }},
        {"asked for", [&] { prism->requestRedraw(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        // Counted before settle(), which would otherwise swallow the frame the change caused.
        EXPECT_GE(drawnIn(1), 1u);
        settle();
    }
}

// Covers three reasons for not drawing: a value that stays the same, a property with no visible
// effect, and an object that is hidden with its group or off the stage.
TEST_F(StillFrames, WhatIsNotDrawnOrDidNotChangeDrawsNothing) {
    const std::vector<Change> changes = {
        {"the same x", [&] { quad->setX(quad->x()); }},
        {"touchable", [&] { quad->setTouchable(false); }},
        {"name", [&] { quad->setName("named"); }},
        {"inside a hidden group", [&] { hiddenQuad->setX(7); }},
        {"off the stage", [&] { offStage->setColor(0x0000FF); }},
        {"a listener",
         [&] { quad->addEventListener(prism::events::Event::ENTER_FRAME, prism::events::listener([] {})); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        // Three frames rather than one, so that a redraw that comes late is noticed too.
        EXPECT_EQ(drawnIn(3), 0u);
    }
    // What changed unseen is drawn once it shows.
    hidden->setVisible(true);
    // The move to x 7 caused no frame of its own, but the object kept it, and showing the group
    // needs just one frame.
    EXPECT_EQ(drawnIn(1), 1u);
    EXPECT_EQ(hiddenQuad->x(), 7);
}

TEST_F(StillFrames, TimeInputAndEnterFrameGoOnWhileNothingIsDrawn) {
    int enterFrames = 0;
    root->addEventListener(prism::events::Event::ENTER_FRAME,
                           prism::events::listener([&] { ++enterFrames; }));
    bool touched = false;
    root->addEventListener("touch", prism::events::listener([&] { touched = true; }));
    driver->tap(5, 5);
    // This call runs the ten frames that the counts below depend on, including the one that
    // delivers the tap.
    EXPECT_EQ(drawnIn(10), 0u);
    EXPECT_EQ(enterFrames, 10);
    EXPECT_TRUE(touched);
}

TEST_F(StillFrames, ForcedAndSharedInstancesDrawEveryFrame) {
    // Nothing changes on the stage, so the five drawn frames come from the setting alone.
    prism->setDrawEveryFrame(true);
    EXPECT_EQ(drawnIn(5), 5u);
    prism->setDrawEveryFrame(false);
    // Coming to rest again shows that switching the setting off takes effect, and makes sure the
    // next drawn frame is due to the restored context.
    settle();
    // A lost context drawn again on its replacemen
    driver->restoreContext();
    EXPECT_GE(drawnIn(1), 1u);
}
