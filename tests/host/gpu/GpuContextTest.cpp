/*
 * Drives the context against a recording backend, which writes each call it receives to a log as a
 * line of text. The fixture binds everything a draw needs and then empties the log, so a test sees
 * only its own calls. Tests either compare the whole log, which also catches extra calls, or break
 * one thing and expect an error. Refused draws must leave the log empty.
 */
#include <functional>

#include <gtest/gtest.h>

#include "ProgramBytes.h"
#include "RecordingDevice.h"
#include "host/core/Error.h"

using namespace host;
using namespace gpu_test;

namespace {

using Lines = std::vector<std::string>;

// A context ready to draw the coloured quad: everything drawTriangles needs is bound and valid.
class GpuContextDraw : public RecordingDevice {
protected:
    // Also called again from inside a test to get a fresh, valid state. A vertex is 8 floats, with
    // the position at 0 and the colour at 2; the quad's two triangles share vertices 1 and 2.
    void SetUp() override {
        RecordingDevice::SetUp();
        context->configureBackBuffer(64, 32, 0, false);
        vertices = context->createVertexBuffer(4, 8);
        indices = context->createIndexBuffer(6);
        const std::vector<std::uint32_t> quad{0, 1, 2, 1, 3, 2};
        indices->uploadFromVector(quad, 0, 6);
        program = context->createProgram();
        program->upload(quadVertex(), colourFragment());
        context->setProgram(program);
        context->setVertexBufferAt(0, vertices, 0, GpuVertexFormat::Float2);
        context->setVertexBufferAt(1, vertices, 2, GpuVertexFormat::Float4);
        log->clear();
    }

    // Turns the outcome into a string, so refusals and successes are compared the same way. A
    // triangle count of -1 draws all that follow from the first index. Errors of other types are
    // not caught and fail the test.
    std::string drawError(int first = 0, int triangles = -1) {
        try {
            context->drawTriangles(indices, first, triangles);
        } catch (const PlatformError& e) {
            return e.what();
        }
        return "drawn";
    }

    Ref<GpuVertexBuffer> vertices;
    Ref<GpuIndexBuffer> indices;
    Ref<GpuProgram> program;
};

}  // namespace

TEST_F(GpuContextDraw, LogsEveryCallInOrderWithTransposedMatrixRows) {
    context->clear(1, 128 / 255.0, 0, 0.5);
    context->setBlendFactors(GpuBlendFactor::One, GpuBlendFactor::OneMinusSourceAlpha);
    context->setDepthTest(false, GpuCompareMode::Always);
    context->setCulling(GpuTriangleFace::None);
    const std::array<double, 4> alpha{1, 1, 1, 0.5};
    context->setProgramConstantsFromVector(GpuProgramType::Vertex, 0, alpha, 1);
    // a, b, c, d, tx, ty widened to 4x4 column by column: m44 must see rows (a c 0 tx) and (b d 0 ty).
    const std::array<double, 16> mvp{2, 3, 0, 0, 4, 5, 0, 0, 0, 0, 1, 0, 6, 7, 0, 1};
    // The flag asks for the transpose: entries 0, 4, 8 and 12 of the array (2, 4, 0, 6) become the
    // first register, vc1, and the matrix fills vc1 to vc4.
    context->setProgramConstantsFromMatrix(GpuProgramType::Vertex, 1, mvp, true);
    context->drawTriangles(indices, 0, 2);
    context->present();
    // The last three values in the clear line are defaults that the call above leaves out.
    EXPECT_EQ(log->lines(), (Lines{
        "clear(1, 0.5019607843137255, 0, 0.5, 1, 0, 4294967295)",
        "setBlendFactors(one, oneMinusSourceAlpha)",
        "setDepthTest(false, always)",
        "setCulling(none)",
        "setProgramConstants(vertex, 0, [1, 1, 1, 0.5])",
        "setProgramConstants(vertex, 1, [2, 4, 0, 6, 3, 5, 0, 7, 0, 0, 1, 0, 0, 0, 0, 1])",
        "drawTriangles(ib1, 0, 2)",
        "present()",
    }));
}

TEST_F(GpuContextDraw, RefusesEveryDrawTheDeviceCouldNotDoSafely) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        int first, triangles;
        const char* message;
    };
    // Swaps in a program that samples fs0 while nothing is bound there; cases that need a texture
    // bind it afterwards.
    auto textured = [this] {
        auto p = context->createProgram();
        p->upload(texturedVertex(), textureFragment());
        context->setProgram(p);
    };
    // The lambdas reach the fixture's members when they run, not when the table is built, so each
    // one breaks the objects made by the latest SetUp. Each message names the first problem the
    // draw should report.
    const std::vector<Case> cases = {
        {"no program", [&] { context->setProgram(nullptr); }, 0, -1, "GpuContext.drawTriangles: no program is set"},
        {"program never uploaded", [&] { context->setProgram(context->createProgram()); }, 0, -1,
         "GpuContext.drawTriangles: the program holds no uploaded code"},
        {"program disposed", [&] { program->dispose(); }, 0, -1, "GpuContext.drawTriangles: the program is disposed"},
        {"attribute not bound", [&] { context->setVertexBufferAt(1, nullptr); }, 0, -1,
         "GpuContext.drawTriangles: the program reads va1 but no buffer is bound"},
        {"attribute buffer disposed", [&] { vertices->dispose(); }, 0, -1,
         "GpuContext.drawTriangles: the vertex buffer at va0 is disposed"},
        {"index buffer disposed", [&] { indices->dispose(); }, 0, -1, "GpuContext.drawTriangles: the index buffer is disposed"},
        {"texture not bound", textured, 0, -1, "GpuContext.drawTriangles: the program samples fs0 but no texture is bound"},
        {"texture disposed",
         [&] {
             textured();
             auto texture = context->createTexture(4, 4, GpuTextureFormat::Bgra, false);
             context->setTextureAt(0, texture);
             // Disposed after binding, so the slot still refers to it and the draw has to notice.
             texture->dispose();
         },
         0, -1, "GpuContext.drawTriangles: the texture at fs0 is disposed"},
        {"texture is the render target",
         [&] {
             textured();
             auto target = context->createTexture(16, 16, GpuTextureFormat::Bgra, true);
             context->setTextureAt(0, target);
             // The same texture would be read and written by one draw.
             context->setRenderToTexture(target);
         },
         0, -1, "GpuContext.drawTriangles: the texture at fs0 is the render target"},
        {"cube sampler on a 2D texture",
         [&] {
             auto p = context->createProgram();
             p->upload(texturedVertex(), textureFragment(samplerWord(1)));
             context->setProgram(p);
             context->setTextureAt(0, context->createTexture(4, 4, GpuTextureFormat::Bgra, false));
         },
         0, -1, "GpuContext.drawTriangles: fs0 is sampled as a cube but holds a 2D texture"},
        {"range past the end", [] {}, 3, 2, "GpuContext.drawTriangles: 2 triangles from index 3 run past the 6 indices"},
        {"negative first index", [] {}, -3, 1, "GpuContext.drawTriangles: first index -3 and 1 triangles are invalid"},
        {"index past the vertices",
         [&] {
             // Overwrites the second triangle. The buffer holds vertices 0 to 3, so 4 is the first
             // index past the end.
             const std::vector<std::uint32_t> bad{0, 1, 4};
             indices->uploadFromVector(bad, 3, 3);
         },
         0, -1, "GpuContext.drawTriangles: index 4 is past the 4 vertices of the buffer at va0"},
    };
    for (const Case& c : cases) {
        // Undoes the damage of the previous case, such as disposed buffers, so that only one thing
        // is wrong at a time.
        SetUp();
        c.breakIt();
        // Breaking the state may itself log calls; with those gone, an empty log shows that the
        // refused draw sent nothing to the backend.
        log->clear();
        EXPECT_EQ(drawError(c.first, c.triangles), c.message) << c.name;
        EXPECT_TRUE(log->lines().empty()) << c.name;
    }
    // The range check reads only the drawn indices: a bad index outside it does not matter.
    SetUp();
    const std::vector<std::uint32_t> bad{0, 1, 9};
    indices->uploadFromVector(bad, 3, 3);
    // One triangle reads indices 0 to 2, while the 9 sits at position 5.
    EXPECT_EQ(drawError(0, 1), "drawn");
}

TEST_F(GpuContextDraw, NeedsAConfiguredBackBufferAndObjectsOfItsOwnContext) {
    // Shares the log but has a context of its own, so the fixture's program and indices are
    // foreign to it.
    auto other = make<GpuSurface>(RecordingGpuBackend::factory(log));
    other->requestGpuContext();
    turn();
    GpuContext* second = other->gpuContext();
    EXPECT_THROW(second->clear(), PlatformError);  // no back buffer yet
    EXPECT_THROW(second->setProgram(program), PlatformError);
    EXPECT_THROW(second->drawTriangles(indices), PlatformError);
}

TEST_F(GpuContextDraw, ScissorIsTruncatedToPixelsAndClearIgnoresIt) {
    context->setScissorRectangle(GpuRectangle{-5, 10.7, 20, 5.5});
    context->clear(2, -1, 0.25, 1);
    context->setScissorRectangle(std::nullopt);
    // The edges are truncated, not the size: x runs from -5 to 15 and is cut at 0, leaving 15, and
    // y from 10.7 to 16.2 becomes 10 to 16, a height of 6. Truncating 5.5 alone would give 5.
    // Clear clamps its colour, 2 to 1 and -1 to 0.
    EXPECT_EQ(log->lines(), (Lines{"setScissorRectangle(0, 10, 15, 6)", "clear(1, 0, 0.25, 1, 1, 0, 4294967295)",
                                   "setScissorRectangle(null)"}));
}

TEST_F(GpuContextDraw, ArgumentsOutsideTheirRangesAreRefused) {
    const std::array<double, 8> two{};
    // Two registers from 127 would also need 128, one past the end.
    EXPECT_THROW(context->setProgramConstantsFromVector(GpuProgramType::Vertex, 127, two, 2), RangeError);
    // Eight values fill two registers, so 27 would spill over into 28.
    EXPECT_THROW(context->setProgramConstantsFromVector(GpuProgramType::Fragment, 27, two), RangeError);
    // Three registers need 12 values and only 8 are given.
    EXPECT_THROW(context->setProgramConstantsFromVector(GpuProgramType::Vertex, 0, two, 3), RangeError);
    EXPECT_THROW(context->setVertexBufferAt(8, vertices), RangeError);
    // Four floats from offset 6 end at 10, beyond the 8 of a vertex.
    EXPECT_THROW(context->setVertexBufferAt(0, vertices, 6, GpuVertexFormat::Float4), RangeError);
    EXPECT_THROW(context->setTextureAt(-1, nullptr), RangeError);
    // 100 is not a power of two; the next call has a valid shape but is too large.
    EXPECT_THROW(context->createTexture(100, 64, GpuTextureFormat::Bgra, false), ArgumentError);
    EXPECT_THROW(context->createTexture(8192, 64, GpuTextureFormat::Bgra, false), ArgumentError);
    EXPECT_THROW(context->configureBackBuffer(16, 16, 0), ArgumentError);
    EXPECT_THROW(context->createVertexBuffer(0, 8), ArgumentError);
    const std::vector<float> values(16, 0.f);
    // Vertices 3 and 4 are addressed, but the buffer ends at 3.
    EXPECT_THROW(vertices->uploadFromVector(values, 3, 2), RangeError);
    EXPECT_THROW(vertices->uploadFromVector(values, 0, 3), RangeError);  // 16 values hold 2 vertices
    // Six indices from position 1 would need room for seven.
    EXPECT_THROW(indices->uploadFromVector(std::vector<std::uint32_t>(6), 1, 6), RangeError);
    // A compressed texture can be sampled but not drawn into.
    EXPECT_THROW(context->setRenderToTexture(context->createTexture(4, 4, GpuTextureFormat::Compressed, false)),
                 ArgumentError);
}
