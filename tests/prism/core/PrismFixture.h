#pragma once
// A headless run with a Prism instance on it: the recording device unless a test binary is built for
// the GLES3 one (PRISM_TEST_GLES). Statics the instance reads are put back after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/app/HeadlessDriver.h"
#include "host/core/Trace.h"
#include "host/input/Mouse.h"
#include "host/input/Multitouch.h"
#include "prism/core/Prism.h"
#include "prism/display/Sprite.h"
#include "shader/utils/ShaderAssembler.h"

namespace prism_test {

#ifdef PRISM_TEST_GLES
inline constexpr host::HeadlessDriver::Device kDevice = host::HeadlessDriver::Device::Gles;
#else
inline constexpr host::HeadlessDriver::Device kDevice = host::HeadlessDriver::Device::Recording;
#endif

inline constexpr std::string_view kVertexShader = "m44 op, va0, vc0\nmov v0, va1";
inline constexpr std::string_view kFragmentShader = "mov oc, v0";

class PrismFixture : public ::testing::Test {
protected:
    void TearDown() override {
        if (prism) prism->dispose();
        prism = nullptr;
        driver.reset();
        prism::core::Prism::setHandleLostContext(false);
        host::Multitouch::setInputMode(host::Multitouch::NONE);
    }

    // A native stage of the given size, replacing the run so far; nothing else yet.
    host::HeadlessDriver& makeDriver(int width = 480, int height = 320) {
        // A driver installs its clock for its lifetime: the old one must be gone before the new one comes.
        if (prism) prism->dispose();
        prism = nullptr;
        driver.reset();
        driver = std::make_unique<host::HeadlessDriver>(host::HeadlessDriver::Options{width, height, kDevice});
        return *driver;
    }

    // An instance with a plain sprite as root, its context not yet delivered.
    prism::core::Prism& makePrism(std::shared_ptr<host::geom::Rectangle> viewPort = nullptr,
                                  std::string_view profile = "baselineConstrained") {
        if (!driver) makeDriver();
        prism = host::make<prism::core::Prism>(prism::core::RootClass::of<prism::display::Sprite>(), &driver->stage(),
                                               std::move(viewPort), nullptr, "auto", profile);
        return *prism;
    }

    // Registers a small valid program pair under `name`.
    void registerProgram(const std::string& name) {
        shader::utils::ShaderAssembler assembler;
        const std::vector<std::uint8_t> vertex = assembler.assemble("vertex", kVertexShader);
        prism->registerProgram(name, vertex, assembler.assemble("fragment", kFragmentShader));
    }

    // The device calls of the next `frames` frames.
    std::vector<std::string> runFrames(int frames = 1) {
        driver->gpuCalls().clear();
        driver->runFrames(frames);
        return driver->gpuCalls().take();
    }

    host::ScopedTraceCapture trace;
    std::unique_ptr<host::HeadlessDriver> driver;
    host::Ref<prism::core::Prism> prism;
};

}  // namespace prism_test
