#pragma once
// A headless GL context with a 32x32 back buffer, and quads drawn in target pixels: enough to check
// real pixels against values worked out by hand.
#include <array>

#include <gtest/gtest.h>

#include "GlslValidator.h"
#include "ProgramBytes.h"
#include "host/core/Scheduler.h"
#include "host/gpu/GpuSurface.h"
#include "host/gpu/gles/EglSurfacelessHost.h"

namespace gpu_test {

class GlesDevice : public ::testing::Test {
protected:
    static constexpr int SIZE = 32;
    using Rgba = std::array<float, 4>;

    void SetUp() override {
        host::Scheduler::main().clear();
        surface = host::make<host::GpuSurface>(host::EglSurfacelessHost::backendFactory());
        surface->requestGpuContext("auto", "baselineConstrained");
        host::Scheduler::main().runDue(0);
        ASSERT_NE(surface->gpuContext(), nullptr) << "no headless GL context";
        prepare();
    }
    void TearDown() override { host::Scheduler::main().clear(); }

    // Readies the surface's current context for drawing quads.
    void prepare() {
        context = surface->gpuContext();
        context->configureBackBuffer(SIZE, SIZE, 0, false);
        vertices = context->createVertexBuffer(4, 8);
        indices = context->createIndexBuffer(6);
        indices->uploadFromVector(std::array<std::uint32_t, 6>{0, 1, 2, 1, 3, 2}, 0, 6);
        colourProgram = program(quadVertex(), colourFragment());
        context->setBlendFactors(host::GpuBlendFactor::One, host::GpuBlendFactor::Zero);
    }

    // Uploads a program pair whose translation the reference compiler also accepts.
    host::Ref<host::GpuProgram> program(const std::vector<std::uint8_t>& vertex, const std::vector<std::uint8_t>& fragment) {
        auto p = context->createProgram();
        p->upload(vertex, fragment);
        EXPECT_EQ(glslangErrors(*p->translated()), "");
        return p;
    }

    // The quad (x, y, w, h) in pixels of a target of `targetSize`, corners top-left, top-right,
    // bottom-left, bottom-right, with texture coordinates spanning `uv` (u0, v0, u1, v1).
    void fill(float x, float y, float w, float h, Rgba colour, Rgba uv = {0, 0, 1, 1}) {
        const float r = x + w, b = y + h;
        const std::array<float, 32> data{
            x, y, colour[0], colour[1], colour[2], colour[3], uv[0], uv[1],
            r, y, colour[0], colour[1], colour[2], colour[3], uv[2], uv[1],
            x, b, colour[0], colour[1], colour[2], colour[3], uv[0], uv[3],
            r, b, colour[0], colour[1], colour[2], colour[3], uv[2], uv[3]};
        vertices->uploadFromVector(data, 0, 4);
    }

    // Stage coordinates of a target of width x height pixels to clip space, y down.
    static std::array<double, 16> projection(int width, int height) {
        return {2.0 / width, 0, 0, 0, 0, -2.0 / height, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    }

    void drawColoured(float x, float y, float w, float h, Rgba colour, int targetSize = SIZE) {
        fill(x, y, w, h, colour);
        context->setProgram(colourProgram);
        context->setProgramConstantsFromVector(host::GpuProgramType::Vertex, 0, std::array<double, 4>{1, 1, 1, 1});
        context->setProgramConstantsFromMatrix(host::GpuProgramType::Vertex, 1, projection(targetSize, targetSize), true);
        context->setVertexBufferAt(0, vertices, 0, host::GpuVertexFormat::Float2);
        context->setVertexBufferAt(1, vertices, 2, host::GpuVertexFormat::Float4);
        context->drawTriangles(indices);
    }

    void drawTextured(const host::Ref<host::GpuTexture>& texture, std::uint32_t word, float x, float y, float w, float h,
                      Rgba uv = {0, 0, 1, 1}) {
        fill(x, y, w, h, {}, uv);
        context->setProgram(program(texturedVertex(), textureFragment(word)));
        context->setProgramConstantsFromMatrix(host::GpuProgramType::Vertex, 0, projection(SIZE, SIZE), true);
        context->setVertexBufferAt(0, vertices, 0, host::GpuVertexFormat::Float2);
        context->setVertexBufferAt(1, vertices, 6, host::GpuVertexFormat::Float2);
        context->setVertexBufferAt(2, nullptr);
        context->setTextureAt(0, texture);
        context->drawTriangles(indices);
        context->setTextureAt(0, nullptr);
    }

    std::uint32_t pixel(int x, int y) { return context->readBackBuffer()[static_cast<std::size_t>(y * SIZE + x)]; }

    host::Ref<host::GpuSurface> surface;
    host::GpuContext* context = nullptr;
    host::Ref<host::GpuVertexBuffer> vertices;
    host::Ref<host::GpuIndexBuffer> indices;
    host::Ref<host::GpuProgram> colourProgram;
};

// Channel `shift` (24 a, 16 r, 8 g, 0 b) of an ARGB32 pixel.
inline int channel(std::uint32_t argb, int shift) { return static_cast<int>(argb >> shift & 0xff); }

}  // namespace gpu_test
