#pragma once
// The smallest application that draws on the GPU: it requests a context and, every frame that has a
// live one, fills a back buffer of the given size with one colour, draws a square of another colour in
// its top-left corner, and presents. With the stage colour around the back buffer, where the picture
// and its square land shows whether a frame arrives upright and in place. With `drawsPerFrame` above 1
// the square is drawn that many times, each from a fresh upload of its vertices, as a batch sends them.
#include <array>
#include <cstdint>

#include "host/core/EventSource.h"
#include "host/gpu/ProgramBytes.h"
#include "host/stage/NativeStage.h"

namespace app_test {

class GpuScene {
public:
    static constexpr int kSquare = 40;

    GpuScene(host::NativeStage& stage, std::uint32_t background, std::uint32_t square, int width, int height,
             int drawsPerFrame = 1)
        : mSurface(*stage.gpuSurfaces().front()),
          mBackground(background),
          mWidth(width),
          mHeight(height),
          mDrawsPerFrame(drawsPerFrame),
          mQuad(quad(square)) {
        mSurface.requestGpuContext("auto", "baselineConstrained");
        mFrame = stage.addEventListener("enterFrame", [this](host::Event&) { draw(); });
    }

private:
    static std::array<float, 4> rgba(std::uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, 1.f};
    }

    // Device objects belong to one context: made again after a loss.
    void prepare(host::GpuContext& context) {
        mGeneration = context.generation();
        context.configureBackBuffer(mWidth, mHeight, 0, false);
        mVertices = context.createVertexBuffer(4, 8);
        mIndices = context.createIndexBuffer(6);
        mIndices->uploadFromVector(std::array<std::uint32_t, 6>{0, 1, 2, 1, 3, 2}, 0, 6);
        mProgram = context.createProgram();
        mProgram->upload(gpu_test::quadVertex(), gpu_test::colourFragment());
    }

    // The square's four vertices: position, then colour.
    static std::array<float, 32> quad(std::uint32_t rgb) {
        const auto c = rgba(rgb);
        const float s = kSquare;
        return {0, 0, c[0], c[1], c[2], c[3], 0, 0, s, 0, c[0], c[1], c[2], c[3], 0, 0,
                0, s, c[0], c[1], c[2], c[3], 0, 0, s, s, c[0], c[1], c[2], c[3], 0, 0};
    }

    void draw() {
        host::GpuContext* context = mSurface.gpuContext();
        if (!context || !context->isLive()) return;
        if (!mProgram || mGeneration != context->generation()) prepare(*context);
        const auto b = rgba(mBackground);
        context->clear(b[0], b[1], b[2], 1);
        context->setBlendFactors(host::GpuBlendFactor::One, host::GpuBlendFactor::Zero);
        context->setProgram(mProgram);
        context->setProgramConstantsFromVector(host::GpuProgramType::Vertex, 0,
                                               std::array<double, 4>{1, 1, 1, 1});
        // Target pixels to clip space, y down.
        const std::array<double, 16> projection{2.0 / mWidth, 0, 0, 0, 0, -2.0 / mHeight, 0, 0, 0, 0, 1, 0,
                                                -1,           1, 0, 1};
        context->setProgramConstantsFromMatrix(host::GpuProgramType::Vertex, 1, projection, true);
        context->setVertexBufferAt(0, mVertices, 0, host::GpuVertexFormat::Float2);
        context->setVertexBufferAt(1, mVertices, 2, host::GpuVertexFormat::Float4);
        for (int i = 0; i < mDrawsPerFrame; ++i) {
            mVertices->uploadFromVector(mQuad, 0, 4);
            context->drawTriangles(mIndices);
        }
        context->present();
    }

    host::GpuSurface& mSurface;
    std::uint32_t mBackground;
    int mWidth, mHeight;
    int mDrawsPerFrame;
    std::array<float, 32> mQuad;
    std::uint32_t mGeneration = 0;
    host::Ref<host::GpuVertexBuffer> mVertices;
    host::Ref<host::GpuIndexBuffer> mIndices;
    host::Ref<host::GpuProgram> mProgram;
    host::Connection mFrame;
};

}  // namespace app_test
