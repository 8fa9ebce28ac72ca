/*
 * Checks the path of texture data: parsing the TXC container, decoding DXT blocks to RGBA, and
 * uploading levels through a texture to the recording device. The first two parts are tested on
 * bytes alone. The upload tests use the RecordingDevice fixture and compare the log of device
 * calls, which also shows that an asynchronous upload does nothing until the next turn.
 */
#include <gtest/gtest.h>

#include "RecordingDevice.h"
#include "host/core/Error.h"
#include "host/gpu/DxtDecoder.h"
#include "host/gpu/TxcContainer.h"

using namespace host;
using gpu_test::RecordingDevice;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a valid container from log2 sizes. Each level halves both sides and stops at 1: (2, 1, 3)
// gives 4x2, 2x1 and 1x1, or 32, 8 and 4 bytes of pixels. The count is not limited here, so the
// caller must keep it within the chain.
Bytes bgraLevels(int log2Width, int log2Height, int count) {
    std::vector<Bytes> levels;
    for (int i = 0; i < count; ++i)
        levels.emplace_back(TxcContainer::levelSize(GpuTextureFormat::Bgra, std::max(1, (1 << log2Width) >> i),
                                                    std::max(1, (1 << log2Height) >> i)),
                            std::uint8_t(0x40));
    return TxcContainer::encode(GpuTextureFormat::Bgra, log2Width, log2Height, levels);
}

// Only ArgumentError counts as a refusal; another exception type escapes and fails the test.
std::string txcError(const Bytes& data) {
    try {
        TxcContainer::parse(data);
    } catch (const ArgumentError& e) {
        return e.what();
    }
    return "accepted";
}

}  // namespace

TEST(TxcContainer, ReadsTheLayoutAndNamesEveryDefect) {
    const Bytes good = bgraLevels(2, 1, 3);  // 4x2, 2x1, 1x1
    const TxcContainer c = TxcContainer::parse(good);
    EXPECT_EQ(c.format(), GpuTextureFormat::Bgra);
    EXPECT_EQ(c.width(), 4);
    EXPECT_EQ(c.height(), 2);
    ASSERT_EQ(c.levels().size(), 3u);
    EXPECT_EQ(c.levels()[2].width, 1);
    EXPECT_EQ(c.levels()[2].bytes.size(), 4u);

    // Patches one byte in a copy, so the good container stays usable for the other rows.
    auto with = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    Bytes trailing = good;
    trailing.push_back(0);
    // Byte 6 is the format, byte 7 the log2 width, byte 9 the number of levels, and byte 10 starts
    // the size of level 0. A log2 width of 13 means 8192 pixels, beyond the limit of 4096. A 4x2
    // image has three levels, so 4 is too many. Dropping one byte cuts into the pixels of level 2,
    // while dropping eight removes its four pixel bytes and the size before them.
    const struct {
        Bytes data;
        const char* message;
    } cases[] = {
        {Bytes{'T', 'X'}, "Invalid TXC data: 2 bytes are too few for the header"},
        {with(2, 'D'), "Invalid TXC data: the signature is not TXC"},
        {with(6, 6), "Invalid TXC data: unknown format code 6"},
        {with(7, 13), "Invalid TXC data: the size exceeds 4096 pixels"},
        {with(9, 4), "Invalid TXC data: 4 levels do not fit the size"},
        {with(9, 0), "Invalid TXC data: 0 levels do not fit the size"},
        {with(10, 31), "Invalid TXC data: level 0 declares 31 bytes, 32 expected"},
        {Bytes(good.begin(), good.end() - 1), "Invalid TXC data: level 2 is cut short"},
        {Bytes(good.begin(), good.end() - 8), "Invalid TXC data: level 2 is missing"},
        {trailing, "Invalid TXC data: 1 bytes follow the last level"},
    };
    for (const auto& c : cases) EXPECT_EQ(txcError(c.data), c.message);
}

TEST(DxtDecoder, DecodesBothColourModesAndInterpolatedAlpha) {
    // c0 = pure red (0xf800) > c1 = pure blue (0x001f): four colours. Row 0 uses indices 0,1,2,3.
    const Bytes four{0x00, 0xf8, 0x1f, 0x00, 0b11100100, 0, 0, 0};
    const Bytes rgba = DxtDecoder::decode(GpuTextureFormat::Compressed, 4, 4, four);
    // Indices are stored two bits per pixel with the leftmost pixel lowest, so 0b11100100 reads 0,
    // 1, 2, 3. Index 2 is two thirds of c0 and one third of c1: red is 2 * 255 / 3 = 170 and blue
    // is 85. Index 3 is the reverse.
    EXPECT_EQ(Bytes(rgba.begin(), rgba.begin() + 16),
              (Bytes{255, 0, 0, 255, 0, 0, 255, 255, 170, 0, 85, 255, 85, 0, 170, 255}));
    EXPECT_EQ(Bytes(rgba.begin() + 16, rgba.begin() + 20), (Bytes{255, 0, 0, 255}));  // row 1 is index 0

    // c0 <= c1: three colours and black; "compressed" has no alpha, so black stays opaque.
    const Bytes three{0x1f, 0x00, 0x00, 0xf8, 0b11100100, 0, 0, 0};
    const Bytes rgb3 = DxtDecoder::decode(GpuTextureFormat::Compressed, 4, 4, three);
    // Bytes 8 to 15 are pixels 2 and 3. Index 2 is the plain average here, 255 / 2 rounded down to
    // 127, and index 3 is black.
    EXPECT_EQ(Bytes(rgb3.begin() + 8, rgb3.begin() + 16), (Bytes{127, 0, 127, 255, 0, 0, 0, 255}));

    // DXT5: alpha endpoints 255 and 0 (eight-value mode); pixel i takes alpha index i % 8.
    Bytes five{255, 0};
    std::uint64_t bits = 0;
    // Sixteen indices of three bits make 48 bits, with pixel 0 in the lowest. Pixel 4, for
    // example, takes bits 12 to 14.
    for (int i = 0; i < 16; ++i) bits |= std::uint64_t(i % 8) << (3 * i);
    // The 48 bits go out as six bytes, lowest first, after the two endpoints.
    for (int i = 0; i < 6; ++i) five.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    // Both colour endpoints are white and each index is 0, so the colour is 255 whichever mode
    // applies. These eight bytes complete the 16-byte block.
    five.insert(five.end(), {0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0});  // white
    // The image is smaller than a block, but its data is still one whole block.
    const Bytes rgba5 = DxtDecoder::decode(GpuTextureFormat::CompressedAlpha, 2, 2, five);
    ASSERT_EQ(rgba5.size(), 16u);  // only the 2x2 corner of the block
    EXPECT_EQ(rgba5[3], 255);
    EXPECT_EQ(rgba5[7], 0);
    // The output row is two pixels wide and the block row four, so output pixel 2 comes from block
    // pixel 4. The quotient 145.7 is rounded down.
    EXPECT_EQ(rgba5[11], 145);  // pixel (0, 1) is block pixel 4: alpha index 4, (4 * 255 + 3 * 0) / 7
    EXPECT_EQ(rgba5[0], 255);
}

class GpuTextureUpload : public RecordingDevice {};

TEST_F(GpuTextureUpload, LevelsComeFromTheTopLeftOfALargerSource) {
    // Without a level count the texture gets its full chain: 8x4, 4x2, 2x1 and 1x1, hence four
    // levels.
    auto texture = context->createTexture(8, 4, GpuTextureFormat::Bgra, false);
    const std::vector<std::uint32_t> canvas(8 * 4, 0xff00ff00u);
    texture->uploadFromPixels(canvas, 8, 4, 0);
    // The span holds more pixels than the 4x2 source needs, which is accepted.
    texture->uploadFromPixels(canvas, 4, 2, 1);
    texture->uploadFromPixels(canvas, 4, 2, 3);  // a 4x2 canvas for the 1x1 level
    EXPECT_EQ(log->lines(), (std::vector<std::string>{"createTexture(8, 4, bgra, false, levels 4) -> t1",
                                                      "t1.upload(level 0, 8x4)", "t1.upload(level 1, 4x2)",
                                                      "t1.upload(level 3, 1x1)"}));
    // Three separate refusals: level 4 is past the last level, 3; a 2x2 source is narrower than
    // the 4x2 level; and ten pixels cannot fill an 8x4 source.
    EXPECT_THROW(texture->uploadFromPixels(canvas, 8, 4, 4), ArgumentError);
    EXPECT_THROW(texture->uploadFromPixels(canvas, 2, 2, 1), ArgumentError);
    EXPECT_THROW(texture->uploadFromPixels(std::span(canvas).first(10), 8, 4, 0), ArgumentError);
}

TEST_F(GpuTextureUpload, ATextureHoldsTheLevelsItWasMadeWith) {
    // The last argument fixes the number of levels, so a texture that could have four is created
    // with one.
    auto single = context->createTexture(8, 4, GpuTextureFormat::Bgra, false, 0, 1);
    const std::vector<std::uint32_t> canvas(8 * 4, 0xff00ff00u);
    single->uploadFromPixels(canvas, 8, 4, 0);
    EXPECT_EQ(single->levelCount(), 1);
    EXPECT_EQ(log->lines(), (std::vector<std::string>{"createTexture(8, 4, bgra, false, levels 1) -> t1",
                                                      "t1.upload(level 0, 8x4)"}));
    EXPECT_THROW(single->uploadFromPixels(canvas, 4, 2, 1), ArgumentError);
    // A container with more levels than the texture holds is refused, although its first level
    // would fit. The one-level container on the next line passes.
    EXPECT_THROW(single->uploadCompressedTextureFromByteArray(bgraLevels(3, 2, 2)), ArgumentError);
    single->uploadCompressedTextureFromByteArray(bgraLevels(3, 2, 1));
    EXPECT_EQ(context->createTexture(8, 4, GpuTextureFormat::Bgra, false)->levelCount(), 4);

    // Between one level and the whole chain.
    for (const int levels : {-1, 5})
        EXPECT_THROW(context->createTexture(8, 4, GpuTextureFormat::Bgra, false, 0, levels), ArgumentError)
            << levels;
}

TEST_F(GpuTextureUpload, AsyncTxcUploadAnnouncesReadyOnceOnALaterTurn) {
    auto texture = context->createTexture(4, 2, GpuTextureFormat::Bgra, false);
    int ready = 0;
    auto listener = texture->addEventListener(GpuTexture::TEXTURE_READY, [&](Event&) { ++ready; });
    Bytes data = {9, 9};  // the container starts at offset 2
    const Bytes txc = bgraLevels(2, 1, 2);
    data.insert(data.end(), txc.begin(), txc.end());
    log->clear();
    // The offset 2 skips the two filler bytes, and true asks for the asynchronous form.
    texture->uploadCompressedTextureFromByteArray(data, 2, true);
    // Zeroing the vector before the turn proves that the upload no longer depends on the caller's
    // memory: the levels still reach the device below.
    data.assign(data.size(), 0);  // the caller's bytes may change at once
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(log->lines().empty());
    turn();
    // A second turn would reveal a repeated ready event, which the count of 1 rules out.
    turn();
    EXPECT_EQ(ready, 1);
    // The container holds two of the three possible levels, and that is enough for the ready
    // event.
    EXPECT_EQ(log->lines(), (std::vector<std::string>{"t1.upload(level 0, 4x2)", "t1.upload(level 1, 2x1)"}));

    // Errors are found in the call, not later; a texture lost before its turn never gets ready.
    EXPECT_THROW(texture->uploadCompressedTextureFromByteArray(bgraLevels(3, 1, 1), 0, true), ArgumentError);
    // An offset past the end is a RangeError, distinct from the ArgumentError for a container
    // whose size does not match the texture.
    EXPECT_THROW(texture->uploadCompressedTextureFromByteArray(txc, txc.size() + 1, true), RangeError);
    texture->uploadCompressedTextureFromByteArray(txc, 0, true);
    // The valid upload is still waiting when the context goes, so the turn must drop it without
    // raising the count.
    surface->loseContext();
    turn();
    EXPECT_EQ(ready, 1);
}

TEST_F(GpuTextureUpload, CompressedContainersGoToTheDeviceAsBlocks) {
    auto texture = context->createTexture(4, 4, GpuTextureFormat::CompressedAlpha, false);
    // A block covers 4x4 pixels, so 4x4, 2x2 and 1x1 each take one full block of 16 bytes.
    const std::vector<Bytes> levels{Bytes(16, 0), Bytes(16, 0), Bytes(16, 0)};
    texture->uploadCompressedTextureFromByteArray(TxcContainer::encode(GpuTextureFormat::CompressedAlpha, 2, 2, levels));
    EXPECT_EQ(log->lines().back(), "t1.uploadCompressed(level 2, 1x1, compressedAlpha)");
    // Sixteen pixels are enough for 4x4, so the compressed format is the only reason to refuse
    // them.
    EXPECT_THROW(texture->uploadFromPixels(std::vector<std::uint32_t>(16), 4, 4), ArgumentError);
}
