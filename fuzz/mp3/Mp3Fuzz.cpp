// Bytes in, decode from memory: any input either decodes within the length limit or is refused with
// PlatformError; nothing else may escape, crash or hang.
#include <cstddef>
#include <cstdint>
#include <span>

#include "host/core/Error.h"
#include "host/media/Mp3Decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        host::Mp3Decoder::decode(std::span(data, size), "fuzz.mp3");
    } catch (const host::PlatformError&) {
    }
    return 0;
}
