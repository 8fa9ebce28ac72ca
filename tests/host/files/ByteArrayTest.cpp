/*
 * Tests ByteArray as a growable buffer with one position shared by reads and writes: byte order,
 * bounds, copies between arrays and zlib decompression. Arrays to be read are filled and rewound
 * by arrayOf, while contents looks at all the bytes whatever the position. The decompression tests
 * make their input with zlib itself, so ByteArray is checked against an independent encoder.
 */
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/files/ByteArray.h"

using namespace host;
using ::testing::ElementsAreArray;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes contents(const ByteArray& array) { return Bytes(array.bytes().begin(), array.bytes().end()); }

// Writing leaves the position at the end, so without the rewind the first read would hit the end
// of the array.
ByteArray arrayOf(const Bytes& bytes) {
    ByteArray array;
    array.writeBytes(bytes);
    array.setPosition(0);
    return array;
}

// A zlib stream of `size` copies of `fill`, compressed piecewise so that a huge output costs no memory.
ByteArray compressed(std::size_t size, std::uint8_t fill = 0) {
    // Zeroed allocator fields tell deflateInit to use zlib's default allocation.
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    Bytes input(64 * 1024, fill);
    Bytes out(1 << 16);
    ByteArray result;
    std::size_t left = size;
    int flush = Z_NO_FLUSH;
    do {
        // The same 64 KiB block is fed again and again. For 100000 bytes the pieces are 65536 and
        // 34464, and the second goes in with Z_FINISH; a size of 0 still makes one pass, which
        // ends the stream.
        std::size_t piece = std::min(left, input.size());
        left -= piece;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = input.data();
        stream.avail_in = static_cast<uInt>(piece);
        // A completely filled output buffer may mean that deflate has more to give, so it is
        // called again until some room is left over. Only then has it taken the whole piece, and
        // next_in may be set anew.
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            result.writeBytes(std::span(out.data(), out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    result.setPosition(0);
    return result;
}

}  // namespace

TEST(ByteArrayTest, WritesInBigEndianByDefaultAndLittleWhenAsked) {
    const struct {
        const char* name;
        std::function<void(ByteArray&)> write;
        Bytes big;
    } cases[] = {
        {"writeByte keeps the low 8 bits", [](ByteArray& a) { a.writeByte(0x1FE); }, {0xFE}},
        {"writeShort keeps the low 16 bits", [](ByteArray& a) { a.writeShort(0x12345); }, {0x23, 0x45}},
        {"writeShort of -2", [](ByteArray& a) { a.writeShort(-2); }, {0xFF, 0xFE}},
        {"writeInt of -2", [](ByteArray& a) { a.writeInt(-2); }, {0xFF, 0xFF, 0xFF, 0xFE}},
        {"writeUnsignedInt", [](ByteArray& a) { a.writeUnsignedInt(0x78DA0102u); }, {0x78, 0xDA, 0x01, 0x02}},
    };
    for (const auto& c : cases) {
        ByteArray big;
        c.write(big);
        EXPECT_THAT(contents(big), ElementsAreArray(c.big)) << c.name;

        ByteArray little;
        little.setEndian(ByteArray::Endian::Little);
        c.write(little);
        // Each case writes a single value, so its little-endian form is the big-endian bytes
        // reversed.
        EXPECT_THAT(contents(little), ElementsAreArray(c.big.rbegin(), c.big.rend())) << c.name;
    }
}

TEST(ByteArrayTest, ReadsSignedAndUnsignedInEitherOrder) {
    ByteArray array = arrayOf({0xFF, 0xFE, 0x80, 0x01});
    // Reads FF FE and moves on by two, so the next read gets 80 01. The same top bit that makes
    // one value negative leaves the unsigned one at 0x8001.
    EXPECT_EQ(array.readShort(), -2);
    EXPECT_EQ(array.readUnsignedShort(), 0x8001);
    array.setPosition(0);
    EXPECT_EQ(array.readInt(), static_cast<std::int32_t>(0xFFFE8001u));
    array.setPosition(0);
    EXPECT_EQ(array.readUnsignedInt(), 0xFFFE8001u);
    array.setPosition(2);
    EXPECT_EQ(array.readByte(), -128);
    EXPECT_EQ(array.readUnsignedByte(), 1);

    array.setEndian(ByteArray::Endian::Little);
    array.setPosition(0);
    EXPECT_EQ(array.readUnsignedShort(), 0xFEFF);
    // Continues at position 2, where 80 01 read low byte first is 0x0180.
    EXPECT_EQ(array.readShort(), 0x0180);
}

TEST(ByteArrayTest, ReadingPastTheEndFailsAndMovesNothing) {
    const std::function<void(ByteArray&)> reads[] = {
        [](ByteArray& a) { a.readShort(); },
        [](ByteArray& a) { a.readInt(); },
        [](ByteArray& a) { a.readUnsignedInt(); },
        [](ByteArray& a) { a.readUTFBytes(2); },
        [](ByteArray& a) {
            ByteArray target;
            a.readBytes(target, 0, 2);
        },
    };
    for (const auto& read : reads) {
        ByteArray array = arrayOf({1, 2, 3});
        // Leaves one byte of three, while each read above asks for at least two.
        array.setPosition(2);
        try {
            read(array);
            ADD_FAILURE() << "read past the end";
        } catch (const EOFError& e) {
            EXPECT_STREQ(e.what(), ByteArray::kEndOfFile.data());
        }
        // A failed read must not use up the byte that was there, so a caller can still read it.
        EXPECT_EQ(array.position(), 2u);
        EXPECT_EQ(array.bytesAvailable(), 1u);
    }
    // Needs an array of its own: with one byte left, readByte would have succeeded above.
    ByteArray empty;
    EXPECT_THROW(empty.readByte(), EOFError);
}

TEST(ByteArrayTest, PositionLengthAndAvailable) {
    ByteArray array;
    array.writeUnsignedInt(0x01020304);
    EXPECT_EQ(array.length(), 4u);
    EXPECT_EQ(array.bytesAvailable(), 0u);

    // The write at 1 moves the position to 2, which leaves two of the four bytes to read.
    array.setPosition(1);
    array.writeByte(9);  // overwrites in place
    EXPECT_THAT(contents(array), ElementsAreArray(Bytes{1, 9, 3, 4}));
    EXPECT_EQ(array.bytesAvailable(), 2u);

    array.setPosition(6);  // past the end: nothing to read, a write fills the gap with zeros
    // The position is two past the length of 4, and the count must stop at 0 instead of wrapping
    // round as an unsigned difference would.
    EXPECT_EQ(array.bytesAvailable(), 0u);
    array.writeByte(7);
    EXPECT_THAT(contents(array), ElementsAreArray(Bytes{1, 9, 3, 4, 0, 0, 7}));

    array.setLength(2);  // the position cannot stay past the end
    EXPECT_EQ(array.position(), 2u);
    array.setLength(0);  // how a buffer is emptied for reuse
    EXPECT_EQ(array.position(), 0u);
    EXPECT_EQ(array.length(), 0u);
}

TEST(ByteArrayTest, Utf8TextCountsBytes) {
    ByteArray array;
    array.writeUTFBytes("Ёж");
    // Each of these two Cyrillic letters takes two bytes in UTF-8.
    EXPECT_EQ(array.length(), 4u);
    array.setPosition(0);
    EXPECT_EQ(array.readUTFBytes(4), "Ёж");
}

TEST(ByteArrayTest, CopiesRangesBetweenArrays) {
    ByteArray source = arrayOf({1, 2, 3, 4, 5});
    ByteArray target;
    // Offset 1 and length 2 give {2, 3}; the next call appends {4, 5} from offset 3.
    target.writeBytes(source, 1, 2);
    target.writeBytes(source, 3);  // length 0: to the end
    EXPECT_THAT(contents(target), ElementsAreArray(Bytes{2, 3, 4, 5}));
    // Offset 4 plus 2 ends at 6, past the five bytes; the next call already starts past them.
    // Neither may change target, as the check after the self-copy shows.
    EXPECT_THROW(target.writeBytes(source, 4, 2), RangeError);
    EXPECT_THROW(target.writeBytes(source, 6), RangeError);

    target.setPosition(0);
    // Source and destination are the same storage here, and the array must neither grow nor
    // change.
    target.writeBytes(target);  // from itself, onto itself
    EXPECT_THAT(contents(target), ElementsAreArray(Bytes{2, 3, 4, 5}));

    source.setPosition(3);
    ByteArray into = arrayOf({9});
    // Bytes 3 and 4 of source land at offset 2, so index 1 of the one-byte array is filled with
    // zero.
    source.readBytes(into, 2);  // all available, at offset 2, leaving into's position alone
    EXPECT_THAT(contents(into), ElementsAreArray(Bytes{9, 0, 4, 5}));
    EXPECT_EQ(into.position(), 0u);
    EXPECT_EQ(source.bytesAvailable(), 0u);
}

TEST(ByteArrayTest, UncompressRoundTripsAndRewinds) {
    Bytes pixels(32768);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 / 3);
    // compressBound gives the worst-case size; compress2 then lowers packedSize to the bytes it
    // wrote.
    Bytes packed(compressBound(pixels.size()));
    uLongf packedSize = packed.size();
    ASSERT_EQ(compress2(packed.data(), &packedSize, pixels.data(), pixels.size(), 9), Z_OK);
    packed.resize(packedSize);

    ByteArray array = arrayOf(packed);
    // Starting at the end shows that uncompress takes the whole array and not just what lies after
    // the position.
    array.setPosition(packed.size());
    array.uncompress();
    EXPECT_EQ(array.position(), 0u);
    EXPECT_EQ(contents(array), pixels);
}

TEST(ByteArrayTest, UncompressRefusesBadStreamsAndLeavesTheArrayAsItWas) {
    ByteArray good = compressed(1000, 0xAB);
    Bytes truncated = contents(good);
    // Cuts off the four-byte Adler-32 checksum that ends a zlib stream, so the data is complete
    // but the stream is not.
    truncated.resize(truncated.size() - 4);
    Bytes corrupt = contents(good);
    // The low four bits of the first byte name the compression method; flipping them turns
    // deflate's 8 into 7.
    corrupt[0] ^= 0xFF;
    const struct {
        const char* name;
        Bytes input;
        std::size_t limit;
    } cases[] = {
        {"truncated", truncated, ByteArray::kDefaultUncompressLimit},
        {"corrupt header", corrupt, ByteArray::kDefaultUncompressLimit},
        {"not compressed at all", {'h', 'e', 'l', 'l', 'o'}, ByteArray::kDefaultUncompressLimit},
        {"empty", {}, ByteArray::kDefaultUncompressLimit},
        {"one byte over the limit", contents(good), 999},
    };
    for (const auto& c : cases) {
        ByteArray array = arrayOf(c.input);
        // A position other than 0 lets the check below tell "left alone" from "rewound". For the
        // empty input it lies past the end, which is allowed.
        array.setPosition(1);
        EXPECT_THROW(array.uncompress(c.limit), PlatformError) << c.name;
        EXPECT_EQ(contents(array), c.input) << c.name;
        EXPECT_EQ(array.position(), 1u) << c.name;
    }
    // The cases worked on copies, so good is still compressed. Its 1000 bytes pass a limit of 1000
    // and failed one of 999.
    good.uncompress(1000);  // exactly the limit is fine
    EXPECT_EQ(good.length(), 1000u);
}

// A few hundred kilobytes that would inflate to more than the default limit.
TEST(ByteArrayTest, ZipBombFailsCleanly) {
    // One byte more than the limit, all zeros, which deflate packs to roughly a thousandth of the
    // size.
    ByteArray bomb = compressed(ByteArray::kDefaultUncompressLimit + 1);
    std::size_t packedSize = bomb.length();
    EXPECT_LT(packedSize, 1u << 20);
    EXPECT_THROW(bomb.uncompress(), PlatformError);
    EXPECT_EQ(bomb.length(), packedSize);
}
