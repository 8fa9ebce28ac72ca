/*
 * Checks the signature and format byte of a TXC container, then has the host's parser read format,
 * size and level count.
 */
#include "prism/textures/TxcData.h"

#include <string>

#include "host/core/Error.h"
#include "host/gpu/TxcContainer.h"
#include "prism/textures/Messages.h"

namespace prism::textures {

namespace {

constexpr std::size_t FORMAT_BYTE = 6;

// Reads 0 past the end, so short input fails the signature test instead of reading out of bounds.
std::uint8_t byteAt(std::span<const std::uint8_t> bytes, std::size_t index) {
    return index < bytes.size() ? bytes[index] : 0;
}

}  // namespace

// The bytes are shared and immutable, so copies of the record refer to one buffer.
TxcData::TxcData(host::ByteArray data) : mData(std::make_shared<const host::ByteArray>(std::move(data))) {
    const std::span<const std::uint8_t> bytes = mData->bytes();
    if (byteAt(bytes, 0) != 'T' || byteAt(bytes, 1) != 'X' || byteAt(bytes, 2) != 'C')
        throw host::ArgumentError(std::string(messages::INVALID_TXC_DATA));
    // The length test matters because a missing format byte reads as 0, which would pass as a
    // format.
    if (byteAt(bytes, FORMAT_BYTE) > 5 || bytes.size() <= FORMAT_BYTE)
        throw host::Error(std::string(messages::INVALID_TXC_FORMAT));
    // The device's reader bounds the size exponents before any shift, so no size wraps.
    const host::TxcContainer container = host::TxcContainer::parse(bytes);
    mFormat = container.format();
    mWidth = container.width();
    mHeight = container.height();
    mNumTextures = static_cast<std::int32_t>(container.levels().size());
}

}  // namespace prism::textures
