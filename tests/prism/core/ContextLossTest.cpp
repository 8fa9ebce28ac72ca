// Runs on the recording device in the render suite and on GLES3 in its gl twin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/display/TextField.h"
#include "prism/core/PrismFixture.h"
#include "prism/events/Event.h"
#include "prism/events/Listener.h"

using prism::core::Prism;
using prism::events::Event;
using prism::events::listener;
using Strings = std::vector<std::string>;

namespace {

constexpr std::uint32_t kStageColor = 0x204060;

class ContextLoss : public prism_test::PrismFixture {
protected:
    // A started instance on a 480x320 stage, run as the application runs it: stopped on "deactivate",
    // started on "activate". Listeners of the surface's context event at the default priority (where
    // batches rebuild) are counted.
    void run(bool handleLostContext) {
        Prism::setHandleLostContext(handleLostContext);
        makeDriver(480, 320);
        makePrism();
        prism->stage()->setColor(kStageColor);
        prism->addEventListener(Event::GPU_CONTEXT_CREATE, listener([this] { ++initialisations; }));
        mConnections.push_back(
            driver->gpuSurface().addEventListener("gpuContextCreate", [this](host::Event&) { ++rebuilds; }));
        mConnections.push_back(driver->stage().addEventListener("deactivate", [this](host::Event&) { prism->stop(); }));
        mConnections.push_back(driver->stage().addEventListener("activate", [this](host::Event&) { prism->start(); }));
        driver->runFrames(1);
        prism->start();
        registerProgram("quad");
        firstContext = prism->context();
        root = prism->root();
    }

    // Loses the context and has the surface deliver a new one within the same frame.
    void loseAndRestore() {
        driver->restoreContext();
        driver->runFrames(1);
    }

    host::TextField* banner() const {
        host::Sprite* overlay = prism->nativeOverlay();
        const int count = overlay->numChildren();
        return count ? dynamic_cast<host::TextField*>(overlay->getChildAt(count - 1)) : nullptr;
    }

    int initialisations = 0;
    int rebuilds = 0;
    host::GpuContext* firstContext = nullptr;
    prism::display::DisplayObject* root = nullptr;

private:
    std::vector<host::Connection> mConnections;
};

}  // namespace

TEST_F(ContextLoss, WithHandlingTheInstanceRebuildsOnTheNewContextAndKeepsItsRoot) {
    run(true);
    loseAndRestore();
    EXPECT_NE(prism->context(), firstContext);
    EXPECT_EQ(prism->context()->driverInfo(), driver->gpuSurface().gpuContext()->driverInfo());
    EXPECT_EQ(prism->root(), root);
    EXPECT_EQ(prism->stage()->numChildren(), 1);
    EXPECT_EQ(initialisations, 2);
    EXPECT_EQ(rebuilds, 2);  // the lower-priority listeners rebuild after the instance
    EXPECT_FALSE(prism->hasProgram("quad"));  // programs of the lost context are gone
    registerProgram("quad");
    EXPECT_TRUE(prism->hasProgram("quad"));
    EXPECT_TRUE(prism->isStarted());
    EXPECT_EQ(banner(), nullptr);

    // Drawing again: the recording device shows it in its calls, the real one in its pixels.
    const Strings calls = runFrames();
    EXPECT_EQ(calls.empty() ? "present()" : calls.back(), "present()");
    if (prism_test::kDevice == host::HeadlessDriver::Device::Gles) {
        EXPECT_EQ(driver->capture()->getPixel(240, 160), kStageColor);
    }
    EXPECT_EQ(driver->errors(), Strings{});
}

TEST_F(ContextLoss, WithoutHandlingTheInstanceStopsForGoodBehindTheBanner) {
    run(false);
    trace.clear();
    loseAndRestore();

    EXPECT_FALSE(prism->isStarted());
    EXPECT_EQ(prism->context(), firstContext);
    EXPECT_EQ(initialisations, 1);
    EXPECT_EQ(rebuilds, 1);  // nobody below the instance builds on the replacement
    EXPECT_EQ(trace.lines(), (Strings{"[Prism] The device context was lost. Enable 'Prism.handleLostContext' to "
                                      "avoid this error."}));

    host::TextField* text = banner();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Fatal error: The application lost the device context!");
    EXPECT_EQ(text->boxWidth(), 360);  // three quarters of the stage
    EXPECT_EQ(text->x(), 60);
    EXPECT_DOUBLE_EQ(text->y(), (320 - text->boxHeight()) / 2);
    EXPECT_TRUE(text->background());

    // Nothing is presented after the loss, and an activation does not bring the game back.
    driver->gpuCalls().clear();
    driver->deactivate();
    driver->runFrames(1);
    driver->activate();
    driver->runFrames(2);
    EXPECT_FALSE(prism->isStarted());
    const Strings calls = driver->gpuCalls().take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "present()"), 0);

    const host::Ref<host::BitmapData> frame = driver->capture();
    EXPECT_EQ(frame->getPixel(static_cast<int>(text->x()) + 1, static_cast<int>(text->y()) + 1), 0x440000u);
    EXPECT_EQ(driver->errors(), Strings{});
}
