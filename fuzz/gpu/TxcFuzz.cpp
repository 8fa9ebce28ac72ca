// TXC containers come from data files: parsing and uploading any bytes must end in an upload or a
// clean ArgumentError. Input: the container itself.
#include <cstddef>
#include <cstdint>
#include <span>

#include "RecordingContext.h"
#include "host/core/Error.h"
#include "host/gpu/TxcContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const host::TxcContainer container = host::TxcContainer::parse(bytes);
        auto texture = fuzz_gpu::recordingContext().createTexture(container.width(), container.height(),
                                                                  container.format(), false);
        texture->uploadCompressedTextureFromByteArray(bytes);
    } catch (const host::ArgumentError&) {
    }
    return 0;
}
