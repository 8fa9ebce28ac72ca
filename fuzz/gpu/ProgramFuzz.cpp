// Program bytes from outside reach the device only through GpuProgram::upload: feed it anything and
// require a clean PlatformError or a translation, never a crash or a hang. The recording device
// validates exactly as the GL one does. Input: u16 little-endian vertex length, vertex bytes, fragment bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "RecordingContext.h"
#include "host/core/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t vertexLength = std::min<std::size_t>(data[0] | data[1] << 8, size - 2);
    const std::span<const std::uint8_t> bytes(data + 2, size - 2);
    auto program = fuzz_gpu::recordingContext().createProgram();
    try {
        program->upload(bytes.first(vertexLength), bytes.subspan(vertexLength));
    } catch (const host::PlatformError&) {
    }
    return 0;
}
