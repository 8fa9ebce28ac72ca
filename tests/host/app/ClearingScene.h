#pragma once
// The smallest application that draws on the GPU: it requests a context and, every frame that has a
// live one, fills a back buffer of the given size with one colour and presents it. With the stage
// colour around it, where the back buffer ends shows whether a picture lands upright.
#include <cstdint>

#include "host/core/EventSource.h"
#include "host/stage/NativeStage.h"

namespace app_test {

class ClearingScene {
public:
    ClearingScene(host::NativeStage& stage, std::uint32_t rgb, int backBufferWidth, int backBufferHeight)
        : mSurface(*stage.gpuSurfaces().front()) {
        mSurface.requestGpuContext("auto", "baselineConstrained");
        mFrame = stage.addEventListener("enterFrame", [=, this](host::Event&) {
            host::GpuContext* context = mSurface.gpuContext();
            if (!context || !context->isLive()) return;
            if (context->backBufferWidth() != backBufferWidth)
                context->configureBackBuffer(backBufferWidth, backBufferHeight, 0, false);
            context->clear((rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1);
            context->present();
        });
    }

private:
    host::GpuSurface& mSurface;
    host::Connection mFrame;
};

}  // namespace app_test
