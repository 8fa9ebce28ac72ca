/*
 * Checks RenderSupport and an instance's program registry by comparing the device calls the driver
 * records, kept as lines of text, with the expected ones. The fixture brings an instance up to the
 * point where its context exists and empties the record, so a test sees just the calls it causes.
 * Reading the record also empties it, which is why a bare calls() follows set-up steps whose calls
 * do not matter. Where there is no context, MissingContextError is expected instead of a recorded
 * call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Error.h"
#include "host/gpu/GpuTexture.h"
#include "prism/core/PrismFixture.h"
#include "prism/core/RenderSupport.h"
#include "prism/errors/MissingContextError.h"

using host::geom::Rectangle;
using prism_test::kFragmentShader;
using prism_test::kVertexShader;
using prism::core::RenderSupport;
using Strings = std::vector<std::string>;

namespace {

// A running instance whose context is there; device calls are recorded from here on.
class RenderSupportDevice : public prism_test::PrismFixture {
protected:
    // The order matters: the instance is built on the driver, its context is there only once a
    // frame has run, and the calls made on the way are dropped last.
    void SetUp() override {
        makeDriver(480, 320);
        makePrism();
        driver->runFrames(1);
        driver->gpuCalls().clear();
    }
    Strings calls() { return driver->gpuCalls().take(); }
};

}  // namespace

// Neither driver nor instance exists here, so static and member calls alike find no context.
// Constructing a RenderSupport must still work.
TEST(RenderSupportWithoutContext, DeviceCallsRaiseMissingContextError) {
    RenderSupport support;
    const Rectangle clip{0, 0, 10, 10};
    EXPECT_THROW(RenderSupport::clear(), prism::errors::MissingContextError);
    EXPECT_THROW(RenderSupport::setBlendFactors(true), prism::errors::MissingContextError);
    EXPECT_THROW(RenderSupport::assembleShaders(kVertexShader, kFragmentShader), prism::errors::MissingContextError);
    EXPECT_THROW(support.configureBackBuffer(64, 64, 0, false), prism::errors::MissingContextError);
    EXPECT_THROW(support.setRenderTarget(nullptr), prism::errors::MissingContextError);
    EXPECT_THROW(support.setScissorRectangle(&clip), prism::errors::MissingContextError);
}

TEST_F(RenderSupportDevice, ClearAndBlendFactorsReachTheDeviceAsSpecifiedValues) {
    // Each colour channel is divided by 255: 0xff gives 1, 0x80 gives 128 / 255 = 0.50196, 0x00
    // gives 0. The last three recorded values are filled in without being passed.
    RenderSupport::clear(0xff8000, 0.5);
    RenderSupport::setBlendFactors(false, "add");
    RenderSupport::setDefaultBlendFactors(true);
    RenderSupport& support = prism->support();
    // These two lines together send one call: the mode is stored first, and applyBlendMode's false
    // picks the straight-alpha pair.
    support.setBlendMode("screen");
    support.applyBlendMode(false);
    // "auto" has no factors, so it raises before anything is recorded.
    EXPECT_THROW(RenderSupport::setBlendFactors(true, "auto"), host::ArgumentError);
    EXPECT_EQ(calls(), (Strings{
                           "clear(1, 0.5019607843137255, 0, 0.5, 1, 0, 4294967295)",
                           "setBlendFactors(sourceAlpha, destinationAlpha)",
                           "setBlendFactors(one, oneMinusSourceAlpha)",
                           "setBlendFactors(sourceAlpha, one)",
                       }));
}

TEST_F(RenderSupportDevice, ScissorRectanglesAreProjectedIntoTargetPixelsAndClampedOnEveryEdge) {
    RenderSupport& support = prism->support();
    // 320 by 480 stage units on 640 by 960 pixels make two pixels per unit, the factor behind the
    // values below.
    support.setOrthographicProjection(0, 0, 320, 480);
    support.configureBackBuffer(640, 960, 0, false);
    calls();
    // Both edges are clamped, not just the position: x -10 with width 100 ends at 90, leaving
    // pixels 0 to 180, while x 300 ends at 400, or pixel 800, cut to 640 and so 40 wide from 600.
    const struct {
        Rectangle stage;
        const char* device;
        bool readsBack;
    } cases[] = {
        {{10, 20, 100, 50}, "setScissorRectangle(20, 40, 200, 100)", true},
        {{-10, -20, 100, 50}, "setScissorRectangle(0, 0, 180, 60)", true},
        {{300, 470, 100, 50}, "setScissorRectangle(600, 940, 40, 20)", true},
        // Wholly outside: clips everything away, neither "no scissor" nor a negative size.
        {{-200, 10, 100, 50}, "setScissorRectangle(0, 20, 0, 100)", true},
        {{400, 10, 100, 50}, "setScissorRectangle(640, 20, 0, 100)", true},
        {{10, 20, 0, 50}, "setScissorRectangle(20, 40, 0, 100)", false},
    };
    for (const auto& c : cases) {
        support.setScissorRectangle(&c.stage);
        EXPECT_EQ(calls(), Strings{c.device}) << c.device;
        // What reads back is the rectangle as it was set, in stage units and unclamped.
        if (c.readsBack) {
            ASSERT_NE(support.scissorRectangle(), nullptr);
            EXPECT_EQ(*support.scissorRectangle(), c.stage);
        } else {
            EXPECT_EQ(support.scissorRectangle(), nullptr);  // an empty rectangle reads as none
        }
    }
    support.setScissorRectangle(nullptr);
    EXPECT_EQ(calls(), Strings{"setScissorRectangle(null)"});
    EXPECT_EQ(support.scissorRectangle(), nullptr);
}

TEST_F(RenderSupportDevice, ARenderTargetSwitchesTheDeviceAndSizesTheScissor) {
    RenderSupport& support = prism->support();
    const auto texture = prism->context()->createTexture(128, 64, host::GpuTextureFormat::Bgra, true);
    calls();
    // One stage unit is one texture pixel here, so the rectangle below comes out unscaled.
    support.setOrthographicProjection(0, 0, 128, 64);
    support.setRenderTarget(texture);
    EXPECT_EQ(support.renderTarget(), texture.get());
    const Rectangle half{0, 0, 64, 64};
    support.setScissorRectangle(&half);  // the texture's pixels, not the back buffer's
    support.setRenderTarget(nullptr);
    EXPECT_EQ(calls(), (Strings{"setRenderToTexture(t1)", "setScissorRectangle(0, 0, 64, 64)",
                                "setRenderToBackBuffer()"}));
    EXPECT_EQ(support.renderTarget(), nullptr);
}

TEST_F(RenderSupportDevice, AssembledShadersAreUploadedAndAssemblyErrorsCarryTheAssemblerText) {
    const host::Ref<host::GpuProgram> program = RenderSupport::assembleShaders(kVertexShader, kFragmentShader);
    ASSERT_NE(program->translated(), nullptr);
    // Given a program, assembleShaders uploads into it and returns it, hence one createProgram but
    // two uploads.
    EXPECT_EQ(RenderSupport::assembleShaders(kVertexShader, kFragmentShader, program), program);
    EXPECT_EQ(calls(), (Strings{"createProgram() -> p1", "p1.upload()", "p1.upload()"}));

    try {
        // The second source line has an operand too many, so the message has to contain a 2.
        static_cast<void>(RenderSupport::assembleShaders(kVertexShader, "mov oc, v0\nmov oc, v0, v0"));
        ADD_FAILURE() << "no error";
    } catch (const host::Error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("error"), std::string::npos) << message;
        EXPECT_NE(message.find("2"), std::string::npos) << "names the line: " << message;
    }
    EXPECT_EQ(calls(), Strings{});  // nothing made or uploaded for failed source
}

TEST_F(RenderSupportDevice, ProgramsAreRegisteredPerSurfaceAndReplacedOnlyOnceTheNewOneUploaded) {
    registerProgram("quad");
    // Holding a reference keeps the program readable after it is replaced, so its disposal can be
    // checked.
    const host::Ref<host::GpuProgram> first = prism->getProgram("quad");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(prism->hasProgram("quad"));
    registerProgram("quad");
    EXPECT_TRUE(first->isDisposed());
    const host::Ref<host::GpuProgram> second = prism->getProgram("quad");

    const std::vector<std::uint8_t> broken{0xa0, 1, 0, 0};
    // p3 is created, fails to upload and is disposed, while the registered program stays. In the
    // successful case above, p1 is disposed only after p2 has uploaded.
    EXPECT_THROW(prism->registerProgram("quad", broken, broken), host::PlatformError);
    EXPECT_EQ(prism->getProgram("quad"), second.get());
    EXPECT_FALSE(second->isDisposed());
    EXPECT_EQ(calls(), (Strings{"createProgram() -> p1", "p1.upload()", "createProgram() -> p2", "p2.upload()",
                                "p1.dispose()", "createProgram() -> p3", "p3.dispose()"}));

    prism->deleteProgram("never");
    EXPECT_EQ(prism->getProgram("never"), nullptr);
    EXPECT_FALSE(prism->hasProgram("never"));

    // A second instance on the same surface sees the same programs.
    auto other = host::make<prism::core::Prism>(prism::core::RootClass::of<prism::display::Sprite>(), &driver->stage());
    EXPECT_FALSE(prism->hasProgram("quad"));  // a new instance starts the surface's data afresh
    // Registered after the second instance exists, because making that instance emptied the shared
    // registry.
    registerProgram("quad");
    EXPECT_TRUE(other->hasProgram("quad"));
    other->dispose();
    prism->makeCurrent();

    prism->deleteProgram("quad");
    EXPECT_FALSE(prism->hasProgram("quad"));
}

TEST_F(RenderSupportDevice, ARegistryWithoutContextRefusesToRegister) {
    prism->dispose();
    // The new driver has not run a frame, so unlike the instance from SetUp this one has no
    // context yet.
    makeDriver();
    makePrism();
    EXPECT_THROW(prism->registerProgram("quad", {}, {}), prism::errors::MissingContextError);
    EXPECT_FALSE(prism->hasProgram("quad"));
}
