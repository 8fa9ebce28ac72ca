// The framework's TXC record reads the header of containers from data files and keeps them to upload
// again; devices that cannot sample DXT blocks decode them on the CPU. Any bytes must make a record and
// decode every level of it, or end in one clean host::Error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "host/core/Error.h"
#include "host/files/ByteArray.h"
#include "host/gpu/DxtDecoder.h"
#include "host/gpu/TxcContainer.h"
#include "prism/textures/TxcData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::ByteArray bytes;
    bytes.writeBytes(std::span<const std::uint8_t>(data, size));
    try {
        const prism::textures::TxcData record(std::move(bytes));
        // A record exists only for a container the device accepts: its levels must read again.
        const host::TxcContainer container = host::TxcContainer::parse(record.data().bytes());
        if (container.width() != record.width() || container.height() != record.height() ||
            static_cast<std::int32_t>(container.levels().size()) != record.numTextures())
            std::abort();
        if (record.format() == host::GpuTextureFormat::Bgra) return 0;
        for (const host::TxcLevel& level : container.levels()) {
            const auto pixels = host::DxtDecoder::decode(record.format(), level.width, level.height, level.bytes);
            if (pixels.size() != static_cast<std::size_t>(level.width) * level.height * 4) std::abort();
        }
    } catch (const host::Error&) {
    }
    return 0;
}
