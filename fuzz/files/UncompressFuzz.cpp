// Compressed blocks come from data files: any bytes must inflate within the limit or raise one clean
// PlatformError that leaves the array as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "host/core/Error.h"
#include "host/files/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kLimit = 1 << 20;
    const std::span<const std::uint8_t> input(data, size);
    host::ByteArray bytes;
    bytes.writeBytes(input);
    try {
        bytes.uncompress(kLimit);
        if (bytes.length() > kLimit || bytes.position() != 0) std::abort();
    } catch (const host::PlatformError&) {
        const std::span<const std::uint8_t> kept = bytes.bytes();
        if (!std::equal(kept.begin(), kept.end(), input.begin(), input.end())) std::abort();
    }
    return 0;
}
