/*
 * Draws small scenes through a real GL context and compares the pixels read back with values
 * worked out by hand. The fixture supplies a 32x32 back buffer, a reusable quad and a projection
 * with y pointing down, so a quad given in pixels covers those same pixels. Each test sets its
 * state, clears, draws and then reads back. Drawing goes through one shared vertex buffer that is
 * refilled for each quad.
 */
#include <gtest/gtest.h>

#include "GlesDevice.h"
#include "host/core/Error.h"
#include "host/gpu/TxcContainer.h"
#include "shader/utils/ShaderAssembler.h"

using namespace host;
using namespace gpu_test;

namespace {

// ARGB32 with alpha in the top byte, the layout pixel() returns, so opaque colours can be compared
// exactly.
constexpr std::uint32_t RED = 0xffff0000u, BLUE = 0xff0000ffu, BLACK = 0xff000000u;

class GlesGolden : public GlesDevice {};

// Nearest 2D sampling with the given wrap, mip and filter fields.
std::uint32_t word(unsigned wrap, unsigned mip, unsigned filter) { return samplerWord(0, wrap, mip, filter); }

}  // namespace

TEST_F(GlesGolden, RedQuadThroughM44LandsInTheTopLeftQuarter) {
    shader::utils::ShaderAssembler assembler;
    const std::vector<std::uint8_t> vertex = assembler.assemble("vertex", "m44 op, va0, vc1 \nmul v0, va1, vc0 \n");
    // drawColoured uses whatever colourProgram holds, so replacing it runs the freshly assembled
    // texts. They expect the colour factor in vc0 and the matrix from vc1 on, which is where
    // drawColoured puts them.
    colourProgram = program(vertex, assembler.assemble("fragment", "mov oc, v0"));
    context->clear(0, 0, 0, 1);
    drawColoured(0, 0, 16, 16, {1, 0, 0, 1});
    const auto pixels = context->readBackBuffer();
    // Checking every pixel catches a flip or an edge that is off by one: (15, 15) must be red and
    // (16, 15) black.
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            ASSERT_EQ(pixels[static_cast<std::size_t>(y * SIZE + x)], x < 16 && y < 16 ? RED : BLACK) << x << "," << y;
}

TEST_F(GlesGolden, BlendFactorsFollowTheirFormula) {
    using F = GpuBlendFactor;
    struct Case {
        F source, destination;
        Rgba target, drawn;  // drawn colours are as the vertex carries them
        int rgb, alpha;      // expected 0..255
    };
    // Each result is source * its factor + target * its factor, clamped to 1. For straight normal,
    // rgb is 1 * .5 + 0 * .5 = .5, or 0x80, and alpha is .5 * .5 + 1 * .5 = .75, or 0xbf. For add,
    // alpha reaches 1.5 and clamps to 0xff.
    const Case cases[] = {
        {F::One, F::OneMinusSourceAlpha, {0, 0, 0, 1}, {.5f, .5f, .5f, .5f}, 0x80, 0xff},  // premultiplied normal
        {F::SourceAlpha, F::OneMinusSourceAlpha, {0, 0, 0, 1}, {1, 1, 1, .5f}, 0x80, 0xbf},  // straight normal
        {F::One, F::One, {.25f, .25f, .25f, 1}, {.5f, .5f, .5f, .5f}, 0xbf, 0xff},           // add
        {F::SourceAlpha, F::DestinationAlpha, {.25f, .25f, .25f, 1}, {1, 1, 1, .5f}, 0xbf, 0xff},
        {F::DestinationColor, F::OneMinusSourceAlpha, {.5f, .5f, .5f, 1}, {.5f, .5f, .5f, .5f}, 0x80, 0xff},  // multiply
        {F::One, F::OneMinusSourceColor, {.5f, .5f, .5f, 1}, {.5f, .5f, .5f, .5f}, 0xbf, 0xff},  // screen
        {F::Zero, F::OneMinusSourceAlpha, {1, 1, 1, 1}, {.5f, .5f, .5f, .5f}, 0x80, 0x80},      // erase
        {F::One, F::Zero, {1, 1, 1, 1}, {.5f, .5f, .5f, .5f}, 0x80, 0x80},                       // none
    };
    for (const Case& c : cases) {
        context->setBlendFactors(F::One, F::Zero);
        // The clear lays down the destination colour that the blended quad then meets.
        context->clear(c.target[0], c.target[1], c.target[2], c.target[3]);
        context->setBlendFactors(c.source, c.destination);
        drawColoured(0, 0, SIZE, SIZE, c.drawn);
        const std::uint32_t p = pixel(5, 5);
        const std::string name = std::string(toString(c.source)) + "/" + std::string(toString(c.destination));
        // One step of tolerance, because .5 * 255 = 127.5 may round either way.
        EXPECT_NEAR(channel(p, 16), c.rgb, 1) << name;
        EXPECT_NEAR(channel(p, 0), c.rgb, 1) << name;
        EXPECT_NEAR(channel(p, 24), c.alpha, 1) << name;
    }
}

TEST_F(GlesGolden, ScissorLimitsDrawingToItsTopLeftRectangleButNotClearing) {
    context->setScissorRectangle(GpuRectangle{4, 8, 10, 6});
    context->clear(0, 0, 0, 1);  // whole target, scissor or not
    drawColoured(0, 0, SIZE, SIZE, {1, 0, 0, 1});
    const auto pixels = context->readBackBuffer();
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // The rectangle is half open: columns 4 to 13 and rows 8 to 13. GL counts scissor rows
            // from the bottom, so without conversion the red would land in rows 18 to 23.
            const bool inside = x >= 4 && x < 14 && y >= 8 && y < 14;
            ASSERT_EQ(pixels[static_cast<std::size_t>(y * SIZE + x)], inside ? RED : BLACK) << x << "," << y;
        }
    // The scissor is still set and has now been used by a draw, yet the clear must reach (0, 0)
    // outside it.
    context->clear(0, 0, 1, 1);
    EXPECT_EQ(pixel(0, 0), BLUE);
}

TEST_F(GlesGolden, RenderToTextureKeepsTopAtTheTop) {
    auto target = context->createTexture(SIZE, SIZE, GpuTextureFormat::Bgra, true);
    context->setRenderToTexture(target);
    context->clear(0, 0, 1, 1);
    drawColoured(0, 0, SIZE, 8, {1, 0, 0, 1});  // a red band along the top
    context->setRenderToBackBuffer();
    context->clear(0, 0, 0, 1);
    // The quad is as large as the texture and sampled nearest, so each texel lands on one pixel. A
    // vertical flip would move the red band to rows 24 to 31 and turn (10, 2) blue.
    drawTextured(target, word(0, 0, 0), 0, 0, SIZE, SIZE);
    EXPECT_EQ(pixel(10, 2), RED);
    EXPECT_EQ(pixel(10, 20), BLUE);
}

TEST_F(GlesGolden, WrappingAndFilteringDifferAsSampled) {
    // Two texels: red on the left, blue on the right.
    auto texture = context->createTexture(2, 1, GpuTextureFormat::Bgra, false);
    texture->uploadFromPixels(std::array<std::uint32_t, 2>{RED, BLUE}, 2, 1);
    const Rgba twice{0, 0, 2, 1};  // u runs 0..2 across the quad

    // Pixel x samples u = (x + .5) / 16. Pixels 4 and 12 give .28 and .78, one in each texel;
    // pixels 20 and 28 give 1.28 and 1.78, which wrap round to the same two places.
    drawTextured(texture, word(1, 0, 0), 0, 0, SIZE, SIZE, twice);  // repeat, nearest
    EXPECT_EQ(pixel(4, 4), RED);
    EXPECT_EQ(pixel(12, 4), BLUE);
    EXPECT_EQ(pixel(20, 4), RED);
    EXPECT_EQ(pixel(28, 4), BLUE);

    // Past u = 1 clamping stays on the last texel, so pixel 20 turns from red to blue. That is the
    // pixel that tells the two modes apart.
    drawTextured(texture, word(0, 0, 0), 0, 0, SIZE, SIZE, twice);  // clamp, nearest
    EXPECT_EQ(pixel(4, 4), RED);
    EXPECT_EQ(pixel(20, 4), BLUE);
    EXPECT_EQ(pixel(28, 4), BLUE);

    drawTextured(texture, word(0, 0, 0), 0, 0, SIZE, SIZE);  // nearest across the middle: pure
    // The centre of pixel 16 is at u = 16.5 / 32 = .516, just inside the blue texel.
    EXPECT_EQ(pixel(16, 4), BLUE);
    drawTextured(texture, word(0, 0, 1), 0, 0, SIZE, SIZE);  // linear: a mix of both
    const std::uint32_t mixed = pixel(16, 4);
    // Texel centres lie at .25 and .75, so u = .516 mixes about 47% red with 53% blue, both well
    // above 0x40, which is 25%.
    EXPECT_GT(channel(mixed, 16), 0x40);
    EXPECT_GT(channel(mixed, 0), 0x40);
}

TEST_F(GlesGolden, APartialMipChainStillSamples) {
    auto texture = context->createTexture(8, 8, GpuTextureFormat::Bgra, false);
    const std::vector<std::uint32_t> green(64, 0xff00ff00u);
    texture->uploadFromPixels(green, 8, 8, 0);
    // Level 1 of an 8x8 texture is 4x4, so this source is larger than the level needs.
    texture->uploadFromPixels(green, 8, 8, 1);  // levels 2 and 3 never arrive
    context->clear(0, 0, 0, 1);
    // Eight texels across two pixels is a reduction by 4, and log2(4) = 2. GL samples a texture
    // with missing levels as black, so green shows that the chain was limited to the levels that
    // arrived.
    drawTextured(texture, word(0, 2, 1), 0, 0, 2, 2);  // minified four times: wants level 2
    EXPECT_EQ(pixel(0, 0), 0xff00ff00u);
}

TEST_F(GlesGolden, ALevelTallerThanAnUploadBandArrivesWholeFromALargerSource) {
    // Rows of 4 KB reach the driver in bands of 64; the source's rows are longer than the level's.
    constexpr int width = 1024, height = 128, stride = width + 8;
    // Gives each texel of the level its own colour: the row in red, the low eight bits of the
    // column in green and the rest in blue. Column 528 of row 66 becomes 0xff421002, so a
    // misplaced band or row shows up as a wrong value.
    const auto colour = [](int x, int y) {
        return 0xff000000u | static_cast<std::uint32_t>(y) << 16 | static_cast<std::uint32_t>(x & 0xff) << 8 |
               static_cast<std::uint32_t>(x >> 8);
    };
    std::vector<std::uint32_t> source(static_cast<std::size_t>(stride) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < stride; ++x)
            source[static_cast<std::size_t>(y * stride + x)] = colour(x % width, y);
    // If the longer source rows were read as 1024 wide, every row would start 8 texels further off
    // than the one before.
    auto texture = context->createTexture(width, height, GpuTextureFormat::Bgra, false, 0, 1);
    texture->uploadFromPixels(source, stride, height);
    context->clear(0, 0, 0, 1);
    drawTextured(texture, word(0, 0, 0), 0, 0, SIZE, SIZE);  // nearest: the middle texel of each cell
    const auto pixels = context->readBackBuffer();
    // One pixel covers 32 x 4 texels, so pixel (1, 1) must show texel (48, 6).
    constexpr int cellWidth = width / SIZE, cellHeight = height / SIZE;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            ASSERT_EQ(pixels[static_cast<std::size_t>(y * SIZE + x)],
                      colour(x * cellWidth + cellWidth / 2, y * cellHeight + cellHeight / 2))
                << x << "," << y;
}

TEST_F(GlesGolden, DxtBlocksRenderTheirColours) {
    // DXT1: both endpoints pure red, every index 0. DXT5: alpha 0x80 throughout over a white block.
    const std::vector<std::vector<std::uint8_t>> dxt1{{0x00, 0xf8, 0x00, 0xf8, 0, 0, 0, 0}};
    const std::vector<std::vector<std::uint8_t>> dxt5{{0x80, 0x80, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0}};
    // A 4x4 texture is exactly one block, 8 bytes in DXT1 and 16 in DXT5, hence the single entry
    // in each list.
    auto red = context->createTexture(4, 4, GpuTextureFormat::Compressed, false);
    red->uploadCompressedTextureFromByteArray(TxcContainer::encode(GpuTextureFormat::Compressed, 2, 2, dxt1));
    auto translucent = context->createTexture(4, 4, GpuTextureFormat::CompressedAlpha, false);
    translucent->uploadCompressedTextureFromByteArray(TxcContainer::encode(GpuTextureFormat::CompressedAlpha, 2, 2, dxt5));

    context->clear(0, 0, 0, 1);
    // The sampler's type field has to go with the texture's format: 1 for Compressed, 2 for
    // CompressedAlpha.
    drawTextured(red, samplerWord() | 1u << bc::SAMPLER_TYPE_SHIFT, 0, 0, 16, 16);
    drawTextured(translucent, samplerWord() | 2u << bc::SAMPLER_TYPE_SHIFT, 16, 0, 16, 16);
    EXPECT_EQ(pixel(4, 4), RED);
    const std::uint32_t p = pixel(20, 4);
    EXPECT_EQ(p & 0x00ffffffu, 0x00ffffffu);
    // prepare() set the factors to one and zero, so the texture's alpha replaces the cleared 1
    // instead of blending with it.
    EXPECT_NEAR(channel(p, 24), 0x80, 1);
}

TEST_F(GlesGolden, LostContextRefusesWorkAndItsReplacementDraws) {
    auto texture = context->createTexture(4, 4, GpuTextureFormat::Bgra, false);
    surface->loseContext();
    // The fixture's pointer still names the lost context, which can be asked about itself but
    // refuses work.
    EXPECT_EQ(context->driverInfo(), "Disposed");
    EXPECT_THROW(drawColoured(0, 0, 16, 16, {1, 0, 0, 1}), PlatformError);
    EXPECT_THROW(texture->uploadFromPixels(std::vector<std::uint32_t>(16), 4, 4), PlatformError);

    surface->restoreContext();
    // As in SetUp, the new context is fetched only after the scheduler has run.
    Scheduler::main().runDue(0);
    ASSERT_NE(surface->gpuContext(), context);
    // The buffers and the colour program belonged to the lost context, so they are all made again
    // on the new one.
    prepare();
    EXPECT_EQ(vertices->generation(), 2u);
    // GL hands out the same texture name again: disposing the old object must leave the new one alone.
    auto fresh = context->createTexture(4, 4, GpuTextureFormat::Bgra, false);
    fresh->uploadFromPixels(std::vector<std::uint32_t>(16, RED), 4, 4);
    // Equal names are what give the next step its meaning: were they different, disposing the old
    // texture could not harm the new one anyway.
    EXPECT_EQ(fresh->handle(), texture->handle());
    texture->dispose();
    context->clear(0, 0, 0, 1);
    drawTextured(fresh, word(0, 0, 0), 0, 0, 16, 16);
    EXPECT_EQ(pixel(2, 2), RED);
}
