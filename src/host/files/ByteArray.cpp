/*
 * Reads and writes integers, text and raw bytes at a moving position in one growable buffer, and
 * can replace zlib data in it by its inflated form. Integer calls end in write or read, which
 * place each byte according to mEndian, while text and bulk writes go through writeBytes. Growth
 * for writes happens in reserveAtPosition; reads call requireAvailable before they touch the
 * buffer or the position.
 */
#include "host/files/ByteArray.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace host {

void ByteArray::setLength(std::size_t length) {
    mBytes.resize(length);
    mPosition = std::min(mPosition, length);
}

void ByteArray::clear() {
    mBytes.clear();
    mPosition = 0;
}

// Grows the buffer and moves the position before the caller fills the slot. With 2 bytes and
// position 5, a size of 4 resizes to 9, leaves bytes 2 to 4 zero and returns bytes 5 to 8. The
// span holds only until the buffer is next resized.
std::span<std::uint8_t> ByteArray::reserveAtPosition(std::size_t size) {
    if (mBytes.size() < mPosition + size) mBytes.resize(mPosition + size);
    std::span<std::uint8_t> slot(mBytes.data() + mPosition, size);
    mPosition += size;
    return slot;
}

void ByteArray::write(std::uint64_t value, std::size_t size) {
    std::span<std::uint8_t> slot = reserveAtPosition(size);
    for (std::size_t i = 0; i < size; ++i) {
        // For 0x0102 in two bytes, big-endian shifts by one byte, then none, and stores 01 02;
        // little-endian stores 02 01.
        std::size_t shift = mEndian == Endian::Big ? size - 1 - i : i;
        slot[i] = static_cast<std::uint8_t>(value >> (8 * shift));
    }
}

void ByteArray::writeByte(std::int32_t value) { write(static_cast<std::uint32_t>(value), 1); }
void ByteArray::writeShort(std::int32_t value) { write(static_cast<std::uint32_t>(value), 2); }
void ByteArray::writeInt(std::int32_t value) { write(static_cast<std::uint32_t>(value), 4); }
void ByteArray::writeUnsignedInt(std::uint32_t value) { write(value, 4); }

void ByteArray::writeUTFBytes(std::string_view text) {
    writeBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ByteArray::writeBytes(std::span<const std::uint8_t> bytes) {
    // An empty write changes nothing: even a position past the end does not zero-fill the gap.
    if (bytes.empty()) return;
    // Copy first: `bytes` may point into this array, and growing it would move them.
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    std::memcpy(reserveAtPosition(copy.size()).data(), copy.data(), copy.size());
}

void ByteArray::writeBytes(const ByteArray& source, std::size_t offset, std::size_t length) {
    // Compared by subtraction because offset + length could wrap round. An offset equal to the
    // source's length passes with length 0 and writes nothing.
    if (offset > source.length() || length > source.length() - offset)
        throw RangeError("The specified range is outside the source byte array.");
    if (length == 0) length = source.length() - offset;
    writeBytes(source.bytes().subspan(offset, length));
}

void ByteArray::requireAvailable(std::size_t size) const {
    if (size > bytesAvailable()) throw EOFError(std::string(kEndOfFile));
}

std::uint64_t ByteArray::read(std::size_t size) {
    requireAvailable(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t shift = mEndian == Endian::Big ? size - 1 - i : i;
        value |= std::uint64_t{mBytes[mPosition + i]} << (8 * shift);
    }
    mPosition += size;
    return value;
}

// read returns the bits zero-extended; narrowing to the signed type restores the sign, so FF reads
// as -1.
std::int8_t ByteArray::readByte() { return static_cast<std::int8_t>(read(1)); }
std::uint8_t ByteArray::readUnsignedByte() { return static_cast<std::uint8_t>(read(1)); }
std::int16_t ByteArray::readShort() { return static_cast<std::int16_t>(read(2)); }
std::uint16_t ByteArray::readUnsignedShort() { return static_cast<std::uint16_t>(read(2)); }
std::int32_t ByteArray::readInt() { return static_cast<std::int32_t>(read(4)); }
std::uint32_t ByteArray::readUnsignedInt() { return static_cast<std::uint32_t>(read(4)); }

std::string ByteArray::readUTFBytes(std::size_t length) {
    requireAvailable(length);
    std::string text(reinterpret_cast<const char*>(mBytes.data() + mPosition), length);
    mPosition += length;
    return text;
}

void ByteArray::readBytes(ByteArray& target, std::size_t offset, std::size_t length) {
    if (length == 0) length = bytesAvailable();
    requireAvailable(length);
    std::size_t from = mPosition;
    mPosition += length;
    std::size_t targetPosition = target.mPosition;
    // writeBytes works at the target's position, so that is borrowed and put back. This array's
    // position was advanced before the save, which keeps the advance when `target` is this array.
    target.mPosition = offset;
    target.writeBytes(std::span<const std::uint8_t>(mBytes).subspan(from, length));
    target.mPosition = targetPosition;
}

void ByteArray::uncompress(std::size_t limit) {
    auto fail = [](const char* reason) {
        return PlatformError(std::string(kUncompressFailed) + " (" + reason + ")");
    };
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw fail("zlib could not start");
    std::vector<std::uint8_t> output;
    // Input larger than zlib's counter takes is fed in pieces; so is the output.
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    std::size_t consumed = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.avail_in == 0) {
            std::size_t piece = std::min(kChunk, mBytes.size() - consumed);
            if (piece == 0) break;  // input ran out before the stream's end
            stream.next_in = mBytes.data() + consumed;
            stream.avail_in = static_cast<uInt>(piece);
            consumed += piece;
        }
        if (stream.avail_out == 0) {
            if (output.size() >= limit + 1) break;  // one byte past the limit proves it is too big
            // With a limit of 10 the buffer may reach 11 bytes: a stream of exactly 10 still ends
            // normally, and an eleventh byte shows up in total_out.
            std::size_t grow = std::min(kChunk, limit + 1 - output.size());
            output.resize(output.size() + grow);
            stream.next_out = output.data() + output.size() - grow;
            stream.avail_out = static_cast<uInt>(grow);
        }
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR) status = Z_OK;  // no progress possible until more input or output
    }
    std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    // Tested before the status: a loop stopped by the limit leaves Z_OK, which would otherwise be
    // reported as truncation.
    if (produced > limit) throw fail("output larger than the limit");
    if (status != Z_STREAM_END) throw fail(status == Z_OK ? "stream is truncated" : "stream is corrupt");
    output.resize(produced);
    // zlib read its input from mBytes until now; replacing it only after the checks leaves the
    // array intact on failure.
    mBytes = std::move(output);
    mPosition = 0;
}

}  // namespace host
