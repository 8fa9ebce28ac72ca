#pragma once
// A growable byte buffer with a read/write position, read and written in big-endian order unless told
// otherwise (the order the platform's data formats use). Holds file contents, program bytes and
// compressed pixel data.
//
// A value type: copies are independent. Code that must share one buffer keeps it in one owner.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Error.h"

namespace host {

// Raised by a read that needs more bytes than are left.
HOST_DECLARE_ERROR(EOFError, Error);

class ByteArray {
public:
    enum class Endian { Big, Little };

    static constexpr std::string_view kEndOfFile = "End of file was encountered.";
    static constexpr std::string_view kUncompressFailed = "There was an error decompressing the data.";
    // Enough for any picture the GPU takes (4096 x 4096 RGBA) with room to spare; a stream that would
    // inflate beyond its limit is refused rather than allowed to exhaust memory.
    static constexpr std::size_t kDefaultUncompressLimit = 64u << 20;

    std::size_t length() const { return mBytes.size(); }
    // Cuts or zero-extends the buffer; a position past the new end moves back to it.
    void setLength(std::size_t length);
    std::size_t position() const { return mPosition; }
    // May point past the end: reads there fail, writes zero-fill the gap.
    void setPosition(std::size_t position) { mPosition = position; }
    std::size_t bytesAvailable() const { return mPosition < mBytes.size() ? mBytes.size() - mPosition : 0; }
    Endian endian() const { return mEndian; }
    void setEndian(Endian endian) { mEndian = endian; }
    void clear();

    std::span<const std::uint8_t> bytes() const { return mBytes; }
    std::span<std::uint8_t> bytes() { return mBytes; }

    // Writes go at the position, overwrite or extend, and advance it. Integer writes keep the low bits.
    void writeByte(std::int32_t value);
    void writeShort(std::int32_t value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeUTFBytes(std::string_view text);
    void writeBytes(std::span<const std::uint8_t> bytes);
    // `length` 0 means everything from `offset` to the end of `source`; a range outside `source` raises
    // RangeError.
    void writeBytes(const ByteArray& source, std::size_t offset = 0, std::size_t length = 0);

    // Reads advance the position; one that needs more than bytesAvailable() raises EOFError and moves
    // nothing.
    std::int8_t readByte();
    std::uint8_t readUnsignedByte();
    std::int16_t readShort();
    std::uint16_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    // The next `length` bytes as UTF-8 text, as they stand.
    std::string readUTFBytes(std::size_t length);
    // Copies the next `length` bytes (0: all available) into `target` at `offset`, growing it as needed.
    void readBytes(ByteArray& target, std::size_t offset = 0, std::size_t length = 0);

    // Replaces the contents with the inflated zlib stream they hold and moves the position to 0. A
    // corrupt or truncated stream, or one that inflates beyond `limit` bytes, raises PlatformError and
    // leaves the array as it was.
    void uncompress(std::size_t limit = kDefaultUncompressLimit);

private:
    void write(std::uint64_t value, std::size_t size);
    std::uint64_t read(std::size_t size);
    void requireAvailable(std::size_t size) const;
    std::span<std::uint8_t> reserveAtPosition(std::size_t size);

    std::vector<std::uint8_t> mBytes;
    std::size_t mPosition = 0;
    Endian mEndian = Endian::Big;
};

}  // namespace host
