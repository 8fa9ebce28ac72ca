#pragma once
// A running instance on the recording device with its context delivered; device calls are recorded
// from SetUp on.
#include <string>
#include <vector>

#include "prism/core/PrismFixture.h"

namespace textures_test {

using Strings = std::vector<std::string>;

class TextureDevice : public prism_test::PrismFixture {
protected:
    void SetUp() override {
        makeDriver(64, 64);
        makePrism();
        driver->runFrames(1);
        driver->gpuCalls().clear();
    }
    Strings calls() { return driver->gpuCalls().take(); }
};

}  // namespace textures_test
