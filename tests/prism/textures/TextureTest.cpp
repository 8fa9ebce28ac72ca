/*
 * Checks how textures are sized, cut, framed, halved into mip levels, read from TXC containers and
 * created on the device. The plain tests work on textures without a device, or on bytes and texels
 * alone. The TextureDevice tests run against a recording driver: the factories create and upload,
 * and calls() returns the recorded lines and empties the record. Each comparison therefore covers
 * just what happened since the previous calls(), and the names t1, t2 and so on count the textures
 * made within one test, so reordering factory calls changes the expected lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "TextureDevice.h"
#include "host/core/Error.h"
#include "host/display/BitmapData.h"
#include "host/gpu/TxcContainer.h"
#include "prism/core/VertexData.h"
#include "prism/errors/MissingContextError.h"
#include "prism/textures/ConcreteTexture.h"
#include "prism/textures/MipChain.h"
#include "prism/textures/SubTexture.h"
#include "prism/textures/TextureSmoothing.h"
#include "prism/textures/TxcData.h"

using host::geom::Point;
using host::geom::Rectangle;
using prism::core::VertexData;
using prism::textures::ConcreteTexture;
using prism::textures::MipChain;
using prism::textures::SubTexture;
using prism::textures::Texture;
using prism::textures::TextureSmoothing;
using prism::textures::TxcData;
using textures_test::concrete;
using textures_test::Strings;
using textures_test::TextureDevice;

namespace {

// A quad's four corners as an image lays them out: positions at the given size, the whole texture.
VertexData quadVertices(double width, double height) {
    // Corners run top left, top right, bottom left, bottom right. Corner 0 is not written, as it
    // relies on new vertices starting at zero.
    VertexData data(4);
    data.setPosition(1, width, 0);
    data.setPosition(2, 0, height);
    data.setPosition(3, width, height);
    data.setTexCoords(1, 1, 0);
    data.setTexCoords(2, 0, 1);
    data.setTexCoords(3, 1, 1);
    return data;
}

host::ByteArray bytesOf(const std::vector<std::uint8_t>& bytes) {
    host::ByteArray array;
    array.writeBytes(bytes);
    return array;
}

// A valid container with every level present, bytes zero.
std::vector<std::uint8_t> txc(host::GpuTextureFormat format, int log2Width, int log2Height, int levels) {
    // Each level halves both sides but never goes below 1: log2 sizes 3 and 2 give 8x4, 4x2, 2x1
    // and 1x1. `levels` is not checked against the size.
    std::vector<std::vector<std::uint8_t>> data;
    for (int level = 0; level < levels; ++level)
        data.emplace_back(host::TxcContainer::levelSize(format, std::max(1, (1 << log2Width) >> level),
                                                        std::max(1, (1 << log2Height) >> level)));
    return host::TxcContainer::encode(format, log2Width, log2Height, data);
}

}  // namespace

TEST(TextureTest, ConcreteSizesFollowTheScaleAndABadScaleMeansOne) {
    auto texture = concrete(128, 64, 2);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 32);
    EXPECT_EQ(texture->nativeWidth(), 128);
    // Zero, negative and NaN scales would make the division by scale meaningless, so they are
    // replaced by 1.
    for (double scale : {0.0, -1.0, std::nan("")}) EXPECT_EQ(concrete(8, 8, scale)->scale(), 1) << scale;
    // Without a frame of its own a texture reports its whole size in points as its frame;
    // hasFrame() tells the two cases apart.
    EXPECT_EQ(texture->frame(), (Rectangle{0, 0, 64, 32}));
    EXPECT_FALSE(texture->hasFrame());
}

TEST(TextureTest, SubTextureClippingComposesDownToTheRoot) {
    auto root = concrete(100, 200);
    auto whole = host::make<SubTexture>(root);
    EXPECT_EQ(whole->clipping(), (Rectangle{0, 0, 1, 1}));
    EXPECT_EQ(whole->width(), 100);

    auto region = host::make<SubTexture>(root, Rectangle{10, 20, 30, 40});
    // Clipping is given as fractions of the parent: 10 / 100, 20 / 200, 30 / 100 and 40 / 200.
    EXPECT_EQ(region->clipping(), (Rectangle{0.1, 0.1, 0.3, 0.2}));
    EXPECT_EQ(region->width(), 30);
    EXPECT_EQ(region->height(), 40);
    EXPECT_EQ(region->root(), root.get());

    auto right = host::make<SubTexture>(root, Rectangle{50, 0, 50, 100});
    // `right` is (0.5, 0, 0.5, 0.5) of the root and `nested` is (0.5, 0.5, 0.5, 0.5) of `right`.
    // Composed, x is 0.5 + 0.5 * 0.5 = 0.75, y is 0 + 0.5 * 0.5 = 0.25, and both sides are 0.5 *
    // 0.5 = 0.25.
    auto nested = host::make<SubTexture>(right, Rectangle{25, 50, 25, 50});
    EXPECT_EQ(nested->rootClipping(), (Rectangle{0.75, 0.25, 0.25, 0.25}));

    VertexData data = quadVertices(25, 50);
    // Coordinates are mapped into the root clipping: corner 3 goes from (1, 1) to (0.75 + 0.25,
    // 0.25 + 0.25) = (1, 0.5).
    nested->adjustVertexData(data, 0, 4);
    Point uv;
    EXPECT_EQ(data.getTexCoords(0, uv), (Point{0.75, 0.25}));
    EXPECT_EQ(data.getTexCoords(3, uv), (Point{1, 0.5}));
}

TEST(TextureTest, AFrameMovesTheCornersOntoThePartThatHoldsPixels) {
    // The frame leaves a border of 5 around a 100x100 picture. An absent region means the whole
    // parent.
    auto framed = Texture::fromTexture(concrete(100, 100), std::nullopt, Rectangle{-5, -5, 110, 110});
    // The quad starts at the size of the frame, 110. Each corner then moves inwards by the 5 of
    // its border, so that 0 becomes 5 and 110 becomes 105.
    VertexData data = quadVertices(110, 110);
    framed->adjustVertexData(data, 0, 4);
    Point p;
    EXPECT_EQ(data.getPosition(0, p), (Point{5, 5}));
    EXPECT_EQ(data.getPosition(1, p), (Point{105, 5}));
    EXPECT_EQ(data.getPosition(2, p), (Point{5, 105}));
    EXPECT_EQ(data.getPosition(3, p), (Point{105, 105}));

    VertexData six(6);
    // Moving corners needs to know which vertex is which corner, and six vertices do not form a
    // quad. The message is compared as well, hence try and catch instead of EXPECT_THROW.
    try {
        framed->adjustVertexData(six, 0, 6);
        ADD_FAILURE() << "no error";
    } catch (const host::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Textures with a frame can only be used on quads");
    }
}

TEST(TextureTest, SmoothingNamesAreCaseSensitive) {
    EXPECT_TRUE(TextureSmoothing::isValid("trilinear"));
    EXPECT_FALSE(TextureSmoothing::isValid("Bilinear"));
    // isValid answers with a bool, while parse throws on a name it does not know.
    EXPECT_THROW(TextureSmoothing::parse("linear"), host::ArgumentError);
}

TEST(TextureTest, HalvingAveragesPremultipliedBlocksAndKeepsAOneTexelSide) {
    // 2x2 of opaque white, opaque black, transparent and half-transparent red (premultiplied).
    const std::vector<std::uint32_t> square{0xFFFFFFFF, 0xFF000000, 0x00000000, 0x80800000};
    std::vector<std::uint32_t> out(1);
    MipChain::halve(square, 2, 2, out);
    // alpha (255 + 255 + 0 + 128) / 4 = 159.5 -> 160; red (255 + 0 + 0 + 128) / 4 -> 96; green, blue 64.
    EXPECT_EQ(out[0], 0xA0604040u);

    // A single row is averaged in pairs along x alone. The first pair has blue 0 and 255, mean
    // 127.5, rounded up to 0x80; the second pair is equal and stays as it is.
    const std::vector<std::uint32_t> row{0xFF000000, 0xFF0000FF, 0xFF00FF00, 0xFF00FF00};
    std::vector<std::uint32_t> half(2);
    MipChain::halve(row, 4, 1, half);
    EXPECT_EQ(half, (std::vector<std::uint32_t>{0xFF000080, 0xFF00FF00}));

    // Source and destination may be the same buffer. The smaller level then takes the front, and
    // the entries behind it are not checked.
    std::vector<std::uint32_t> inPlace{0xFF000000, 0xFF0000FF, 0xFF00FF00, 0xFF00FF00};
    MipChain::halve(inPlace, 4, 1, inPlace);
    EXPECT_EQ(inPlace[0], 0xFF000080u);
    EXPECT_EQ(inPlace[1], 0xFF00FF00u);
}

TEST(TextureTest, TxcHeadersGiveTheirFormatSizeAndLevels) {
    struct Case {
        std::uint8_t code;
        host::GpuTextureFormat format;
    };
    for (const Case c : {Case{1, host::GpuTextureFormat::Bgra}, Case{3, host::GpuTextureFormat::Compressed},
                         Case{5, host::GpuTextureFormat::CompressedAlpha}}) {
        std::vector<std::uint8_t> bytes = txc(c.format, 10, 9, 11);
        // Byte 6 of the header holds the format code. Overwriting it makes the codes 1, 3 and 5
        // the ones being read, whatever code the encoder wrote.
        bytes[6] = c.code;
        const TxcData record(bytesOf(bytes));
        EXPECT_EQ(record.format(), c.format);
        // The header stores sides as powers of two: 10 and 9 stand for 1024 and 512. Eleven levels
        // lead from 1024 down to 1.
        EXPECT_EQ(record.width(), 1024);
        EXPECT_EQ(record.height(), 512);
        EXPECT_EQ(record.numTextures(), 11);
    }
}

TEST(TextureTest, BadTxcHeadersAreRefusedWithTheirOwnErrors) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
        // Whether the error has to be an ArgumentError or some other host::Error.
        bool argumentError;
    };
    // These start from a valid container and change one byte, so that just one check can refuse
    // them.
    std::vector<std::uint8_t> badSignature = txc(host::GpuTextureFormat::Bgra, 1, 1, 1);
    badSignature[2] = 'X';
    std::vector<std::uint8_t> badFormat = txc(host::GpuTextureFormat::Bgra, 1, 1, 1);
    badFormat[6] = 6;
    std::vector<std::uint8_t> huge = txc(host::GpuTextureFormat::Bgra, 0, 0, 1);
    huge[7] = 40;  // 2^40 would wrap a 32-bit size
    // "no format byte" has a good signature but ends before byte 6. "levels cut" has a complete
    // header that announces one 2x2 level, with no data behind it.
    const Case cases[] = {
        {"short", {'T', 'X'}, "Invalid TXC data", true},
        {"signature", badSignature, "Invalid TXC data", true},
        {"format", badFormat, "Invalid TXC format", false},
        {"no format byte", {'T', 'X', 'C', 0}, "Invalid TXC format", false},
        {"oversize", huge, "Invalid TXC data: the size exceeds 4096 pixels", true},
        {"levels cut", {'T', 'X', 'C', 0, 0, 0, 0, 1, 1, 1}, "Invalid TXC data: level 0 is missing", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            TxcData record(bytesOf(c.bytes));
            ADD_FAILURE() << "no error";
        } catch (const host::Error& error) {
            EXPECT_STREQ(error.what(), c.message);
            // The catch takes the common base class, so the cast is what tells the two kinds of
            // error apart.
            EXPECT_EQ(dynamic_cast<const host::ArgumentError*>(&error) != nullptr, c.argumentError);
        }
    }
}

TEST(TextureTest, FactoriesNeedAContext) {
    // No instance is made in this test, so there is no context for a factory to use.
    auto bitmap = host::make<host::BitmapData>(4, 4);
    EXPECT_THROW(Texture::fromBitmapData(bitmap), prism::errors::MissingContextError);
    EXPECT_THROW(Texture::empty(), prism::errors::MissingContextError);
    EXPECT_THROW(Texture::fromTxcData(bytesOf(txc(host::GpuTextureFormat::Bgra, 0, 0, 1))),
                 prism::errors::MissingContextError);
}

// Each channel of each texel of the level below, the mean of its block rounded half up: the reference
// the packed averaging must match for every channel value, the extremes included.
TEST(TextureTest, HalvingMatchesThePerChannelMeanForEveryBlockShape) {
    // A fixed seed gives the same texels on each run. The arithmetic is unsigned, so overflow
    // simply wraps.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    struct Shape {
        int width, height;
    };
    // Blocks of 2x2, 2x1, 1x2 and a single texel.
    for (const Shape shape : {Shape{8, 6}, Shape{8, 1}, Shape{1, 8}, Shape{1, 1}}) {
        std::vector<std::uint32_t> texels(static_cast<std::size_t>(shape.width * shape.height));
        // White, pseudo-random and opaque green texels take turns. Four white channels add up to 4
        // * 255 = 1020, which needs ten bits and would spill into the next channel if a packed sum
        // left no room for it.
        for (std::size_t i = 0; i < texels.size(); ++i)
            texels[i] = i % 3 == 0 ? 0xFFFFFFFFu : i % 3 == 1 ? next() : 0xFF00FF00u;
        const int outWidth = std::max(1, shape.width / 2), outHeight = std::max(1, shape.height / 2);
        // A side of one texel has no neighbour to pair with, so it is stepped by 1 and keeps its
        // length.
        const int stepX = shape.width > 1 ? 2 : 1, stepY = shape.height > 1 ? 2 : 1;
        std::vector<std::uint32_t> out(static_cast<std::size_t>(outWidth * outHeight));
        MipChain::halve(texels, shape.width, shape.height, out);
        for (int y = 0; y < outHeight; ++y)
            for (int x = 0; x < outWidth; ++x) {
                std::uint32_t expected = 0;
                for (int channel = 0; channel < 4; ++channel) {
                    std::uint32_t sum = 0;
                    for (int dy = 0; dy < stepY; ++dy)
                        for (int dx = 0; dx < stepX; ++dx)
                            sum += texels[static_cast<std::size_t>((y * stepY + dy) * shape.width +
                                                                   x * stepX + dx)] >>
                                       (channel * 8) &
                                   0xFF;
                    const std::uint32_t count = static_cast<std::uint32_t>(stepX * stepY);
                    // Adding half the count before dividing rounds half up: for the pair 0 and
                    // 255, (255 + 1) / 2 = 128. With a count of 1 nothing is added and the texel
                    // is copied.
                    expected |= (sum + count / 2) / count << (channel * 8);
                }
                EXPECT_EQ(out[static_cast<std::size_t>(y * outWidth + x)], expected)
                    << shape.width << "x" << shape.height << " at " << x << ", " << y;
            }
    }
}

TEST_F(TextureDevice, APowerOfTwoBitmapBecomesOneTextureWithAnAveragedMipChain) {
    auto bitmap = host::make<host::BitmapData>(4, 2, true, 0xFFFF0000);
    auto texture = Texture::fromBitmapData(bitmap);
    // The cast succeeds just when the factory returns the root texture itself, with no region
    // wrapped around it.
    auto* root = dynamic_cast<ConcreteTexture*>(texture.get());
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->mipMapping());
    EXPECT_TRUE(root->premultipliedAlpha());
    // The levels go on until both sides are 1: 4x2, 2x1, 1x1.
    EXPECT_EQ(calls(), (Strings{"createTexture(4, 2, bgra, false, levels 3) -> t1", "t1.upload(level 0, 4x2)",
                                "t1.upload(level 1, 2x1)", "t1.upload(level 2, 1x1)"}));

    // One texel high: no levels, and the texture says so.
    auto line = Texture::fromBitmapData(host::make<host::BitmapData>(8, 1));
    EXPECT_FALSE(line->mipMapping());
    EXPECT_EQ(calls(),
              (Strings{"createTexture(8, 1, bgra, false, levels 1) -> t2", "t2.upload(level 0, 8x1)"}));
}

TEST_F(TextureDevice, OtherSizesSitInAPowerOfTwoCanvasBehindAnOwningRegion) {
    // Made from the picture, or from the picture already on its canvas: the same texture.
    using Factory = host::Ref<Texture> (*)();
    // Lambdas without captures convert to plain function pointers, which lets both share one array
    // and one set of checks.
    const Factory factories[] = {
        [] { return Texture::fromBitmapData(host::make<host::BitmapData>(100, 50), false, false, 2); },
        [] {
            return Texture::fromCanvas(host::make<host::BitmapData>(128, 64, true, 0), 100, 50, false, false,
                                       2);
        }};
    int made = 0;
    for (const Factory factory : factories) {
        const std::string name = "t" + std::to_string(++made);
        auto texture = factory();
        auto* region = dynamic_cast<SubTexture*>(texture.get());
        ASSERT_NE(region, nullptr);
        // The caller sees just the region, so disposing the region has to release the canvas
        // texture behind it.
        EXPECT_TRUE(region->ownsParent());
        // 100 texels at scale 2 are 50 points. The padding up to 128 shows in the root alone.
        EXPECT_EQ(region->width(), 50);
        EXPECT_EQ(region->nativeWidth(), 100);
        EXPECT_EQ(region->root()->nativeWidth(), 128);
        EXPECT_EQ(region->root()->nativeHeight(), 64);
        EXPECT_EQ(calls(), (Strings{"createTexture(128, 64, bgra, false, levels 1) -> " + name,
                                    name + ".upload(level 0, 128x64)"}));

        texture->dispose();
        // `texture` still holds the region, so `region` stays valid here although the device
        // texture is gone.
        EXPECT_TRUE(region->root()->base()->isDisposed());
        texture->dispose();  // idempotent
        // Two calls to dispose() reach the device as one.
        EXPECT_EQ(calls(), (Strings{name + ".dispose()"}));
    }
}

TEST_F(TextureDevice, ACanvasIsDisposedOnceUploadedAndMustHaveThePicturesNextPowerOfTwoSides) {
    auto canvas = host::make<host::BitmapData>(128, 64, true, 0);
    auto texture = Texture::fromCanvas(canvas, 100, 50);
    EXPECT_TRUE(canvas->isDisposed());
    // Drops the lines of the first texture, so that the comparison at the end starts with t2.
    calls();

    // A power-of-two picture is its own canvas: no region.
    auto square = host::make<host::BitmapData>(4, 4);
    auto whole = Texture::fromCanvas(square, 4, 4);
    EXPECT_NE(dynamic_cast<ConcreteTexture*>(whole.get()), nullptr);
    EXPECT_TRUE(square->isDisposed());

    // Sides other than the picture's next powers of two are refused before anything is made.
    struct Case {
        int width, height;
    };
    // A side of 64 is already a power of two and needs a canvas of 64, not 128; 129 would need
    // 256; 32 needs 32, not 64; and a picture of width 0 is refused as well.
    for (const Case c : {Case{64, 50}, Case{129, 50}, Case{100, 32}, Case{0, 50}})
        EXPECT_THROW((void)Texture::fromCanvas(host::make<host::BitmapData>(128, 64), c.width, c.height),
                     host::ArgumentError)
            << c.width << "x" << c.height;
    try {
        (void)Texture::fromCanvas(host::make<host::BitmapData>(128, 64), 64, 50);
    } catch (const host::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Texture canvas does not fit its picture: 128x64 canvas for a 64x50 picture");
    }
    // Just the lines of t2 are there, so none of the refused canvases reached the device.
    EXPECT_EQ(calls(), (Strings{"createTexture(4, 4, bgra, false, levels 3) -> t2", "t2.upload(level 0, 4x4)",
                                "t2.upload(level 1, 2x2)", "t2.upload(level 2, 1x1)"}));
}

TEST_F(TextureDevice, EmptyAndColourTexturesUseTheContentScaleFactorAndRefuseOversizes) {
    // The render texture flag shows up as the `true` in the createTexture line. Nothing is
    // uploaded for an empty texture.
    auto plain = Texture::empty();
    EXPECT_NE(dynamic_cast<ConcreteTexture*>(plain.get()), nullptr);
    EXPECT_EQ(plain->width(), 64);
    EXPECT_FALSE(plain->premultipliedAlpha());
    EXPECT_TRUE(plain->root()->optimizedForRenderTexture());

    auto padded = Texture::empty(100, 100);
    EXPECT_EQ(padded->width(), 100);
    EXPECT_EQ(padded->root()->nativeWidth(), 128);

    // The picture keeps its 3x2 size, while the device texture is padded to 4x2 and uploaded
    // whole.
    auto colour = Texture::fromColor(3, 2, 0xFF00FF00, false, 0);
    EXPECT_EQ(colour->width(), 3);
    EXPECT_EQ(colour->root()->nativeWidth(), 4);
    // Neither has mip levels, so the device keeps level 0 alone.
    EXPECT_EQ(calls(),
              (Strings{"createTexture(64, 64, bgra, true, levels 1) -> t1",
                       "createTexture(128, 128, bgra, true, levels 1) -> t2",
                       "createTexture(4, 2, bgra, false, levels 1) -> t3", "t3.upload(level 0, 4x2)"}));

    // The unary plus turns each lambda into a function pointer, giving the list a single element
    // type. 4097 is one more than 4096, and 2^30 at scale 4 is 2^32, which would wrap to 0 in 32
    // bits and look small.
    for (auto make : {+[] { return Texture::empty(5000, 8, false, true, 1); },
                      +[] { return Texture::empty(8, 1 << 30, false, true, 4); },
                      +[] { return Texture::fromColor(4097, 1, 0xFFFFFFFF, false, 1); }}) {
        try {
            make();
            ADD_FAILURE() << "no error";
        } catch (const host::ArgumentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("Texture too large: ")) << error.what();
        }
    }
}

TEST_F(TextureDevice, TxcTexturesUploadTheContainerAndAnnounceAnAsynchronousOne) {
    // The log2 sizes 3 and 2 make 8x4 texels with the full chain of four levels; at scale 2 the
    // width is 4 points.
    auto texture = Texture::fromTxcData(bytesOf(txc(host::GpuTextureFormat::Compressed, 3, 2, 4)), 2);
    EXPECT_EQ(texture->format(), host::GpuTextureFormat::Compressed);
    EXPECT_TRUE(texture->mipMapping());
    EXPECT_EQ(texture->width(), 4);
    EXPECT_FALSE(texture->premultipliedAlpha());
    EXPECT_FALSE(Texture::fromTxcData(bytesOf(txc(host::GpuTextureFormat::Bgra, 3, 2, 1)))->mipMapping());
    // The device texture holds the container's levels.
    const Strings made = calls();
    EXPECT_EQ(made.front(), "createTexture(8, 4, compressed, false, levels 4) -> t1");
    // Counts the one creation line instead of comparing the whole record, so the upload lines
    // between the two are left open.
    EXPECT_EQ(std::ranges::count(made, "createTexture(8, 4, bgra, false, levels 1) -> t2"), 1);

    host::Ref<ConcreteTexture> announced;
    auto later = Texture::fromTxcData(bytesOf(txc(host::GpuTextureFormat::Bgra, 1, 1, 1)), 1, true,
                                      [&](const host::Ref<ConcreteTexture>& ready) { announced = ready; });
    // The callback must not run inside the factory call: at that point `later` has not been
    // assigned yet. It comes with the next frame.
    EXPECT_EQ(announced, nullptr);
    driver->runFrames(1);
    EXPECT_EQ(announced, later);
    // Cleared so that a second announcement in a later frame would show.
    announced = nullptr;
    driver->runFrames(1);
    EXPECT_EQ(announced, nullptr);
}
